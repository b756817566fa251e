// The "sounds" step: our two synthesized sound sets as WAV files in "Sounds/<set>/".
#pragma once

#include "generator/generator_context.h"

namespace mizuto::generator {

void GenerateSounds(const GeneratorContext& context);

}  // namespace mizuto::generator
