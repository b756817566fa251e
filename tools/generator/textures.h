// The "textures" step: the pictures the 3D scene loads at start, in "Textures/".
//
// Marble.jpg and Ivory.jpg (tile borders), Digits.bmp (ten 32 x 32 digits), Pointer1.bmp to
// Pointer3.bmp (arrow, hand, grabbing hand), Particle.bmp, Platform.jpg, Logo.bmp,
// Environment.jpg and Bump.jpg. Pictures drawn over the scene use pure black as transparent;
// the pointers also keep every pixel whose channels are all 0 or 255 transparent, so their
// colours avoid those values.
#pragma once

#include "generator/generator_context.h"
#include "ui/picture.h"

namespace mizuto::generator {

ui::Picture DrawMarbleBorder();
ui::Picture DrawIvoryBorder();
ui::Picture DrawDigits();
// 0 arrow, 1 open hand, 2 grabbing hand.
ui::Picture DrawPointer(int shape);
ui::Picture DrawParticle();
ui::Picture DrawPlatform();
// The program logo on black, size pixels square.
ui::Picture DrawLogo(int size);
ui::Picture DrawEnvironment();
ui::Picture DrawBump();

void GenerateTextures(const GeneratorContext& context);

}  // namespace mizuto::generator
