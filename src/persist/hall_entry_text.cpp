// Reading and writing the value text of one rank key.
#include "persist/hall_entry_text.h"

#include <charconv>
#include <cstdint>
#include <optional>

namespace mizuto::persist {

namespace {

// Walks the value with a "*" appended, never taking that last character, as the stored files
// were read.
class EntryCursor {
 public:
  explicit EntryCursor(std::string_view value) : text_(std::string(value) + '*') {}

  bool OnlySentinelLeft() const { return text_ == "*"; }

  void SkipSpaces() {
    while (pos_ + 1 < text_.size() && text_[pos_] == ' ') ++pos_;
  }

  std::string TakeWord() {
    const std::size_t start = pos_;
    while (pos_ + 1 < text_.size() && text_[pos_] != ' ') ++pos_;
    return text_.substr(start, pos_ - start);
  }

 private:
  std::string text_;
  std::size_t pos_ = 0;
};

std::string KeepNumberCharacters(const std::string& word) {
  std::string kept;
  for (char c : word) {
    if (c == '-' || (c >= '0' && c <= '9')) kept += c;
  }
  return kept;
}

// The whole text as a 32-bit integer; nothing for "", "-", "1-2" or values out of range.
std::optional<std::int32_t> ToInteger(const std::string& text) {
  std::int32_t value = 0;
  const char* end = text.data() + text.size();
  const auto [ptr, error] = std::from_chars(text.data(), end, value);
  if (error != std::errc() || ptr != end || text.empty()) return std::nullopt;
  return value;
}

}  // namespace

THighScore ReadHallEntry(std::string_view value) {
  EntryCursor cursor(value);
  if (cursor.OnlySentinelLeft()) return {};

  THighScore entry;
  entry.Name = cursor.TakeWord();
  cursor.SkipSpaces();
  const std::string time_text = KeepNumberCharacters(cursor.TakeWord());
  cursor.SkipSpaces();
  const std::string malus_text = KeepNumberCharacters(cursor.TakeWord());
  cursor.SkipSpaces();
  entry.Date = cursor.TakeWord();

  const std::optional<std::int32_t> time = ToInteger(time_text);
  if (time_text == "0000" || !time || *time < 0) return {};
  entry.Time = *time;
  entry.Malus = ToInteger(malus_text).value_or(0);
  return entry;
}

std::string HallEntryText(const THighScore& entry) {
  if (entry.Empty()) return "";
  // A name read back up to its first space must be the whole name.
  std::string name = entry.Name;
  for (char& c : name) {
    if (static_cast<unsigned char>(c) <= ' ') c = '_';
  }
  if (name.empty()) name.push_back('_');
  return name + ' ' + std::to_string(entry.Time) + ' ' + std::to_string(entry.Malus) + ' ' +
         entry.Date;
}

}  // namespace mizuto::persist
