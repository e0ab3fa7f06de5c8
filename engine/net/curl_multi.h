#pragma once

#include "engine/net/curl_api.h"

#include <optional>

namespace engine {

// Owns one libcurl multi handle and keeps libcurl's reference-counted global setup alive with it.
class CurlMulti {
  public:
    struct Done {
        CURL* easy;
        CURLcode result;
    };

    explicit CurlMulti(const CurlApi& api);
    ~CurlMulti();
    CurlMulti(const CurlMulti&) = delete;
    CurlMulti& operator=(const CurlMulti&) = delete;

    bool valid() const { return multi_ != nullptr; }
    bool add(CURL* easy);
    void remove(CURL* easy);
    // Advances every transfer as far as it can without waiting; false on a multi-handle error.
    bool perform();
    // The next transfer that finished since the last call, if any.
    std::optional<Done> nextDone();

  private:
    const CurlApi& api_;
    bool globalReady_ = false;
    CURLM* multi_ = nullptr;
};

}  // namespace engine
