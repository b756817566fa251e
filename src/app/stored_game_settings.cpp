#include "app/stored_game_settings.h"

namespace mizuto::app {

bool StoredGameSettings::Checked(std::string_view key) const {
  const std::optional<persist::MenuFlag> flag = persist::FlagOfKey(key);
  return flag && settings_.flags[*flag];
}

double StoredGameSettings::Number(std::string_view key, double fallback) const {
  // The settings keep one number of a game's own.
  if (key == "SpeedFall") return settings_.animation.speed_fall;
  return fallback;
}

}  // namespace mizuto::app
