// The favourite layouts file "Favelay.ini": one layout name per line.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace mizuto::persist {

inline constexpr const char* kFavouritesFileName = "Favelay.ini";

// The list a first start (or a deleted file) begins with.
const std::vector<std::string>& DefaultFavourites();

// Reads the favourites of the program folder. When the file does not exist it is created with
// the default names, which are returned. `error` (when given) receives why it could not be
// written; the defaults are still returned.
std::vector<std::string> LoadFavourites(const std::filesystem::path& program_folder,
                                        std::string* error = nullptr);

// Writes the list, one name per line with CR LF; "" on success, else the reason.
std::string SaveFavourites(const std::filesystem::path& program_folder,
                           const std::vector<std::string>& names);

}  // namespace mizuto::persist
