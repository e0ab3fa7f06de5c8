/*
 * Owns a dlopen handle for as long as the object lives, trying several library names in turn and
 * joining the reasons when none opens.
 */
#include "engine/platform/shared_library.h"

#include <dlfcn.h>

namespace engine {

std::unique_ptr<SharedLibrary> SharedLibrary::open(std::initializer_list<const char*> names,
                                                   std::string& error) {
    error.clear();
    for (const char* name : names) {
        // RTLD_NOW makes a library with unresolved functions fail here, not at a later call;
        // RTLD_LOCAL keeps its symbols from serving other libraries.
        if (void* handle = dlopen(name, RTLD_NOW | RTLD_LOCAL))
            return std::unique_ptr<SharedLibrary>(new SharedLibrary(handle, name));
        const char* why = dlerror();
        error += (error.empty() ? "" : "; ") + std::string(why ? why : name);
    }
    return nullptr;
}

SharedLibrary::~SharedLibrary() {
    // Addresses obtained from symbol() or bind() must not be used after this.
    dlclose(handle_);
}

void* SharedLibrary::symbol(const char* name, std::string& error) const {
    dlerror();
    void* address = dlsym(handle_, name);
    if (!address) error = name_ + " has no " + name;
    return address;
}

}  // namespace engine
