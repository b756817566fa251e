// Run-time loading of the archive decoding library and the table of its entry points.
#pragma once

#include <cstdint>
#include <string>

namespace mizuto::persist {

// Entry points of libpdrawex.so; their meaning is documented in the library's own header.
struct PDrawExApi {
  int (*ExBuild)();
  int (*DecodeBlock)(const void* source, void* destination, int mode, std::uint32_t sourceLength,
                     std::uint32_t* destinationLength);
  int (*EncodeBlock)(const void* source, void* destination, int mode, std::uint32_t sourceLength,
                     std::uint32_t* destinationLength);
  std::uint32_t (*EncodeBound)(std::uint32_t sourceLength, int mode);
  std::uint32_t (*CRC32)(const void* data, std::uint32_t length);
  int (*SetBFishKey)(const void* key, int keyLength);
  void (*BurnKey)();
};

inline constexpr int kPDrawExBuild = 368;
inline constexpr int kPDrawModeStored = 0;
inline constexpr int kPDrawModePacked = 1;
inline constexpr int kPDrawModeSecured = 3;

// The library at path, loaded on first use and kept for the rest of the run; nullptr when it
// is missing, reports another build or lacks an entry point (a later call tries again).
const PDrawExApi* LoadPDrawEx(const std::string& path);

// "libpdrawex.so" in the folder of the running program.
std::string DefaultPDrawExPath();

// Sets a cipher key for the lifetime of the object and erases it from the library afterwards,
// also on early returns.
class PDrawExKey {
 public:
  PDrawExKey(const PDrawExApi& api, const std::string& password);
  PDrawExKey(const PDrawExKey&) = delete;
  PDrawExKey& operator=(const PDrawExKey&) = delete;
  ~PDrawExKey();
  bool Ok() const { return ok_; }

 private:
  const PDrawExApi& api_;
  bool ok_ = false;
};

}  // namespace mizuto::persist
