#include "support/test_files.h"

#include <fstream>

#include "ui/bmp.h"
#include "ui/jpeg.h"

namespace mizuto::testing {

namespace fs = std::filesystem;

void WritePicture(const fs::path& path, int width, int height, ui::Colour colour,
                  int jpeg_quality) {
  ui::Picture picture(width, height);
  picture.Clear(colour);
  const ui::EncodeResult encoded = path.extension() == ".jpg"
                                       ? ui::EncodeJpeg(picture, jpeg_quality)
                                       : ui::EncodeBmp(picture);
  fs::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary)
      .write(reinterpret_cast<const char*>(encoded.bytes.data()),
             static_cast<std::streamsize>(encoded.bytes.size()));
}

void WriteText(const fs::path& path, const std::string& text) {
  fs::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary) << text;
}

}  // namespace mizuto::testing
