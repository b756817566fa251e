// The file of a sound effect in the current sound set.
#pragma once

#include <filesystem>
#include <string_view>

namespace mizuto::persist {

// "Sounds/<set>/<name>.wav" under the program folder, found without regard to case; an empty
// path when the file does not exist or the set or name could leave the sounds folder (the set
// comes from theme files). Playing it stays with the caller, and only with "Play sound effects".
std::filesystem::path SoundEffectFile(const std::filesystem::path& program_folder,
                                      std::string_view sound_set, std::string_view name);

}  // namespace mizuto::persist
