// dlopen wrapper.
#include "platform/shared_library.h"

#include <dlfcn.h>

#include <utility>

namespace mizuto::platform {

SharedLibrary::SharedLibrary(const std::string& path) {
  // RTLD_NOW resolves all symbols at load, so an unresolved one fails here instead of at a later
  // call; RTLD_LOCAL keeps its symbols from libraries loaded later.
  handle_ = ::dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!handle_) {
    const char* why = ::dlerror();
    error_ = why ? why : ("cannot load " + path);
  }
}

SharedLibrary::~SharedLibrary() {
  if (handle_) ::dlclose(handle_);
}

SharedLibrary::SharedLibrary(SharedLibrary&& other) noexcept
    : handle_(std::exchange(other.handle_, nullptr)), error_(std::move(other.error_)) {}

// Closes any handle this object holds before taking the other's, whose handle becomes null so its
// destructor closes nothing.
SharedLibrary& SharedLibrary::operator=(SharedLibrary&& other) noexcept {
  if (this != &other) {
    if (handle_) ::dlclose(handle_);
    handle_ = std::exchange(other.handle_, nullptr);
    error_ = std::move(other.error_);
  }
  return *this;
}

void* SharedLibrary::Symbol(const char* name) const {
  return handle_ ? ::dlsym(handle_, name) : nullptr;
}

}  // namespace mizuto::platform
