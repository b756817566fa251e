// Code page conversion through glibc's iconv, with one cached converter per direction and set.
#include "ui/code_page.h"

#include <iconv.h>

#include <algorithm>
#include <cerrno>
#include <map>
#include <utility>

namespace mizuto::ui {

const char* CodePageName(int charset) {
  switch (charset) {
    case 204:
      return "WINDOWS-1251";
    case 238:
      return "WINDOWS-1250";
    case 161:
      return "WINDOWS-1253";
    case 162:
      return "WINDOWS-1254";
    case 177:
      return "WINDOWS-1255";
    case 178:
      return "WINDOWS-1256";
    case 186:
      return "WINDOWS-1257";
    case 163:
      return "WINDOWS-1258";
    case 222:
      return "CP874";
    case 128:
      return "CP932";
    case 129:
      return "CP949";
    case 134:
      return "CP936";
    case 136:
      return "CP950";
    default:
      return "WINDOWS-1252";
  }
}

namespace {

class Converter {
 public:
  Converter(const char* to, const char* from) : handle_(iconv_open(to, from)) {}
  ~Converter() {
    if (valid()) iconv_close(handle_);
  }
  Converter(const Converter&) = delete;
  Converter& operator=(const Converter&) = delete;

  bool valid() const { return handle_ != reinterpret_cast<iconv_t>(-1); }

  // Converts input, writing replacement for every sequence iconv rejects and skipping
  // skip_bytes(input position) bytes of it.
  template <typename Skip>
  std::string Run(std::string_view input, std::string_view replacement, Skip skip_bytes) {
    std::string output;
    iconv(handle_, nullptr, nullptr, nullptr, nullptr);
    char* in = const_cast<char*>(input.data());
    std::size_t in_left = input.size();
    char buffer[256];
    while (in_left > 0) {
      char* out = buffer;
      std::size_t out_left = sizeof buffer;
      const std::size_t done = iconv(handle_, &in, &in_left, &out, &out_left);
      const int error = errno;
      output.append(buffer, static_cast<std::size_t>(out - buffer));
      if (done != static_cast<std::size_t>(-1)) break;
      if (error == E2BIG) continue;
      // EILSEQ (undefined or malformed) or EINVAL (cut off at the end): replace and go on.
      output.append(replacement);
      const std::size_t skip = std::min(in_left, skip_bytes(in, in_left, error));
      in += skip;
      in_left -= skip;
      iconv(handle_, nullptr, nullptr, nullptr, nullptr);
    }
    char* out = buffer;
    std::size_t out_left = sizeof buffer;
    iconv(handle_, nullptr, nullptr, &out, &out_left);
    output.append(buffer, static_cast<std::size_t>(out - buffer));
    return output;
  }

 private:
  iconv_t handle_;
};

// Drawing and typing happen on the interface thread; a converter per thread keeps any other
// caller safe without a lock.
Converter& ConverterFor(const char* to, const char* from) {
  thread_local std::map<std::pair<std::string, std::string>, Converter> cache;
  auto it = cache.find({to, from});
  if (it == cache.end()) {
    it = cache.try_emplace({to, from}, to, from).first;
  }
  return it->second;
}

// Length of the UTF-8 sequence that starts with lead, 1 for a stray byte.
std::size_t Utf8Length(unsigned char lead) {
  if (lead >= 0xF0 && lead <= 0xF4) return 4;
  if (lead >= 0xE0) return lead <= 0xEF ? 3 : 1;
  if (lead >= 0xC2) return 2;
  return 1;
}

}  // namespace

std::string ToUtf8(std::string_view bytes, int charset) {
  Converter& converter = ConverterFor("UTF-8", CodePageName(charset));
  if (!converter.valid()) return std::string(bytes);
  // Skipping one byte resynchronises every code page we use: a bad lead byte or a bad trail
  // byte both leave the rest readable.
  return converter.Run(bytes, "\xEF\xBF\xBD", [](const char*, std::size_t left, int error) {
    return error == EINVAL ? left : std::size_t{1};
  });
}

std::string FromUtf8(std::string_view utf8, int charset) {
  Converter& converter = ConverterFor(CodePageName(charset), "UTF-8");
  if (!converter.valid()) return std::string(utf8);
  return converter.Run(utf8, "?", [](const char* at, std::size_t left, int error) {
    if (error == EINVAL) return left;
    const std::size_t length = Utf8Length(static_cast<unsigned char>(*at));
    // A malformed sequence loses only its first byte; a well-formed one the page lacks, all.
    for (std::size_t i = 1; i < length; ++i) {
      if (i >= left || (static_cast<unsigned char>(at[i]) & 0xC0) != 0x80) return std::size_t{1};
    }
    return length;
  });
}

}  // namespace mizuto::ui
