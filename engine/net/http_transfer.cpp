/*
 * Carries one GET from request to response around a curl easy handle. The constructor creates and
 * configures the handle and records a failure in error_, so valid() has to be checked before the
 * handle is used. While the transfer runs, curl passes the body to onWrite, which collects it up
 * to the cap. When curl reports the end, owning() leads from the handle back to the object and
 * finish() builds the response. Curl holds raw pointers to the object and its message buffer, so
 * the object must stay at one address while the handle is in use.
 */
#include "engine/net/http_transfer.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {
namespace {

constexpr const char* kAllowedProtocols = "http,https";
// Keeps absurd timeouts from overflowing curl's millisecond count.
constexpr double kLongestTimeoutSeconds = 24.0 * 60.0 * 60.0;

// 2.5 seconds gives 2500; infinity is cut to a day, 86400000; NaN fails the comparison, becomes 0
// and ends as 1, as does 0.0001, which rounds to 0.
long timeoutMilliseconds(double seconds) {
    if (!std::isfinite(seconds)) seconds = seconds > 0 ? kLongestTimeoutSeconds : 0.0;
    // curl reads 0 as "no timeout"; a request for none or less gets the shortest one.
    return std::max(1L, std::lround(std::clamp(seconds, 0.0, kLongestTimeoutSeconds) * 1000.0));
}

bool restrictProtocols(const CurlApi& api, CURL* easy) {
#if LIBCURL_VERSION_NUM >= 0x075500
    // Redirect targets have a list of their own in curl, so limiting the first URL alone would not
    // bind the places it redirects to.
    return api.easy_setopt(easy, CURLOPT_PROTOCOLS_STR, kAllowedProtocols) == CURLE_OK &&
           api.easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, kAllowedProtocols) == CURLE_OK;
#else
    // The variadic setopt converts nothing and curl reads a long here, so the type of the mask
    // matters.
    const long mask = CURLPROTO_HTTP | CURLPROTO_HTTPS;
    return api.easy_setopt(easy, CURLOPT_PROTOCOLS, mask) == CURLE_OK &&
           api.easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS, mask) == CURLE_OK;
#endif
}

}  // namespace

HttpTransfer::HttpTransfer(const CurlApi& api, int id, const HttpRequest& request,
                           HttpClient::Callback done)
    : api_(api),
      id_(id),
      url_(request.url),
      done_(std::move(done)),
      easy_(api.easy_init()),
      maxBytes_(request.maxBytes),
      maxRedirects_(std::max(0, request.maxRedirects)) {
    if (!easy_) {
        error_ = "could not create a curl handle";
        return;
    }
    configure(request);
}

// The handle must already have been removed from its multi, which the client does before it drops
// a transfer.
HttpTransfer::~HttpTransfer() {
    if (easy_) api_.easy_cleanup(easy_);
}

