#pragma once

#include <curl/curl.h>

#include <memory>
#include <string>

#include "engine/platform/shared_library.h"

namespace engine {

// The libcurl functions the HTTP client calls, bound when the first request needs them.
struct CurlApi {
    CURLcode (*global_init)(long flags) = nullptr;
    void (*global_cleanup)() = nullptr;
    CURL* (*easy_init)() = nullptr;
    void (*easy_cleanup)(CURL*) = nullptr;
    CURLcode (*easy_setopt)(CURL*, CURLoption, ...) = nullptr;
    CURLcode (*easy_getinfo)(CURL*, CURLINFO, ...) = nullptr;
    const char* (*easy_strerror)(CURLcode) = nullptr;
    CURLM* (*multi_init)() = nullptr;
    CURLMcode (*multi_cleanup)(CURLM*) = nullptr;
    CURLMcode (*multi_add_handle)(CURLM*, CURL*) = nullptr;
    CURLMcode (*multi_remove_handle)(CURLM*, CURL*) = nullptr;
    CURLMcode (*multi_perform)(CURLM*, int*) = nullptr;
    CURLMsg* (*multi_info_read)(CURLM*, int*) = nullptr;

    std::unique_ptr<SharedLibrary> library;

    // Opens libcurl and binds every function, or none with `error` saying why.
    static std::unique_ptr<CurlApi> load(std::string& error);
};

}  // namespace engine
