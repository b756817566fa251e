// The one tree of content the program reads: its own, and the player's beside it. A program
// folder is both at once. An installed program's own content lies where only the system may
// write; the player's folder adds layouts, pictures, music and languages to it, and its copy of
// a file (a theme with the player's latest choices) stands in front of the program's. Every file
// the program writes goes to the player's folder.
#pragma once

#include <filesystem>
#include <string>

namespace mizuto::persist {

struct ContentRoots {
  std::string program;  // with a trailing separator
  std::string user;     // with a trailing separator; equal to `program` in a program folder
};

// Set once at start, before any content is read.
void SetContentRoots(ContentRoots roots);
const ContentRoots& CurrentContentRoots();

// The place in the player's folder of a path inside the program's own content, when the two
// are apart; empty otherwise.
std::filesystem::path UserTwin(const std::filesystem::path& path);

// Where the program writes what it would write at `path`: the player's twin when `path` lies in
// the program's own content (its folder made), else `path` itself.
std::filesystem::path WritablePath(const std::filesystem::path& path);

}  // namespace mizuto::persist
