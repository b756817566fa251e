// Reading our music files back with independent decoders, to prove they play and how long.
#pragma once

#include <string>

namespace mizuto::generator::audio {

struct DecodedInfo {
  int channels = 0;
  int rate = 0;
  double seconds = 0;
  double rms = 0;  // of all samples, full scale = 1
};

// Decodes a whole Ogg Vorbis file with vorbisfile; throws when it does not open.
DecodedInfo DecodeOgg(const std::string& bytes);

// Decodes a whole MP3 file with mpg123; throws when it does not open.
DecodedInfo DecodeMp3(const std::string& bytes);

// Loads a module with libxmp and plays it through once; throws when it does not load.
DecodedInfo PlayModule(const std::string& bytes);

struct MidiInfo {
  int format = 0;
  int tracks = 0;
  int notes = 0;       // note-on events with a velocity
  double seconds = 0;  // up to the last event, with the file's tempo changes
};

// Parses a Standard MIDI File; throws on a malformed one.
MidiInfo ParseMidi(const std::string& bytes);

}  // namespace mizuto::generator::audio
