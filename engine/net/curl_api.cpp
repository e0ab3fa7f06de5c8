/*
 * Looks up libcurl's functions by name in a shared library opened at run time, and keeps that
 * library in the same object as the pointers into it.
 */
#include "engine/net/curl_api.h"

namespace engine {

std::unique_ptr<CurlApi> CurlApi::load(std::string& error) {
    auto api = std::make_unique<CurlApi>();
    api->library = SharedLibrary::open({"libcurl.so.4", "libcurl.so"}, error);
    if (!api->library) return nullptr;
    const SharedLibrary& lib = *api->library;
    // The chain stops at the first symbol that cannot be bound, so no later bind can overwrite
    // what `error` says about it.
    const bool bound = lib.bind(api->global_init, "curl_global_init", error) &&
                       lib.bind(api->global_cleanup, "curl_global_cleanup", error) &&
                       lib.bind(api->easy_init, "curl_easy_init", error) &&
                       lib.bind(api->easy_cleanup, "curl_easy_cleanup", error) &&
                       lib.bind(api->easy_setopt, "curl_easy_setopt", error) &&
                       lib.bind(api->easy_getinfo, "curl_easy_getinfo", error) &&
                       lib.bind(api->easy_strerror, "curl_easy_strerror", error) &&
                       lib.bind(api->multi_init, "curl_multi_init", error) &&
                       lib.bind(api->multi_cleanup, "curl_multi_cleanup", error) &&
                       lib.bind(api->multi_add_handle, "curl_multi_add_handle", error) &&
                       lib.bind(api->multi_remove_handle, "curl_multi_remove_handle", error) &&
                       lib.bind(api->multi_perform, "curl_multi_perform", error) &&
                       lib.bind(api->multi_info_read, "curl_multi_info_read", error);
    // A partly filled table is destroyed here together with its library, so a non-null result
    // means that every function pointer in it was bound.
    if (!bound) return nullptr;
    return api;
}

}  // namespace engine
