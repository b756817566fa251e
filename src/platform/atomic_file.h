// Writing a whole file so that a crash never leaves it half-written.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace mizuto::platform {

// Writes `bytes` to a temporary file beside `path`, flushes it and renames it over `path`.
// Returns an empty string on success, else a message naming the file and the reason.
std::string WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes);

// Reads a whole file as bytes; false when it cannot be opened.
bool ReadWholeFile(const std::filesystem::path& path, std::string& bytes);

}  // namespace mizuto::platform
