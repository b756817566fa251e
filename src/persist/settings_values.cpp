// Defaults of the settings that depend on the screen and the program folder.
#include "persist/settings_values.h"

#include <algorithm>

namespace mizuto::persist {

Settings Settings::Defaults(const SettingsEnvironment& env) {
  Settings settings;
  settings.current_version = env.application_title;
  settings.content.layout_folder = env.program_folder + "Layouts/";
  settings.window.width = std::min(800, env.screen_width);
  settings.window.height = std::min(600, env.screen_height) - 24;
  settings.window.previous_res = env.screen_width;
  return settings;
}

}  // namespace mizuto::persist
