// Settings file name, reset switch, and the load and save of the settings file.
#include "persist/settings_store.h"

#include <system_error>

#include "persist/content_roots.h"
#include "persist/ini_value.h"
#include "persist/settings_paths.h"

namespace mizuto::persist {

// The title "Mizuto Devozidu 20.00" has 21 characters, so cutting the first 16 gives "20.00". A
// title of 16 characters or fewer gives "".
std::string VersionText(std::string_view application_title) {
  constexpr size_t kVersionStart = 16;
  if (application_title.size() <= kVersionStart) return "";
  return std::string(application_title.substr(kVersionStart));
}

// For example, "Mizuto Devozidu 20.00" gives "Miz20.00.ini", and a short title gives "Miz.ini".
std::string SettingsFileName(std::string_view application_title) {
  return "Miz" + VersionText(application_title) + ".ini";
}

// path_ is built from env_, which is safe only because env_ is declared before path_, and members
// are initialized in declaration order.
SettingsStore::SettingsStore(SettingsEnvironment env)
    : env_(std::move(env)),
      path_(
          std::filesystem::path(env_.user_folder.empty() ? env_.program_folder : env_.user_folder) /
          SettingsFileName(env_.application_title)) {}

// A failed delete is recorded but the theme step still runs. A missing settings file is not an
// error for remove. The theme is rewritten only when it loads and has a "Current" section, and
// failures are joined with "; ".
std::string SettingsStore::Reset() const {
  std::string problems;
  std::error_code error;
  std::filesystem::remove(path_, error);
  if (error) problems = path_.string() + ": " + error.message();

  const std::filesystem::path theme = FindPathNoCase(env_.program_folder, "Themes/Default.txt");
  IniFile theme_file;
  if (theme_file.LoadFromFile(theme) && theme_file.SectionExists("Current")) {
    theme_file.EraseSection("Current");
    const std::string failure = theme_file.SaveToFile(WritablePath(theme));
    if (!failure.empty()) problems += (problems.empty() ? "" : "; ") + failure;
  }
  return problems;
}

Settings SettingsStore::Load() {
  // The load result is not checked. ini_ is kept so that Save later writes into the same contents
  // and keys it does not know survive.
  ini_.LoadFromFile(path_);
  return DecodeSettings(ini_, env_);
}

void SettingsStore::Save(const Settings& settings, SettingsSaveContext context) {
  // The caller's title is overwritten, so the file always records this run's title.
  context.application_title = env_.application_title;
  EncodeSettings(settings, context, ini_);
}

std::string SettingsStore::Flush() const {
  // Writes whatever ini_ holds now, so Save must come first or the file is written back as it was
  // loaded.
  return ini_.SaveToFile(path_);
}

}  // namespace mizuto::persist
