// The "help" step: the seven rich-text help pages of content/help/, copied into "Help/".
#include "generator/help_step.h"

#include <string>

#include "platform/atomic_file.h"

namespace mizuto::generator {

void GenerateHelp(const GeneratorContext& context) {
  for (std::string_view page : kHelpPages) {
    const std::string name = std::string(page) + ".rtf";
    const std::filesystem::path source = context.content / "help" / name;
    std::string text;
    if (!platform::ReadWholeFile(source, text))
      throw GenerationError("cannot read " + source.string());
    // Each page must be one RTF group; a stray brace would show the reader raw control words.
    int depth = 0;
    for (size_t i = 0; i < text.size() && depth >= 0; ++i) {
      if (text[i] == '\\')
        ++i;  // an escaped brace or backslash is text
      else if (text[i] == '{')
        ++depth;
      else if (text[i] == '}')
        --depth;
    }
    if (!text.starts_with("{\\rtf1") || depth != 0) {
      throw GenerationError(source.string() + " is not a balanced RTF document");
    }
    WriteOutputFile(context, std::filesystem::path("Help") / name, text);
  }
}

}  // namespace mizuto::generator
