// The level of detail of the rounded tile models: no more slices than the tile's size on screen
// can show. The rounded edge is an eighth of the tile wide; a slice across it narrower than a
// pixel and a half changes no pixel a player can see, and costs the rasterizer as much as any.
#pragma once

#include <glm/mat4x4.hpp>

#include "render/picking.h"

namespace mizuto::render {

// The model resolution to draw for tiles `tile_pixels` wide when `chosen` was asked for: the
// smallest resolution of the same shape whose slices are still under a pixel and a half, never
// more than chosen. Shapes differ below 15 (their corners are cut more), so 15 is the least a
// finer choice comes down to.
int DetailedResolution(int chosen, float tile_pixels);

// How wide a tile one scene unit across looks at the middle of the game area.
float TilePixels(const glm::mat4& world_view_projection, const Viewport& area);

}  // namespace mizuto::render
