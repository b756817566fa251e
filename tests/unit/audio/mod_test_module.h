// Helpers for the MOD tests: where the module library is, and a tiny module made from bytes.
#pragma once

#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace mizuto::audio::testing {

using Bytes = std::vector<std::uint8_t>;

// libmppsdk.so sits at the top of the build folder, above the test binary; MIZUTO_MPPSDK
// overrides the search.
inline std::string ModLibraryPath() {
  if (const char* env = std::getenv("MIZUTO_MPPSDK")) return env;
  std::error_code ec;
  auto dir = std::filesystem::read_symlink("/proc/self/exe", ec).parent_path();
  for (; !dir.empty() && dir != dir.root_path(); dir = dir.parent_path()) {
    if (std::filesystem::exists(dir / "libmppsdk.so")) return (dir / "libmppsdk.so").string();
  }
  return "libmppsdk.so not found above the test binary";
}

inline constexpr std::size_t kModHeaderBytes = 1084;  // title, 31 samples, orders, tag
inline constexpr std::size_t kModPatternBytes = 64 * 4 * 4;
inline constexpr int kModRowMilliseconds = 120;  // speed 6 at 125 BPM

// A 4-channel "M.K." module of one pattern: a looped square wave starts on row 0 in the first
// `voices` channels (a chord) and a pattern break on row `rows` - 1 ends the song there, so one
// pass lasts `rows` x 120 ms.
inline Bytes TinyModule(int rows, int voices = 1) {
  Bytes b;
  auto text = [&](const std::string& s, std::size_t size) {
    for (std::size_t i = 0; i < size; ++i) b.push_back(i < s.size() ? s[i] : 0);
  };
  auto word = [&](int value) {
    b.push_back(static_cast<std::uint8_t>(value >> 8));
    b.push_back(static_cast<std::uint8_t>(value));
  };
  constexpr int kSampleWords = 16;
  text("mizuto test", 20);
  for (int s = 0; s < 31; ++s) {
    text(s == 0 ? "square" : "", 22);
    word(s == 0 ? kSampleWords : 0);  // length in words
    b.push_back(0);                   // finetune
    b.push_back(s == 0 ? 64 : 0);     // volume
    word(0);                          // loop start
    word(s == 0 ? kSampleWords : 1);  // loop length
  }
  b.push_back(1);    // song length
  b.push_back(127);  // restart
  text("", 128);     // orders: pattern 0
  text("M.K.", 4);
  const std::size_t pattern = b.size();
  b.resize(pattern + kModPatternBytes, 0);
  auto cell = [&](int row, int channel) { return pattern + (row * 4 + channel) * 4; };
  constexpr int kPeriods[4] = {428, 339, 285, 214};  // C-2 E-2 G-2 C-3
  for (int channel = 0; channel < voices && channel < 4; ++channel) {
    const std::size_t note = cell(0, channel);
    b[note] = static_cast<std::uint8_t>((kPeriods[channel] >> 8) & 0x0F);  // sample 1: high 0
    b[note + 1] = static_cast<std::uint8_t>(kPeriods[channel] & 0xFF);
    b[note + 2] = 0x10;  // sample 1, no effect
  }
  if (rows < 64) {
    const std::size_t last = cell(rows - 1, 3) + 2;
    b[last] = static_cast<std::uint8_t>((b[last] & 0xF0) | 0x0D);  // pattern break to row 0
  }
  for (int i = 0; i < 2 * kSampleWords; ++i) b.push_back(i < kSampleWords ? 0x40 : 0xC0);
  return b;
}

// A folder removed with everything in it when the object goes away.
class ScratchDir {
 public:
  ScratchDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "modtest-XXXXXX").string();
    path_ = ::mkdtemp(pattern.data());
  }
  ~ScratchDir() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  std::string Write(const std::string& name, const Bytes& bytes) const {
    const std::string file = (path_ / name).string();
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return file;
  }
  std::string File(const std::string& name) const { return (path_ / name).string(); }

 private:
  std::filesystem::path path_;
};

}  // namespace mizuto::audio::testing
