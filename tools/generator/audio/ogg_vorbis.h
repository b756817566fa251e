// Encoding of stereo PCM as an Ogg Vorbis file, with a fixed stream serial for repeatable bytes.
#pragma once

#include <string>

#include "music_render.h"

namespace mizuto::generator::audio {

std::string EncodeOggVorbis(const StereoPcm& pcm, const std::string& title, float quality = 0.4f);

}  // namespace mizuto::generator::audio
