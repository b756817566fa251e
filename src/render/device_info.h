// What the OpenGL driver is, for the rules that differ on a software rasterizer.
#pragma once

#include <string_view>

namespace mizuto::render {

// Whether a GL_RENDERER string names a software rasterizer (Mesa's llvmpipe or softpipe, ...).
bool IsSoftwareRendererName(std::string_view renderer);
// The same for the current context; needs one.
bool CurrentContextIsSoftware();

}  // namespace mizuto::render
