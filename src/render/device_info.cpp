// Driver identification.
#include "render/device_info.h"

#include <epoxy/gl.h>

namespace mizuto::render {

// The match is by substring and case-sensitive, so a renderer string with extra text around a
// known name still counts.
bool IsSoftwareRendererName(std::string_view renderer) {
  for (std::string_view name : {"llvmpipe", "softpipe", "Software Rasterizer", "swrast"}) {
    if (renderer.find(name) != std::string_view::npos) return true;
  }
  return false;
}

// A null GL_RENDERER string yields false instead of being searched.
bool CurrentContextIsSoftware() {
  const auto* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
  return name != nullptr && IsSoftwareRendererName(name);
}

}  // namespace mizuto::render