void HttpTransfer::configure(const HttpRequest& request) {
    // Once one option fails, `set` stays false, the remaining calls are skipped and the transfer
    // becomes invalid.
    bool set = api_.easy_setopt(easy_, CURLOPT_URL, url_.c_str()) == CURLE_OK;
    set = set && restrictProtocols(api_, easy_);
    set = set && api_.easy_setopt(easy_, CURLOPT_HTTPGET, 1L) == CURLE_OK;
    // Keeps curl from using signals, which affect the whole process, for its timeouts.
    set = set && api_.easy_setopt(easy_, CURLOPT_NOSIGNAL, 1L) == CURLE_OK;
    set = set && api_.easy_setopt(easy_, CURLOPT_SSL_VERIFYPEER, 1L) == CURLE_OK;
    set = set && api_.easy_setopt(easy_, CURLOPT_SSL_VERIFYHOST, 2L) == CURLE_OK;
    set = set && api_.easy_setopt(easy_, CURLOPT_FOLLOWLOCATION, 1L) == CURLE_OK;
    // Negative would mean "unlimited" to curl.
    set = set && api_.easy_setopt(easy_, CURLOPT_MAXREDIRS, long{maxRedirects_}) == CURLE_OK;
    set = set && api_.easy_setopt(easy_, CURLOPT_TIMEOUT_MS,
                                  timeoutMilliseconds(request.timeoutSeconds)) == CURLE_OK;
    // Zero would mean "no limit" to curl; the write callback alone enforces an empty cap.
    if (maxBytes_ > 0) {
        // Clamped before the cast because curl_off_t is signed and a huge size_t could turn
        // negative. This option stops bodies whose announced size is too large; onWrite catches
        // those that announce none.
        const auto cap = static_cast<curl_off_t>(
            std::min<std::size_t>(maxBytes_, std::numeric_limits<curl_off_t>::max()));
        set = set && api_.easy_setopt(easy_, CURLOPT_MAXFILESIZE_LARGE, cap) == CURLE_OK;
    }
    set = set && api_.easy_setopt(easy_, CURLOPT_WRITEFUNCTION, &HttpTransfer::onWrite) == CURLE_OK;
    set = set && api_.easy_setopt(easy_, CURLOPT_WRITEDATA, this) == CURLE_OK;
    set = set && api_.easy_setopt(easy_, CURLOPT_ERRORBUFFER, curlMessage_) == CURLE_OK;
    // Lets owning() get from a bare handle back to this object.
    set = set && api_.easy_setopt(easy_, CURLOPT_PRIVATE, this) == CURLE_OK;
    if (!set) error_ = "could not configure a curl handle";
}

HttpTransfer* HttpTransfer::owning(const CurlApi& api, CURL* easy) {
    void* owner = nullptr;
    if (api.easy_getinfo(easy, CURLINFO_PRIVATE, &owner) != CURLE_OK) return nullptr;
    return static_cast<HttpTransfer*>(owner);
}

std::size_t HttpTransfer::onWrite(char* data, std::size_t size, std::size_t count, void* self) {
    auto& transfer = *static_cast<HttpTransfer*>(self);
    const std::size_t bytes = size * count;
    // body_ never grows past maxBytes_, so the subtraction cannot wrap. With a cap of 10 and 8
    // bytes held, a chunk of 2 is appended and a chunk of 3 is refused whole.
    if (bytes > transfer.maxBytes_ - transfer.body_.size()) {
        transfer.overflowed_ = true;
        return 0;  // anything short of `bytes` makes curl abort with CURLE_WRITE_ERROR
    }
    transfer.body_.append(data, bytes);
    return bytes;
}

// Call once, since it moves the body out. A 404 keeps its body and gets the error "HTTP 404"; a
// transfer that curl failed drops its partial body but keeps any status that had arrived.
HttpResponse HttpTransfer::finish(CURLcode result) {
    HttpResponse response;
    api_.easy_getinfo(easy_, CURLINFO_RESPONSE_CODE, &response.status);
    if (result != CURLE_OK) {
        response.error = describe(result);
        return response;
    }
    response.body = std::move(body_);
    response.ok = response.status >= 200 && response.status <= 299;
    if (!response.ok) response.error = "HTTP " + std::to_string(response.status);
    return response;
}

// Known outcomes get fixed wording first, then curl's detailed message, then its generic text for
// the code. A write error counts as an oversized body only if onWrite set overflowed_.
std::string HttpTransfer::describe(CURLcode result) const {
    if (result == CURLE_OPERATION_TIMEDOUT) return "timeout";
    if (result == CURLE_FILESIZE_EXCEEDED || (result == CURLE_WRITE_ERROR && overflowed_))
        return "body larger than " + std::to_string(maxBytes_) + " bytes";
    if (result == CURLE_TOO_MANY_REDIRECTS)
        return "more than " + std::to_string(maxRedirects_) + " redirects";
    if (curlMessage_[0] != '\0') return curlMessage_;
    return api_.easy_strerror(result);
}

}  // namespace engine
