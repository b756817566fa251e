// The "layouts" step: every source of content/layouts becomes a ".lay" file of "Layouts/".
#pragma once

#include "generator/generator_context.h"

namespace mizuto::generator {

void GenerateLayouts(const GeneratorContext& context);

}  // namespace mizuto::generator
