// The MOD module library, libmppsdk.so, loaded from the program folder once at start. Without
// it the program plays no modules and every module operation does nothing.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "mppsdk.h"
#include "platform/shared_library.h"

namespace mizuto::audio {

inline constexpr char kModLibraryFile[] = "libmppsdk.so";

class ModLibrary {
 public:
  // Loads the library at `path` and asks it once for its interface.
  explicit ModLibrary(const std::string& path);
  ~ModLibrary();
  ModLibrary(const ModLibrary&) = delete;
  ModLibrary& operator=(const ModLibrary&) = delete;

  bool loaded() const { return api_ != nullptr; }
  // Why the library is not loaded, for the log; empty when it is.
  const std::string& error() const { return error_; }

  // The library's operations; each does nothing (and reports failure or 0) when not loaded.
  bool Load(const void* data, std::size_t size);
  void Unload();
  bool SetOutputFormat(int rate, int channels, int bits);
  std::size_t Render(void* buffer, std::size_t size);
  void SetFlags(std::uint32_t flags);
  std::uint32_t GetFlags();

 private:
  platform::SharedLibrary library_;
  MppModApi* api_ = nullptr;
  std::string error_;
};

}  // namespace mizuto::audio
