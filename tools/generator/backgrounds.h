// The "backgrounds" step: procedural scenes behind the board, in "Backgrounds/".
#pragma once

#include "generator/generator_context.h"
#include "ui/picture.h"

namespace mizuto::generator {

inline constexpr int kBackgroundWidth = 1024;
inline constexpr int kBackgroundHeight = 768;

// A dusk garden: hills, a pond and a blossoming tree. Also the splash backdrop.
ui::Picture DrawGarden(int width = kBackgroundWidth, int height = kBackgroundHeight);
ui::Picture DrawNightSky(int width = kBackgroundWidth, int height = kBackgroundHeight);
ui::Picture DrawSea(int width = kBackgroundWidth, int height = kBackgroundHeight);
ui::Picture DrawSilk(int width = kBackgroundWidth, int height = kBackgroundHeight);
ui::Picture DrawBambooGrove(int width = kBackgroundWidth, int height = kBackgroundHeight);

void GenerateBackgrounds(const GeneratorContext& context);

}  // namespace mizuto::generator
