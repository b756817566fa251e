// The Music menu's list: captions by type with separators between the groups, and the default.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace mizuto::persist {

// Music captions of the files of the music folder: "(MOD) ", "(MP3) " or "(OGG) " + the name
// without its last four characters (MIDI files have no prefix), sorted, with a "-" after the
// last entry of each prefixed group. Empty when no music file is found (the program closes).
std::vector<std::string> ScanMusic(const std::filesystem::path& folder);
// The same from a list of file names, for callers that have them already.
std::vector<std::string> MusicCaptions(const std::vector<std::string>& file_names);

// The music item number (1 = the first list entry, separators counted) to start with:
// `midi_number` as saved, or for -1 the item "(mod) a world against me 2" when MOD playback
// is enabled, else "(ogg) ice palace"; then limited to 1..count. 0 when the list is empty.
int StartMusicNumber(const std::vector<std::string>& captions, int midi_number, bool mod_enabled);

// Which entries are shown: without MOD playback the MOD entries are hidden, and so is the
// separator that would then open the list.
std::vector<bool> MusicVisibility(const std::vector<std::string>& captions, bool mod_enabled);

// The file name an item plays: "(MOD) x" -> "x.mod", "(MP3) x" -> "x.mp3", "(OGG) x" ->
// "x.ogg", anything else + ".mid". Empty for a separator.
std::string MusicFileOfCaption(std::string_view caption);

}  // namespace mizuto::persist
