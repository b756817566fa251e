// The "themes" step: the theme files of content/themes/ as the program reads them, in "Themes/".
#include "generator/theme_step.h"

#include <algorithm>
#include <vector>

#include "platform/atomic_file.h"

namespace mizuto::generator {

// Every CR is dropped and a CR is written before each LF, so LF and CR LF input both become CR LF,
// and a lone CR vanishes. For example, "a\r\nb\n" becomes "a\r\nb\r\n". The reserve allows for
// about one line per 16 characters.
std::string WithCrLf(const std::string& text) {
  std::string out;
  out.reserve(text.size() + text.size() / 16);
  for (char c : text) {
    if (c == '\r') continue;
    if (c == '\n') out += '\r';
    out += c;
  }
  return out;
}

void GenerateThemes(const GeneratorContext& context) {
  const std::filesystem::path folder = context.content / "themes";
  std::vector<std::filesystem::path> sources;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    if (entry.path().extension() == ".txt") sources.push_back(entry.path());
  }
  // Directory order is unspecified, so sorting makes the write order repeatable.
  std::sort(sources.begin(), sources.end());
  if (sources.empty()) throw GenerationError("no theme sources in " + folder.string());
  for (const auto& source : sources) {
    std::string text;
    // An unreadable source stops the whole step instead of producing a partial Themes folder.
    if (!platform::ReadWholeFile(source, text))
      throw GenerationError("cannot read " + source.string());
    // The output keeps the source's file name.
    WriteOutputFile(context, std::filesystem::path("Themes") / source.filename(), WithCrLf(text));
  }
}

}  // namespace mizuto::generator
