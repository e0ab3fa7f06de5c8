#pragma once

#include <initializer_list>
#include <memory>
#include <string>

namespace engine {

// A shared library opened at run time, for dependencies a run may never need (HTTP, sound):
// they cost nothing at start-up until their first use opens them.
class SharedLibrary {
  public:
    // The first of `names` that opens; none with `error` naming what failed.
    static std::unique_ptr<SharedLibrary> open(std::initializer_list<const char*> names,
                                               std::string& error);
    ~SharedLibrary();
    SharedLibrary(const SharedLibrary&) = delete;
    SharedLibrary& operator=(const SharedLibrary&) = delete;

    // The address of `name`, or null with `error` set.
    void* symbol(const char* name, std::string& error) const;

    // Fills `fn` with the function `name`; false (and `error` set) when it is missing.
    template <class F>
    bool bind(F& fn, const char* name, std::string& error) const {
        fn = reinterpret_cast<F>(symbol(name, error));
        return fn != nullptr;
    }

    const std::string& name() const { return name_; }

  private:
    SharedLibrary(void* handle, std::string name) : handle_(handle), name_(std::move(name)) {}
    void* handle_;
    std::string name_;
};

}  // namespace engine
