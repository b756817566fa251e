// Defaults of the settings that depend on the screen and the program folder.
#include "persist/settings_values.h"

#include <algorithm>

namespace mizuto::persist {

Settings Settings::Defaults(const SettingsEnvironment& env) {
  Settings settings;
  settings.current_version = env.application_title;
  // program_folder must end with a separator because "Layouts/" is appended directly.
  settings.content.layout_folder = env.program_folder + "Layouts/";
  // On a 1024x768 screen this gives 800 by 576, and on a 640x480 screen 640 by 456. previous_res
  // equals the screen width, so PlaceWindowAtStart does not re-centre a default window.
  settings.window.width = std::min(800, env.screen_width);
  settings.window.height = std::min(600, env.screen_height) - 24;
  settings.window.previous_res = env.screen_width;
  settings.difficulty = Difficulties(env.difficulty_keys);
  return settings;
}

Difficulties::Difficulties(std::span<const DifficultyKey> keys) {
  // The given order is kept. With duplicate keys, Find only ever returns the first.
  for (const DifficultyKey& key : keys) entries_.push_back({std::string(key.key), key.first_value});
}

// Exact, case-sensitive comparison in stored order.
int* Difficulties::Find(std::string_view key) {
  for (Entry& entry : entries_) {
    if (entry.key == key) return &entry.value;
  }
  return nullptr;
}

const int* Difficulties::Find(std::string_view key) const {
  // Reuses the non-const lookup and only reads through the result.
  return const_cast<Difficulties*>(this)->Find(key);
}

int& Difficulties::operator[](std::string_view key) {
  if (int* value = Find(key)) return *value;
  // An unknown key is appended with 2 (Normal). As with any vector growth, this can invalidate
  // pointers and references returned earlier.
  entries_.push_back({std::string(key), 2});
  return entries_.back().value;
}

int* DifficultyNamed(Difficulties& difficulties, std::string_view key) {
  // Returns whatever Find gives for a stored key, so only keys in the list resolve.
  return difficulties.Find(key);
}

}  // namespace mizuto::persist
