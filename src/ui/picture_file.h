// Reading pictures from memory or files by their contents, and saving them as BMP or JPEG.
#pragma once

#include <cstdint>
#include <filesystem>
#include <span>

#include "ui/picture_result.h"

namespace mizuto::ui {

// Decodes BMP or JPEG bytes, told apart by their first bytes rather than by a file name.
PictureResult LoadPicture(std::span<const std::uint8_t> bytes);

// Reads and decodes a picture file; errors name the file.
PictureResult LoadPictureFile(const std::filesystem::path& path);

// Writes through a temporary file beside path, renamed over it, so a failure never leaves a
// half-written picture behind.
SaveResult SaveBmpFile(const Picture& picture, const std::filesystem::path& path);
SaveResult SaveJpegFile(const Picture& picture, const std::filesystem::path& path, int quality);

}  // namespace mizuto::ui
