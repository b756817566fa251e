// The Language menu's list, the language file of a name and the default language of a user.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace mizuto::persist {

// Captions of the ".txt" files of the languages folder (each up to its first "."), sorted.
std::vector<std::string> ScanLanguages(const std::filesystem::path& folder);

// "Languages/<name>.txt" under the program folder, found without regard to case. Empty when the
// name could leave the folder (a separator, "..", a control character) or is empty, so a
// setting cannot point the reader elsewhere.
std::filesystem::path LanguageFilePath(const std::filesystem::path& program_folder,
                                       std::string_view name);

// The language name of a Windows language identifier by the table of language names;
// "English" for every language the table does not name.
std::string DefaultLanguageName(std::uint16_t language_id);

}  // namespace mizuto::persist
