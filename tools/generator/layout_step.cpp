// Writes each layout source as a layout file with the game's own writer.
#include "generator/layout_step.h"

#include <algorithm>
#include <vector>

#include "core/layout_file.h"
#include "generator/layout_source.h"
#include "platform/atomic_file.h"

namespace mizuto::generator {

void GenerateLayouts(const GeneratorContext& context) {
  const std::filesystem::path folder = context.content / "layouts";
  std::vector<std::filesystem::path> sources;
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(folder, error))
    if (entry.path().extension() == ".txt") sources.push_back(entry.path());
  // A missing folder shows up in the error code rather than as an exception. It is handled here
  // like a folder with no sources, and either case stops the step before any layout is written.
  if (error || sources.empty()) throw GenerationError("no layout sources in " + folder.string());
  // Directory order varies between file systems; sorting keeps the run reproducible.
  std::sort(sources.begin(), sources.end());

  for (const auto& path : sources) {
    std::string text;
    if (!platform::ReadWholeFile(path, text)) throw GenerationError("cannot read " + path.string());
    LayoutSource source;
    // Parse errors name only the line, so the rethrow puts the source's path in front.
    try {
      source = ParseLayoutSource(text);
    } catch (const GenerationError& e) {
      throw GenerationError(path.string() + ": " + e.what());
    }
    if (const std::string problem = CheckLayout(source.cells); !problem.empty())
      throw GenerationError(path.string() + ": " + problem);
    // The source's name without ".txt" becomes the layout's name, so "Pyramid.txt" is written as
    // "Layouts/Pyramid.lay".
    const std::string name = path.stem().string();
    WriteOutputFile(context, std::filesystem::path("Layouts") / (name + ".lay"),
                    core::WriteLayoutText(source.cells, source.comment));
  }
}

}  // namespace mizuto::generator
