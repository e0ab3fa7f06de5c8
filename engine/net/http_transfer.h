#pragma once

#include "engine/net/curl_api.h"

#include <cstddef>
#include <string>

#include "engine/net/http_client.h"

namespace engine {

// One GET on its own curl easy handle: the options that make it safe, the capped body buffer,
// and the translation of curl's outcome into an HttpResponse.
class HttpTransfer {
  public:
    HttpTransfer(const CurlApi& api, int id, const HttpRequest& request, HttpClient::Callback done);
    ~HttpTransfer();
    HttpTransfer(const HttpTransfer&) = delete;
    HttpTransfer& operator=(const HttpTransfer&) = delete;

    // False when curl could not make or configure the handle; error() says why.
    bool valid() const { return easy_ != nullptr && error_.empty(); }
    const std::string& error() const { return error_; }
    CURL* handle() const { return easy_; }
    int id() const { return id_; }
    const std::string& url() const { return url_; }
    HttpClient::Callback takeCallback() { return std::move(done_); }

    // The transfer behind a handle a multi reported, or nullptr for a handle made elsewhere.
    static HttpTransfer* owning(const CurlApi& api, CURL* easy);

    HttpResponse finish(CURLcode result);

  private:
    static std::size_t onWrite(char* data, std::size_t size, std::size_t count, void* self);
    void configure(const HttpRequest& request);
    std::string describe(CURLcode result) const;

    const CurlApi& api_;
    int id_;
    std::string url_;
    HttpClient::Callback done_;
    CURL* easy_ = nullptr;
    std::string error_;
    std::string body_;
    std::size_t maxBytes_;
    int maxRedirects_;
    bool overflowed_ = false;
    char curlMessage_[CURL_ERROR_SIZE] = {};
};

}  // namespace engine
