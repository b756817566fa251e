// Encoding of stereo PCM as an Ogg Vorbis file, with a fixed stream serial for repeatable bytes.
#pragma once

#include <string>

#include "music_render.h"

namespace mizuto::generator::audio {

std::string EncodeOggVorbis(const StereoPcm& pcm, const std::string& title, float quality = 0.4f);
// Any number of channels of equal length in -1..1, with the stream serial given.
std::string EncodeOggVorbisChannels(const std::vector<const std::vector<float>*>& channels,
                                    int rate, const std::string& title, float quality, int serial);

}  // namespace mizuto::generator::audio
