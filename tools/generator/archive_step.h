// The "archive" step: packs every interface picture, preview, skybox face, mesh and numbered
// bitmap into "quil.dat".
#pragma once

#include "generator/generator_context.h"

namespace mizuto::generator {

void GenerateArchive(const GeneratorContext& context);

}  // namespace mizuto::generator
