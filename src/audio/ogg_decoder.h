// Ogg Vorbis music through vorbisfile, read from the file with our own stream callbacks.
#pragma once

#include <filesystem>
#include <string>

#include "audio/stream_decoder.h"

namespace mizuto::audio {

// The name of an ov_open_callbacks result code ("OV_ENOTVORBIS"), "Unknown" for any other.
std::string OggOpenErrorName(int code);

// The decoder, or the error "ov_open_callbacks failed: <name>" (or why the file did not open).
// The stream keeps its channel count (mono stays mono) and rate.
OpenedDecoder OpenOgg(const std::filesystem::path& path);

}  // namespace mizuto::audio
