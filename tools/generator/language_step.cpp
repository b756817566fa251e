// Copies the shipped language files byte for byte: they are in the code page they declare.
#include "generator/language_step.h"

#include <algorithm>
#include <string>
#include <system_error>
#include <vector>

#include "platform/atomic_file.h"

namespace mizuto::generator {

void GenerateLanguages(const GeneratorContext& context) {
  const std::filesystem::path folder = context.content / "languages";
  std::vector<std::filesystem::path> files;
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
    if (entry.path().extension() == ".txt") files.push_back(entry.path());
  }
  std::sort(files.begin(), files.end());
  // The program falls back to English, so a build without it is broken.
  if (std::none_of(files.begin(), files.end(),
                   [](const auto& path) { return path.filename() == "English.txt"; })) {
    throw GenerationError("no English.txt in " + folder.string());
  }
  for (const auto& path : files) {
    std::string bytes;
    if (!platform::ReadWholeFile(path, bytes))
      throw GenerationError("cannot read " + path.string());
    WriteOutputFile(context, std::filesystem::path("Languages") / path.filename(), bytes);
  }
}

}  // namespace mizuto::generator
