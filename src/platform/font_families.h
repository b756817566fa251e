// The font families installed on the system, as the font choice lists them.
#pragma once

#include <string>
#include <vector>

namespace mizuto::platform {

// Family names known to fontconfig, sorted and without duplicates.
std::vector<std::string> InstalledFontFamilies();

}  // namespace mizuto::platform
