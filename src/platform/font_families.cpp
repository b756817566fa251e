// Lists font families through fontconfig.
#include "platform/font_families.h"

#include <fontconfig/fontconfig.h>

#include <algorithm>

namespace mizuto::platform {

// Lists every font through an empty pattern, asking only for its family; a font with several
// family names adds only the first. Fonts can share a family, so sorting and dropping equal
// neighbours leaves each name once. If fontconfig cannot start, the list is empty.
std::vector<std::string> InstalledFontFamilies() {
  std::vector<std::string> families;
  if (!FcInit()) return families;
  FcPattern* pattern = FcPatternCreate();
  FcObjectSet* objects = FcObjectSetBuild(FC_FAMILY, nullptr);
  FcFontSet* fonts = FcFontList(nullptr, pattern, objects);
  if (fonts) {
    for (int i = 0; i < fonts->nfont; ++i) {
      FcChar8* family = nullptr;
      if (FcPatternGetString(fonts->fonts[i], FC_FAMILY, 0, &family) == FcResultMatch) {
        families.emplace_back(reinterpret_cast<const char*>(family));
      }
    }
    FcFontSetDestroy(fonts);
  }
  FcObjectSetDestroy(objects);
  FcPatternDestroy(pattern);
  std::sort(families.begin(), families.end());
  families.erase(std::unique(families.begin(), families.end()), families.end());
  return families;
}

}  // namespace mizuto::platform
