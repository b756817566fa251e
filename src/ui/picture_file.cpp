// Picture files: format detection, reading whole files and replacing files safely.
#include "ui/picture_file.h"

#include <fstream>
#include <string_view>
#include <system_error>

#include "platform/atomic_file.h"
#include "ui/bmp.h"
#include "ui/jpeg.h"

namespace mizuto::ui {

namespace {

// Bigger than any picture we accept could reasonably be stored in.
constexpr std::uintmax_t kMaxFileSize = std::uintmax_t{1} << 30;

// An encoder failure is passed on as the save error and the file is never touched. Otherwise the
// encoded bytes are viewed as chars, without copying, and the text returned by
// platform::WriteFileAtomically becomes the SaveResult error.
SaveResult WriteReplacing(const EncodeResult& encoded, const std::filesystem::path& path) {
  if (!encoded.ok()) return {encoded.error};
  const std::string_view bytes(reinterpret_cast<const char*>(encoded.bytes.data()),
                               encoded.bytes.size());
  return {platform::WriteFileAtomically(path, bytes)};
}

}  // namespace

PictureResult LoadPicture(std::span<const std::uint8_t> bytes) {
  // The format is chosen by its magic bytes: "BM" for BMP, 0xFF 0xD8 for JPEG. Both tests need two
  // bytes, so a one-byte input reaches the "Not a picture" message, and only zero bytes report the
  // picture as empty.
  if (bytes.size() >= 2 && bytes[0] == 'B' && bytes[1] == 'M') return DecodeBmp(bytes);
  if (bytes.size() >= 2 && bytes[0] == 0xFF && bytes[1] == 0xD8) return DecodeJpeg(bytes);
  if (bytes.empty()) return PictureResult::Failure("The picture is empty.");
  return PictureResult::Failure("Not a picture: neither BMP nor JPEG.");
}

PictureResult LoadPictureFile(const std::filesystem::path& path) {
  std::error_code error;
  // The error_code overload does not throw. A missing or unreadable file reports "Cannot open"
  // before any buffer is allocated.
  const std::uintmax_t size = std::filesystem::file_size(path, error);
  if (error) return PictureResult::Failure("Cannot open " + path.string() + ".");
  // The size is checked before the vector is sized, so an oversized file is refused without
  // allocating room for it.
  if (size > kMaxFileSize) return PictureResult::Failure(path.string() + ": file too large.");
  std::ifstream in(path, std::ios::binary);
  std::vector<std::uint8_t> bytes(static_cast<std::size_t>(size));
  in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  // If fewer than size bytes can be read, the stream is left failed and the read is refused.
  if (!in) return PictureResult::Failure("Cannot read " + path.string() + ".");
  PictureResult result = LoadPicture(bytes);
  // Decoder errors get the path in front, e.g. "a.bmp: Not a picture: neither BMP nor JPEG."
  if (!result.ok()) result.error = path.string() + ": " + result.error;
  return result;
}

SaveResult SaveBmpFile(const Picture& picture, const std::filesystem::path& path) {
  return WriteReplacing(EncodeBmp(picture), path);
}

SaveResult SaveJpegFile(const Picture& picture, const std::filesystem::path& path, int quality) {
  return WriteReplacing(EncodeJpeg(picture, quality), path);
}

}  // namespace mizuto::ui
