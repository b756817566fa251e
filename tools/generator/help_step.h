// The "help" step: the rich-text help pages, English in content/help/ and the translated ones
// in its language folders (fr/, de/, ...), checked and copied side by side into "Help/".
#pragma once

#include <string>
#include <string_view>

#include "generator/generator_context.h"
#include "ui/dialog_help.h"

namespace mizuto::generator {

// The pages the help window's tabs show, in tab order: the viewer's own list.
using ui::kHelpPages;

// Why a page cannot ship ("" when it can): it must be one balanced RTF group, plain ASCII
// (other characters as \'xx escapes, so no code page guesses are made), and read by the
// viewer's reader without damage.
std::string HelpPageProblem(std::string_view text);

// Raises GenerationError, before writing anything, for a missing or unfit page, two pages of
// one name, or a language file that maps a page to a file that is not shipped.
void GenerateHelp(const GeneratorContext& context);

}  // namespace mizuto::generator
