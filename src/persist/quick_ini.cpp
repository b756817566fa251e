// Parsing of the language files' light ini format.
#include "persist/quick_ini.h"

#include <cstdint>

#include "persist/ini_value.h"
#include "platform/atomic_file.h"

namespace mizuto::persist {

namespace {

// Trims as language files have always been read: every byte up to and including a space.
std::string_view TrimControls(std::string_view text) {
  while (!text.empty() && static_cast<unsigned char>(text.front()) <= ' ') text.remove_prefix(1);
  while (!text.empty() && static_cast<unsigned char>(text.back()) <= ' ') text.remove_suffix(1);
  return text;
}

}  // namespace

bool ParseQuickInteger(std::string_view text, int& value) {
  text = TrimControls(text);
  bool negative = false;
  int base = 10;
  // The hex prefix is tested first and takes no sign: "-0x10" loses its sign and then fails on the
  // "x".
  if (text.starts_with("0x") || text.starts_with("0X")) {
    base = 16;
    text.remove_prefix(2);
  } else if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
    negative = text.front() == '-';
    text.remove_prefix(1);
  }
  if (text.empty()) return false;
  std::uint64_t magnitude = 0;
  for (char c : text) {
    int digit = -1;
    if (c >= '0' && c <= '9') digit = c - '0';
    if (base == 16 && c >= 'a' && c <= 'f') digit = c - 'a' + 10;
    if (base == 16 && c >= 'A' && c <= 'F') digit = c - 'A' + 10;
    if (digit < 0) return false;
    magnitude = magnitude * static_cast<std::uint64_t>(base) + static_cast<std::uint64_t>(digit);
    // Checking after every digit keeps magnitude at most 0xFFFFFFFF before the next multiply by 16
    // or 10, so the 64-bit arithmetic cannot overflow, however long the text.
    if (magnitude > 0xFFFFFFFFull) return false;
  }
  if (base == 16) {
    // Eight hex digits name the bit pattern, so 0xFFFFFFFF is -1.
    value = static_cast<int>(static_cast<std::uint32_t>(magnitude));
    return true;
  }
  const std::int64_t signed_value =
      negative ? -static_cast<std::int64_t>(magnitude) : static_cast<std::int64_t>(magnitude);
  // Decimal values must fit an int: "-2147483648" is accepted and "2147483648" is refused, while
  // its hex twin 0x80000000 would be accepted.
  if (signed_value < INT32_MIN || signed_value > INT32_MAX) return false;
  value = static_cast<int>(signed_value);
  return true;
}

bool TQuickIni::LoadFromFile(const std::filesystem::path& path) {
  std::string bytes;
  if (!platform::ReadWholeFile(path, bytes)) {
    // A failed read drops the previous contents, so entries of an earlier file never remain.
    sections_.clear();
    return false;
  }
  LoadFromText(bytes);
  return true;
}

void TQuickIni::LoadFromText(std::string_view text) {
  sections_.clear();
  Entries* section = nullptr;
  while (!text.empty()) {
    // The three-byte view makes NUL a line end as well. A CRLF pair yields an empty line between
    // its two bytes, which is skipped.
    const size_t end = text.find_first_of(std::string_view("\r\n\0", 3));
    const std::string_view line = TrimControls(text.substr(0, end));
    text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    if (line.empty() || line.front() == ';') continue;
    if (line.size() >= 2 && line.front() == '[' && line.back() == ']') {
      // operator[] returns the existing map of a section seen before, so a repeated header adds to
      // it.
      section = &sections_[LowerAscii(TrimControls(line.substr(1, line.size() - 2)))];
      continue;
    }
    if (section == nullptr) continue;
    const size_t equals = line.find('=');
    const std::string_view key = TrimControls(line.substr(0, equals));
    const std::string_view value = equals == std::string_view::npos
                                       ? std::string_view()
                                       : TrimControls(line.substr(equals + 1));
    // emplace keeps an existing key, so the first entry wins. A line without "=" stores the whole
    // line as the key with an empty value, which reads as absent.
    section->emplace(std::string(key), std::string(value));
  }
}

bool TQuickIni::SectionExists(std::string_view section) const {
  return sections_.contains(LowerAscii(section));
}

std::string TQuickIni::ReadString(std::string_view section, std::string_view key,
                                  std::string_view fallback) const {
  const auto found = sections_.find(LowerAscii(section));
  if (found == sections_.end()) return std::string(fallback);
  // Only the section name is lower-cased; keys must match byte for byte.
  const auto entry = found->second.find(std::string(key));
  if (entry == found->second.end() || entry->second.empty()) return std::string(fallback);
  return entry->second;
}

int TQuickIni::ReadInteger(std::string_view section, std::string_view key, int fallback) const {
  int value = 0;
  // A missing or empty value parses "" and fails, which gives fallback; value is used only on
  // success.
  return ParseQuickInteger(ReadString(section, key, ""), value) ? value : fallback;
}

}  // namespace mizuto::persist
