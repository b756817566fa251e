// Fuzz target: any bytes offered to the MOD library as a module are either refused or render a
// few buffers, never past their end. Inputs whose first byte has its top bit set are patched
// over a valid module instead, so the module reader gets past the header checks that random
// bytes rarely pass. The library is loaded from beside the fuzzer's folder, as the program
// loads it (MIZUTO_MPPSDK overrides the path).
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

#include "../unit/audio/mod_test_module.h"
#include "audio/mod_library.h"

namespace {

std::string LibraryPath() {
  if (const char* env = std::getenv("MIZUTO_MPPSDK")) return env;
  std::error_code ec;
  auto dir = std::filesystem::read_symlink("/proc/self/exe", ec).parent_path();
  for (; !dir.empty() && dir != dir.root_path(); dir = dir.parent_path()) {
    if (std::filesystem::exists(dir / "libmppsdk.so")) return (dir / "libmppsdk.so").string();
  }
  return "libmppsdk.so";
}

mizuto::audio::ModLibrary& Library() {
  static mizuto::audio::ModLibrary library(LibraryPath());
  if (!library.loaded()) std::abort();  // a fuzzer without its target would report nothing
  return library;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  mizuto::audio::ModLibrary& library = Library();
  // The last byte picks looping and an odd buffer size so partial frames are exercised too.
  const std::uint8_t knob = size > 0 ? data[size - 1] : 0;
  library.SetFlags(knob & 1 ? MPP_FLAG_LOOP : 0);
  mizuto::audio::testing::Bytes patched;
  if (size >= 4 && (data[0] & 0x80)) {
    patched = mizuto::audio::testing::TinyModule(1 + data[1] % 64);
    const std::size_t at = (std::size_t{data[2]} << 8 | data[3]) % patched.size();
    if (patched.size() < at + (size - 4)) patched.resize(at + (size - 4));
    std::memcpy(patched.data() + at, data + 4, size - 4);
    data = patched.data();
    size = patched.size();
  }
  if (!library.Load(data, size)) return 0;
  constexpr std::size_t kGuard = 64;
  static std::uint8_t buffer[8192 + kGuard];
  const std::size_t wanted = 4096 + (knob >> 1);
  for (int i = 0; i < 4; ++i) {
    std::memset(buffer + wanted, 0xA5, sizeof buffer - wanted);
    const std::size_t rendered = library.Render(buffer, wanted);
    if (rendered > wanted || rendered % 4 != 0) std::abort();
    for (std::size_t j = wanted; j < sizeof buffer; ++j)
      if (buffer[j] != 0xA5) std::abort();
    if (rendered == 0) break;
  }
  library.Unload();
  return 0;
}
