// Output writing shared by the generation steps.
#include "generator/generator_context.h"

#include <system_error>
#include <vector>

#include "platform/atomic_file.h"
#include "ui/bmp.h"
#include "ui/jpeg.h"

namespace mizuto::generator {

void WriteOutputFile(const GeneratorContext& context, const std::filesystem::path& relative,
                     std::string_view bytes) {
  // Paths are relative to `out`. Parent folders are created first using the error_code form, so a
  // failure becomes a GenerationError instead of a filesystem_error.
  const std::filesystem::path path = context.out / relative;
  std::error_code error;
  std::filesystem::create_directories(path.parent_path(), error);
  if (error) throw GenerationError("cannot create " + path.parent_path().string());
  const std::string failure = platform::WriteFileAtomically(path, bytes);
  // An empty string from WriteFileAtomically means success; anything else is reported as the error
  // message.
  if (!failure.empty()) throw GenerationError(failure);
}

void WriteOutputFile(const GeneratorContext& context, const std::filesystem::path& relative,
                     std::span<const std::uint8_t> bytes) {
  // Reinterprets the byte buffer as characters to reuse the string_view overload.
  WriteOutputFile(context, relative,
                  std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

std::vector<std::uint8_t> JpegBytes(const ui::Picture& picture, int quality) {
  ui::EncodeResult encoded = ui::EncodeJpeg(picture, quality);
  if (!encoded.ok()) throw GenerationError("JPEG encoding failed: " + encoded.error);
  // Bytes are moved out of the result only after ok() has been checked.
  return std::move(encoded.bytes);
}

std::vector<std::uint8_t> BmpBytes(const ui::Picture& picture) {
  ui::EncodeResult encoded = ui::EncodeBmp(picture);
  if (!encoded.ok()) throw GenerationError("BMP encoding failed: " + encoded.error);
  return std::move(encoded.bytes);
}

void WriteJpeg(const GeneratorContext& context, const std::filesystem::path& relative,
               const ui::Picture& picture, int quality) {
  // The picture is fully encoded before any file is touched, so a failed encode leaves nothing on
  // disk.
  WriteOutputFile(context, relative, JpegBytes(picture, quality));
}

void WriteBmp(const GeneratorContext& context, const std::filesystem::path& relative,
              const ui::Picture& picture) {
  WriteOutputFile(context, relative, BmpBytes(picture));
}

}  // namespace mizuto::generator
