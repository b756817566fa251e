// Resolving a sound effect name to its wave file.
#include "persist/content_sounds.h"

#include <string>

#include "persist/content_names.h"
#include "persist/settings_paths.h"

namespace mizuto::persist {

std::filesystem::path SoundEffectFile(const std::filesystem::path& program_folder,
                                      std::string_view sound_set, std::string_view name) {
  // Checking both names before joining keeps a set such as ".." read from a theme file inside the
  // Sounds folder.
  if (!IsPlainName(sound_set) || !IsPlainName(name)) return {};
  const std::filesystem::path set_folder =
      FindPathNoCase(program_folder, "Sounds/" + std::string(sound_set));
  return ExistingFile(set_folder, std::string(name) + ".wav");
}

}  // namespace mizuto::persist
