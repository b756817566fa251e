// The "small" step: strips of small tiles for Clicks, Slider, Hashira and Kumika in "Small/".
#pragma once

#include "generator/generator_context.h"
#include "ui/picture.h"

namespace mizuto::generator {

// "Gems": seven gems and a rainbow joker, 8 x 32 x 32.
ui::Picture DrawGemStrip();
// "Marbles": seven glass marbles without a joker, 7 x 32 x 32.
ui::Picture DrawMarbleStrip();

void GenerateSmallSets(const GeneratorContext& context);

}  // namespace mizuto::generator
