// The "icons" step: the program's icon for the desktop, in the sizes of the hicolor theme, as
// "Icons/hicolor/NxN/apps/com.hoshin.Mizuto.png".
#pragma once

#include <array>
#include <filesystem>
#include <string>

#include "generator/generator_context.h"
#include "ui/picture.h"

namespace mizuto::generator {

// The desktop finds the icon by this name, the application's identifier.
inline constexpr char kIconName[] = "com.hoshin.Mizuto";
inline constexpr std::array<int, 7> kIconSizes = {16, 24, 32, 48, 64, 128, 256};

// Path of the icon of one size, relative to the program folder.
std::filesystem::path IconPath(int size);

// A stack of tiles with a red character on the top one, size pixels square on transparency.
// Each size is drawn on its own pixel grid so that small icons stay sharp.
ui::Picture DrawIcon(int size);

// The picture as PNG bytes (the icon format desktops read).
std::string PngBytes(const ui::Picture& picture);

void GenerateIcons(const GeneratorContext& context);

}  // namespace mizuto::generator
