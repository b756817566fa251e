// TLanguage: a form's translator, which sets its listed properties from a language file.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "persist/quick_ini.h"

namespace mizuto::persist {

// One node of the component tree that translation walks: the application object at the root,
// forms under it ("Mz", "HallWindow", ...), their components under them.
class TranslatableComponent {
 public:
  enum class PropertyType { kNone, kString, kInteger, kStrings };

  virtual ~TranslatableComponent() = default;
  // The owned component of that name, matched without regard to case; null when none.
  virtual TranslatableComponent* FindComponent(std::string_view name) = 0;
  // kNone when the component has no property of that name.
  virtual PropertyType TypeOf(std::string_view property) const = 0;
  virtual void SetString(std::string_view property, const std::string& value) = 0;
  virtual void SetInteger(std::string_view property, int value) = 0;
  virtual void SetStrings(std::string_view property, const std::vector<std::string>& lines) = 0;
};

// Section and key names of the language files.
inline constexpr std::string_view kMessagesSection = "Messages";
inline constexpr std::string_view kTranslationsSection = "Translations";
inline constexpr std::string_view kCharsetKey = "LanguageCharset";
inline constexpr int kDefaultLanguageCharset = 1;

// What one TranslateComponents call did.
struct TranslationReport {
  int applied = 0;
  // Paths whose value could not be converted to the property's integer type; the property is
  // left as it was and the other paths are still applied.
  std::vector<std::string> rejected;
};

class TLanguage {
 public:
  // Full path of the language file. A different path reopens the file (a missing file reads
  // as empty) and, with AutoTranslate and an application set, translates at once.
  const std::filesystem::path& LanguageFile() const { return language_file_; }
  void SetLanguageFile(const std::filesystem::path& path);

  // Property paths of this form, one per entry ("Mizuto.File1.Caption"); blank ones are skipped.
  std::vector<std::string> Properties;

  char Separator() const { return separator_; }
  // A blank separator becomes ",".
  void SetSeparator(char separator);

  bool AutoTranslate = false;
  // While set, a new LanguageFile does not translate (the form is still being built).
  bool Loading = false;
  // Root used by AutoTranslate; not owned.
  void SetApplication(TranslatableComponent* application) { application_ = application; }

  // The file as read; opened on first use.
  const TQuickIni& IniFile();

  // LanguageCharset of the file as last read by TranslateComponents (default 1).
  int LanguageCharset() const { return charset_; }

  // Reads LanguageCharset, then sets every listed property that the file translates and
  // whose component exists. A leading "Mizuto." is resolved as the main form, "Mz".
  TranslationReport TranslateComponents(TranslatableComponent& application);

  // The "Messages" entry of the English text, or the text itself; "" for "".
  std::string LookUpMessage(std::string_view english);
  // The "Translations" value of a property path as written ("Mizuto.File1.Caption"); "" when
  // the file has none. For translators that walk their own component tree.
  std::string LookUpTranslation(std::string_view path);

 private:
  std::filesystem::path language_file_;
  std::unique_ptr<TQuickIni> ini_;
  char separator_ = ',';
  int charset_ = kDefaultLanguageCharset;
  TranslatableComponent* application_ = nullptr;
};

// A list property's value: split at the separator, each part trimmed, an empty last part
// dropped.
std::vector<std::string> SplitListValue(std::string_view value, char separator);

}  // namespace mizuto::persist
