// The "help" step: the seven rich-text help pages of content/help/, copied into "Help/".
#pragma once

#include <array>
#include <string_view>

#include "generator/generator_context.h"

namespace mizuto::generator {

// The pages the help window's tabs show, in tab order.
inline constexpr std::array<std::string_view, 7> kHelpPages = {
    "mizuto", "rules", "misc", "whatsnew", "whatsold", "menu", "trouble"};

void GenerateHelp(const GeneratorContext& context);

}  // namespace mizuto::generator
