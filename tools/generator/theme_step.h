// The "themes" step: the theme files of content/themes/ as the program reads them, in "Themes/".
#pragma once

#include <string>

#include "generator/generator_context.h"

namespace mizuto::generator {

// The program's text files end their lines with CR LF; sources in the repository may use LF.
std::string WithCrLf(const std::string& text);

void GenerateThemes(const GeneratorContext& context);

}  // namespace mizuto::generator
