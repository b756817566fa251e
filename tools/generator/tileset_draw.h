// Shared pieces of the tile face drawing, in face units (64 x 80).
#pragma once

#include <cairo.h>

#include <string_view>

#include "generator/tileset_style.h"

namespace mizuto::generator {

// Fills the current path in colour; on glowing styles a soft halo is laid under it first.
void FillInk(cairo_t* cr, const TileStyle& style, const Rgba& colour);
// A CJK character (or any text) in ink, centred on (cx, cy), height about `pixels`.
void InkText(cairo_t* cr, const TileStyle& style, std::string_view utf8, double cx, double cy,
             double pixels, const Rgba& colour, bool bold = false);
// A small number in a corner, for the flowers and seasons that share a match group.
void CornerNumber(cairo_t* cr, const TileStyle& style, int number, const Rgba& colour);

void DrawDots(cairo_t* cr, const TileStyle& style, int rank);
void DrawBamboo(cairo_t* cr, const TileStyle& style, int rank);
void DrawCharacters(cairo_t* cr, const TileStyle& style, int rank);
// 0 north, 1 south, 2 east, 3 west.
void DrawWind(cairo_t* cr, const TileStyle& style, int wind);
// 0 red, 1 green, 2 white.
void DrawDragon(cairo_t* cr, const TileStyle& style, int dragon);
// 0 bamboo, 1 plum, 2 chrysanthemum, 3 orchid.
void DrawFlower(cairo_t* cr, const TileStyle& style, int flower);
// 0 winter, 1 spring, 2 summer, 3 autumn.
void DrawSeason(cairo_t* cr, const TileStyle& style, int season);

}  // namespace mizuto::generator
