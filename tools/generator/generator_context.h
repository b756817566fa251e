// Where a generation step reads its sources and writes its files, and the shared file writers.
#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "ui/picture.h"

namespace mizuto::generator {

struct GeneratorContext {
  // The repository's content/ folder: layout sources, help pages, themes.
  std::filesystem::path content;
  // The program folder the generated files go into.
  std::filesystem::path out;
  // The archive decoding library used to pack "quil.dat".
  std::string pdrawex_library;
};

// Raised by a step that cannot produce its content; main reports it and fails the build.
class GenerationError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Writes bytes to out/relative (folders created as needed) through a temporary file, so an
// interrupted build never leaves a half-written file for the program to trip over.
void WriteOutputFile(const GeneratorContext& context, const std::filesystem::path& relative,
                     std::string_view bytes);
void WriteOutputFile(const GeneratorContext& context, const std::filesystem::path& relative,
                     std::span<const std::uint8_t> bytes);

// Every JPEG we ship uses one quality, so sizes and looks stay consistent.
inline constexpr int kJpegQuality = 90;

std::vector<std::uint8_t> JpegBytes(const ui::Picture& picture, int quality = kJpegQuality);
std::vector<std::uint8_t> BmpBytes(const ui::Picture& picture);

void WriteJpeg(const GeneratorContext& context, const std::filesystem::path& relative,
               const ui::Picture& picture, int quality = kJpegQuality);
void WriteBmp(const GeneratorContext& context, const std::filesystem::path& relative,
              const ui::Picture& picture);

}  // namespace mizuto::generator
