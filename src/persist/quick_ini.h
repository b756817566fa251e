// TQuickIni: the light, read-only ini reader of the language files.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <unordered_map>

namespace mizuto::persist {

// Reading rules, which differ from IniFile's on purpose:
// - lines end at CR, LF or NUL and are trimmed of blanks and control characters;
// - empty lines and lines starting with ";" are skipped;
// - "[name]" opens a section; section names match without regard to ASCII case, and a section
//   that appears twice continues where it left off;
// - any other line is key=value split at the first "=", both trimmed; keys match exactly;
//   the first entry of a key wins, and an empty value counts as absent;
// - lines before the first section belong to no section and are never found.
class TQuickIni {
 public:
  TQuickIni() = default;

  // Replaces the contents with the file's; false (and empty) when it cannot be read.
  bool LoadFromFile(const std::filesystem::path& path);
  void LoadFromText(std::string_view text);

  bool SectionExists(std::string_view section) const;
  // The value, or `fallback` when the key is absent or empty.
  std::string ReadString(std::string_view section, std::string_view key,
                         std::string_view fallback) const;
  // Decimal (with an optional sign) or hexadecimal after "0x"/"0X"; anything else, or a value
  // outside 32 bits, gives `fallback`.
  int ReadInteger(std::string_view section, std::string_view key, int fallback) const;

 private:
  using Entries = std::unordered_map<std::string, std::string>;
  std::unordered_map<std::string, Entries> sections_;  // by lower-cased name
};

// The integer rule of TQuickIni on its own.
bool ParseQuickInteger(std::string_view text, int& value);

}  // namespace mizuto::persist
