// MP3 music through libmpg123, as 16-bit samples at the file's own rate and channel count.
#pragma once

#include <filesystem>

#include "audio/stream_decoder.h"

namespace mizuto::audio {

// The decoder, or an error with mpg123's reason. A file whose first frame does not decode is
// refused here: mpg123 would otherwise skip through nearly any bytes looking for one.
OpenedDecoder OpenMp3(const std::filesystem::path& path);

}  // namespace mizuto::audio
