// Small files the headless tests lay out in a program folder.
#pragma once

#include <filesystem>
#include <string>

#include "ui/picture.h"

namespace mizuto::testing {

// A picture of one colour, as JPEG when the name ends in ".jpg", else as a Windows bitmap; the
// folders on the way are created.
void WritePicture(const std::filesystem::path& path, int width, int height, ui::Colour colour,
                  int jpeg_quality = 90);
// The bytes of text as they are (no line-end conversion); the folders on the way are created.
void WriteText(const std::filesystem::path& path, const std::string& text);

}  // namespace mizuto::testing
