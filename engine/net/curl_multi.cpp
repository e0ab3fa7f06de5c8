#include "engine/net/curl_multi.h"

namespace engine {

CurlMulti::CurlMulti() {
    globalReady_ = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
    if (globalReady_) multi_ = curl_multi_init();
}

CurlMulti::~CurlMulti() {
    if (multi_) curl_multi_cleanup(multi_);
    if (globalReady_) curl_global_cleanup();
}

bool CurlMulti::add(CURL* easy) {
    return multi_ && curl_multi_add_handle(multi_, easy) == CURLM_OK;
}

void CurlMulti::remove(CURL* easy) {
    if (multi_) curl_multi_remove_handle(multi_, easy);
}

bool CurlMulti::perform() {
    if (!multi_) return false;
    int running = 0;
    return curl_multi_perform(multi_, &running) == CURLM_OK;
}

std::optional<CurlMulti::Done> CurlMulti::nextDone() {
    if (!multi_) return std::nullopt;
    int queued = 0;
    while (CURLMsg* message = curl_multi_info_read(multi_, &queued)) {
        if (message->msg == CURLMSG_DONE) return Done{message->easy_handle, message->data.result};
    }
    return std::nullopt;
}

}  // namespace engine
