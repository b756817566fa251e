// Building the music list from the music folder.
#include "persist/content_music.h"

#include <algorithm>

#include "persist/content_names.h"
#include "persist/ini_value.h"

namespace mizuto::persist {

namespace {

// kPrefixed is used both to build captions and to turn them back into file names, so the two
// directions agree.
struct Kind {
  std::string_view extension;
  std::string_view prefix;
};
// Tested in this order: "song.mod.ogg" is listed as a MOD.
constexpr Kind kPrefixed[] = {{".mod", "(MOD) "}, {".mp3", "(MP3) "}, {".ogg", "(OGG) "}};

// A name without a dot is rejected before the substring tests. ".mid" counts as music but has no
// kPrefixed entry, so MIDI captions get no prefix.
bool IsMusic(std::string_view file) {
  if (file.find('.') == std::string_view::npos) return false;
  return HasExtension(file, ".mp3") || HasExtension(file, ".ogg") || HasExtension(file, ".mid") ||
         HasExtension(file, ".mod");
}

// Tests four characters, the same width that MusicCaptions compares to tell groups apart.
bool StartsPrefixedGroup(std::string_view caption) {
  return caption.starts_with("(MOD") || caption.starts_with("(MP3") || caption.starts_with("(OGG");
}

}  // namespace

std::vector<std::string> MusicCaptions(const std::vector<std::string>& file_names) {
  std::vector<std::string> sorted;
  for (const std::string& file : file_names) {
    if (!IsMusic(file)) continue;
    std::string caption;
    for (const Kind& kind : kPrefixed) {
      // Kinds are tested in kPrefixed order and the first hit wins, because HasExtension matches
      // substrings.
      if (HasExtension(file, kind.extension)) {
        caption = kind.prefix;
        break;
      }
    }
    sorted.push_back(caption + CaptionWithoutExtension(file));
  }
  SortNoCase(sorted);
  std::vector<std::string> captions;
  for (const std::string& caption : sorted) {
    if (!captions.empty()) {
      const std::string& previous = captions.back();
      // A "-" is inserted when the first four characters change after a prefixed caption. "(MOD)
      // b" then "(MP3) a" gets one, and so does "(OGG) z" then "zeta". A MIDI caption followed by
      // a prefixed one gets none.
      if (previous.substr(0, 4) != caption.substr(0, 4) && StartsPrefixedGroup(previous)) {
        captions.emplace_back("-");
      }
    }
    captions.push_back(caption);
  }
  return captions;
}

std::vector<std::string> ScanMusic(const std::filesystem::path& folder) {
  return MusicCaptions(FilesIn(folder));
}

int StartMusicNumber(const std::vector<std::string>& captions, int midi_number, bool mod_enabled) {
  const int count = static_cast<int>(captions.size());
  if (count == 0) return 0;
  if (midi_number == -1) {
    const std::string_view wanted = mod_enabled ? "(mod) a world against me 2" : "(ogg) ice palace";
    for (int i = 0; i < count; ++i) {
      // Captions are lower-cased before comparing, so the default is found in any case; the number
      // stored is 1-based and counts separators.
      if (LowerAscii(captions[static_cast<size_t>(i)]) == wanted) {
        midi_number = i + 1;
        break;
      }
    }
  }
  // A default that is not found stays -1 and becomes 1; a saved 99 with 10 entries becomes 10.
  return std::clamp(midi_number, 1, count);
}

std::vector<bool> MusicVisibility(const std::vector<std::string>& captions, bool mod_enabled) {
  std::vector<bool> visible(captions.size(), true);
  if (mod_enabled) return visible;
  size_t i = 0;
  // Hides only the run of "(MOD) " captions at the very start of the list, then the separator
  // right after that run.
  for (; i < captions.size() && captions[i].starts_with("(MOD) "); ++i) visible[i] = false;
  if (i < captions.size() && captions[i] == "-") visible[i] = false;
  return visible;
}

std::string MusicFileOfCaption(std::string_view caption) {
  if (caption == "-") return {};
  for (const Kind& kind : kPrefixed) {
    if (caption.starts_with(kind.prefix)) {
      // "(MOD) x" loses its six-character prefix and gains ".mod", giving "x.mod".
      return std::string(caption.substr(kind.prefix.size())) + std::string(kind.extension);
    }
  }
  // Any caption without a known prefix is taken as MIDI.
  return std::string(caption) + ".mid";
}

}  // namespace mizuto::persist
