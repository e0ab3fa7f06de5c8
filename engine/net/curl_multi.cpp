/*
 * Wraps a multi handle so that calls do nothing or report failure when it could not be created;
 * callers add handles, call perform, drain nextDone and remove what finished.
 */
#include "engine/net/curl_multi.h"

namespace engine {

CurlMulti::CurlMulti(const CurlApi& api) : api_(api) {
    globalReady_ = api_.global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
    if (globalReady_) multi_ = api_.multi_init();
}

// The multi handle goes before the global state it relies on, and each step is skipped if its
// counterpart in the constructor failed.
CurlMulti::~CurlMulti() {
    if (multi_) api_.multi_cleanup(multi_);
    if (globalReady_) api_.global_cleanup();
}

bool CurlMulti::add(CURL* easy) {
    return multi_ && api_.multi_add_handle(multi_, easy) == CURLM_OK;
}

void CurlMulti::remove(CURL* easy) {
    if (multi_) api_.multi_remove_handle(multi_, easy);
}

bool CurlMulti::perform() {
    if (!multi_) return false;
    int running = 0;
    return api_.multi_perform(multi_, &running) == CURLM_OK;
}

std::optional<CurlMulti::Done> CurlMulti::nextDone() {
    if (!multi_) return std::nullopt;
    int queued = 0;
    // The handle and result are copied into Done because curl's message does not outlive the
    // removal of its handle.
    while (CURLMsg* message = api_.multi_info_read(multi_, &queued)) {
        if (message->msg == CURLMSG_DONE) return Done{message->easy_handle, message->data.result};
    }
    return std::nullopt;
}

}  // namespace engine
