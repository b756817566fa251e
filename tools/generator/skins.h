// The "skins" step: seamless window skins for bars, panels and windows, in "Skins/".
#pragma once

#include "generator/generator_context.h"
#include "ui/picture.h"

namespace mizuto::generator {

// Skins repeat across every bar, so each is a tile of this size that wraps without a seam.
inline constexpr int kSkinSize = 128;

ui::Picture DrawBubblesSkin();
ui::Picture DrawWoodSkin();
ui::Picture DrawMarbleSkin();
ui::Picture DrawSilkSkin();

void GenerateSkins(const GeneratorContext& context);

}  // namespace mizuto::generator
