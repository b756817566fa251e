// The language files we ship, read for completeness checks.
#pragma once

#include <filesystem>
#include <fstream>
#include <map>
#include <string>

namespace mizuto::ui::testing {

inline const char* const kShippedLanguages[] = {"English", "French", "German"};

inline std::filesystem::path ShippedLanguageFile(const std::string& language) {
  return std::filesystem::path(MIZUTO_TEST_DATA_DIR) / "../../content/languages" /
         (language + ".txt");
}

// The "Translations" entries of a shipped file. The program reads these files with the light
// ini reader; entries here are simple key=value lines, which is all the check needs.
inline std::map<std::string, std::string> ShippedTranslations(const std::string& language) {
  std::ifstream in(ShippedLanguageFile(language), std::ios::binary);
  std::map<std::string, std::string> entries;
  std::string line;
  bool inside = false;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.starts_with('[')) {
      inside = line == "[Translations]";
    } else if (inside && line.find('=') != std::string::npos) {
      entries.emplace(line.substr(0, line.find('=')), line.substr(line.find('=') + 1));
    }
  }
  return entries;
}

}  // namespace mizuto::ui::testing
