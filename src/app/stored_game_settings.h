// The settings file's values as the games read them, by the keys they are stored with.
#pragma once

#include "games/game.h"
#include "persist/settings_values.h"

namespace mizuto::app {

class StoredGameSettings final : public games::GameSettings {
 public:
  explicit StoredGameSettings(const persist::Settings& settings) : settings_(settings) {}
  bool Checked(std::string_view key) const override;
  double Number(std::string_view key, double fallback) const override;

 private:
  const persist::Settings& settings_;
};

}  // namespace mizuto::app
