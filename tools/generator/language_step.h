// The "languages" step: the language files of content/languages/, copied into "Languages/".
#pragma once

#include "generator/generator_context.h"

namespace mizuto::generator {

void GenerateLanguages(const GeneratorContext& context);

}  // namespace mizuto::generator
