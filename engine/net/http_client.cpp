/*
 * Keeps requests in two maps: transfers in flight and answers waiting for their callback. get()
 * checks the scheme, loads libcurl if needed and hands a transfer to the multi handle; a failure
 * at any of these steps is stored as an answer straight away. poll() first turns finished
 * transfers into answers and then runs the callbacks in id order, so success and failure reach the
 * caller by the same path.
 */
#include "engine/net/http_client.h"

#include <limits>
#include <vector>

#include "engine/core/log.h"
#include "engine/net/curl_api.h"
#include "engine/net/curl_multi.h"
#include "engine/net/http_transfer.h"
#include "engine/net/url_scheme.h"

namespace engine {
namespace {

// An empty result means the URL is accepted; otherwise the text tells a missing scheme from an
// unsupported one.
std::string refusalReason(const std::string& url) {
    if (isWebUrl(url)) return {};
    const std::string scheme = urlScheme(url);
    if (scheme.empty()) return "URL has no http or https scheme";
    return "unsupported URL scheme \"" + scheme + "\" (only http and https)";
}

}  // namespace

HttpClient::HttpClient(Log& log) : log_(log) {}

// Handles leave the multi before their transfers clean them up, and the multi goes before curl_,
// whose function pointers its destructor calls. An entry in transfers_ implies that multi_ exists.
HttpClient::~HttpClient() {
    for (auto& [id, transfer] : transfers_)
        multi_->remove(transfer->handle());
    transfers_.clear();
    multi_.reset();
}

bool HttpClient::curlReady() {
    if (multi_) return true;
    // A recorded problem is final: later requests get the same reason without another load attempt
    // or log line.
    if (!curlProblem_.empty()) return false;
    std::string error;
    curl_ = CurlApi::load(error);
    if (curl_) {
        auto multi = std::make_unique<CurlMulti>(*curl_);
        if (multi->valid())
            multi_ = std::move(multi);
        else
            error = "libcurl could not be initialised";
    }
    if (multi_) return true;
    // This must not end up empty, since an empty curlProblem_ reads as "not tried yet".
    curlProblem_ = error.empty() ? "libcurl could not be loaded" : error;
    log_.error("http: ", curlProblem_, "; every GET will fail");
    return false;
}

// Wraps from the largest int to 1, which keeps ids positive and avoids signed overflow.
int HttpClient::nextId() {
    lastId_ = lastId_ == std::numeric_limits<int>::max() ? 1 : lastId_ + 1;
    return lastId_;
}

int HttpClient::get(const HttpRequest& request, Callback done) {
    const int id = nextId();
    if (std::string reason = refusalReason(request.url); !reason.empty()) {
        log_.warn("http: refused GET \"", request.url, "\": ", reason);
        refuse(id, std::move(reason), std::move(done));
        return id;
    }
    if (!curlReady()) {
        refuse(id, curlProblem_, std::move(done));
        return id;
    }
    auto transfer = std::make_unique<HttpTransfer>(*curl_, id, request, std::move(done));
    if (!transfer->valid() || !multi_->add(transfer->handle())) {
        std::string reason = transfer->valid() ? "could not start the transfer" : transfer->error();
        log_.error("http: GET \"", request.url, "\": ", reason);
        // The transfer took over `done` when it was built, so the callback has to be taken back
        // from it.
        refuse(id, std::move(reason), transfer->takeCallback());
        return id;
    }
    transfers_.emplace(id, std::move(transfer));
    return id;
}

// Only stores the answer, so get() has returned the id before the callback can run.
void HttpClient::refuse(int id, std::string reason, Callback done) {
    HttpResponse response;
    response.error = std::move(reason);
    answers_.emplace(id, Answer{std::move(done), std::move(response)});
}

void HttpClient::cancel(int id) {
    answers_.erase(id);
    const auto found = transfers_.find(id);
    if (found == transfers_.end()) return;
    multi_->remove(found->second->handle());
    transfers_.erase(found);
}

std::size_t HttpClient::pending() const {
    return transfers_.size() + answers_.size();
}

void HttpClient::poll() {
    // A callback that polls again would deliver answers out of order.
    if (polling_) return;
    polling_ = true;
    collectFinishedTransfers();
    runAnswers();
    polling_ = false;
}

void HttpClient::collectFinishedTransfers() {
    // Until a request has got libcurl ready multi_ is null, so this return also guards the calls
    // below.
    if (transfers_.empty()) return;
    if (!multi_->perform()) log_.error("http: curl_multi_perform failed");
    while (const auto done = multi_->nextDone()) {
        HttpTransfer* transfer = HttpTransfer::owning(*curl_, done->easy);
        if (!transfer) continue;
        const auto found = transfers_.find(transfer->id());
        if (found == transfers_.end()) continue;
        // The handle must leave the multi before the erase below destroys it; `done` is a copy and
        // stays readable.
        multi_->remove(done->easy);
        HttpResponse response = transfer->finish(done->result);
        if (!response.ok) log_.info("http: GET \"", transfer->url(), "\" failed: ", response.error);
        answers_.emplace(transfer->id(), Answer{transfer->takeCallback(), std::move(response)});
        transfers_.erase(found);
    }
}

void HttpClient::runAnswers() {
    // Answers added by the callbacks themselves wait for the next poll.
    std::vector<int> due;
    // The ids are copied because callbacks can change answers_. With 4 and 5 due, a callback of 4
    // that cancels 5 makes the lookup below miss, and a GET it issues that is refused as 6 is not
    // in this list.
    due.reserve(answers_.size());
    for (const auto& [id, answer] : answers_)
        due.push_back(id);
    for (const int id : due) {
        const auto found = answers_.find(id);
        if (found == answers_.end()) continue;  // cancelled by an earlier callback
        // Moved out and erased before the call, so the running request no longer counts in
        // pending() and cancelling its own id touches nothing in use.
        Answer answer = std::move(found->second);
        answers_.erase(found);
        if (answer.done) answer.done(answer.response);
    }
}

}  // namespace engine
