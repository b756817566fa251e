// Translation of property paths and messages from a language file.
#include "persist/lang.h"

#include "persist/ini_value.h"

namespace mizuto::persist {

namespace {

// The main window is listed as "Mizuto." but its component is named "Mz".
constexpr std::string_view kMainFormPrefix = "Mizuto.";
constexpr std::string_view kMainFormName = "Mz";

// Splits at every dot and keeps empty parts: "Mz.File1.Caption" gives {"Mz", "File1", "Caption"},
// a path with no dot gives one part, and "a..b" gives an empty middle part. The views point into
// the caller's string, which must outlive them.
std::vector<std::string_view> SplitPath(std::string_view path) {
  std::vector<std::string_view> parts;
  while (true) {
    const size_t dot = path.find('.');
    parts.push_back(path.substr(0, dot));
    if (dot == std::string_view::npos) return parts;
    path.remove_prefix(dot + 1);
  }
}

bool Blank(std::string_view text) {
  return TrimBlanks(text).empty();
}

}  // namespace

void TLanguage::SetLanguageFile(const std::filesystem::path& path) {
  if (path == language_file_) return;
  language_file_ = path;
  ini_.reset();
  // Translation runs after ini_ is reset, so IniFile() rereads the new file. Setting the same path
  // again returns early and neither reloads nor translates.
  if (AutoTranslate && !Loading && application_ != nullptr) TranslateComponents(*application_);
}

void TLanguage::SetSeparator(char separator) {
  separator_ = (separator == ' ' || separator == '\0') ? ',' : separator;
}

const TQuickIni& TLanguage::IniFile() {
  if (ini_ == nullptr) {
    ini_ = std::make_unique<TQuickIni>();
    // A missing file reads as an empty one: nothing is translated.
    if (!language_file_.empty()) ini_->LoadFromFile(language_file_);
  }
  return *ini_;
}

TranslationReport TLanguage::TranslateComponents(TranslatableComponent& application) {
  const TQuickIni& ini = IniFile();
  charset_ = ini.ReadInteger(kMessagesSection, kCharsetKey, kDefaultLanguageCharset);
  TranslationReport report;
  for (const std::string& line : Properties) {
    if (Blank(line)) continue;
    const std::string value = ini.ReadString(kTranslationsSection, line, "");
    if (value.empty()) continue;
    std::string path = line;
    if (path.starts_with(kMainFormPrefix)) {
      // The prefix's dot is kept, so "Mizuto.File1.Caption" becomes "Mz" + ".File1.Caption". The
      // test is case-sensitive, so "mizuto." is looked up as written.
      path = std::string(kMainFormName) + path.substr(kMainFormPrefix.size() - 1);
    }
    const std::vector<std::string_view> parts = SplitPath(path);
    TranslatableComponent* component = &application;
    // Every part but the last names a component, each looked up in the one before. A missing
    // component leaves null, and the whole path is skipped.
    for (size_t i = 0; component != nullptr && i + 1 < parts.size(); ++i) {
      component = component->FindComponent(parts[i]);
    }
    if (component == nullptr) continue;
    const std::string_view property = parts.back();
    switch (component->TypeOf(property)) {
      case TranslatableComponent::PropertyType::kNone:
        continue;
      case TranslatableComponent::PropertyType::kString:
        component->SetString(property, value);
        break;
      case TranslatableComponent::PropertyType::kInteger: {
        int number = 0;
        // A value that does not parse leaves the property unchanged; it is listed in the report
        // and not counted as applied.
        if (!ParseQuickInteger(value, number)) {
          report.rejected.push_back(line);
          continue;
        }
        component->SetInteger(property, number);
        break;
      }
      case TranslatableComponent::PropertyType::kStrings:
        component->SetStrings(property, SplitListValue(value, separator_));
        break;
    }
    ++report.applied;
  }
  return report;
}

std::string TLanguage::LookUpMessage(std::string_view english) {
  if (english.empty()) return {};
  // TQuickIni treats an empty translation as absent, so the English text comes back unchanged.
  return IniFile().ReadString(kMessagesSection, english, english);
}

std::string TLanguage::LookUpTranslation(std::string_view path) {
  return IniFile().ReadString(kTranslationsSection, path, "");
}

std::vector<std::string> SplitListValue(std::string_view value, char separator) {
  std::vector<std::string> lines;
  while (true) {
    const size_t at = value.find(separator);
    lines.emplace_back(TrimBlanks(value.substr(0, at)));
    if (at == std::string_view::npos) break;
    value.remove_prefix(at + 1);
  }
  // Only a trailing empty part is dropped: "a, b," gives {"a", "b"}, "a,,b" keeps its empty
  // middle, and "" gives an empty list. The loop always pushes at least once, so back() has an
  // element.
  if (lines.back().empty()) lines.pop_back();
  return lines;
}

}  // namespace mizuto::persist
