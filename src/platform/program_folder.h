// Where the program finds its content and where it writes the player's files.
#pragma once

#include <filesystem>
#include <string>

namespace mizuto::platform {

// The executable's folder with a trailing separator ("/opt/mizuto/").
std::string ExecutableFolder();

// Makes `folder` the current directory; false when it cannot be entered.
bool EnterFolder(const std::string& folder);

// The program's folders, each with a trailing separator. A program folder (a build folder, an
// unpacked copy) holds all three; an installed program reads its content from the system's tree,
// which only the system may write, and keeps the player's files in the player's data folder.
struct ProgramPlaces {
  std::string content;    // layouts, pictures, music, languages, help, the archive
  std::string user;       // settings, scores, favourites, saved games, the player's own content
  std::string libraries;  // libpdrawex.so and libmppsdk.so
  bool installed() const { return user != content; }
};

// An executable in "<prefix>/bin/" beside a folder "<prefix>/share/mizuto/" runs installed;
// its player's folder is "$XDG_DATA_HOME/Hoshin/Mizuto/" ($HOME/.local/share when unset).
// Anything else is a program folder. The answer comes from the layout, never from a write
// test, which passes for root.
ProgramPlaces PlacesOf(const std::filesystem::path& executable_folder);

// The places of this executable; the player's folder is made when it runs installed.
ProgramPlaces FindProgramPlaces();

}  // namespace mizuto::platform
