// Tile-set viewer: the faces cut from the tile set, the headings and OK.
#include "ui/dialog_tile_viewer.h"

#include <iterator>

#include "ui/control_button.h"
#include "ui/control_label.h"

namespace mizuto::ui {

namespace {

constexpr int kFaceSpacing = 45;

// Winds and dragons share the right-hand column with the suits' rows, hence the odd offsets.
constexpr ViewerRow kRows[] = {
    {1, 9, 33, 34},       // craks
    {10, 18, 438, 114},   // bamboos
    {19, 27, 843, 194},   // dots
    {28, 31, 1248, 274},  // flowers
    {32, 35, 1203, 274},  // seasons
    {39, 40, 1315, 34},   // winds, first pair
    {41, 42, 1405, 114},  // winds, second pair
    {36, 38, 1180, 194},  // dragons
};

struct Heading {
  const char* name;
  Rect bounds;
  const char* text;
  TextAlign alignment;
};

constexpr int kHeadingHeight = 18;

// The seasons heading ends at x = 408, right of the flowers on the same row.
constexpr Heading kHeadings[] = {
    {"CraksLabel", {10, 14, 420, kHeadingHeight}, "Craks (4 times each)", TextAlign::kLeft},
    {"BamboosLabel", {10, 92, 420, kHeadingHeight}, "Bamboos (4 times each)", TextAlign::kLeft},
    {"DotsLabel", {10, 172, 420, kHeadingHeight}, "Dots (4 times each)", TextAlign::kLeft},
    {"FlowersLabel", {10, 252, 196, kHeadingHeight}, "Flowers (once each)", TextAlign::kLeft},
    {"SeasonsLabel", {210, 252, 198, kHeadingHeight}, "Seasons (once each)", TextAlign::kRight},
    {"WindsLabel", {440, 14, 140, kHeadingHeight}, "Winds (4 times each)", TextAlign::kLeft},
    {"DragonsLabel", {440, 172, 140, kHeadingHeight}, "Dragons (4 times each)", TextAlign::kLeft},
};

}  // namespace

std::span<const ViewerRow> ViewerRows() {
  return kRows;
}

ViewerPoint ViewerFacePosition(core::TileFace face) {
  for (const ViewerRow& row : kRows) {
    if (face >= row.first && face <= row.last) return {kFaceSpacing * face - row.offset, row.y};
  }
  return {};
}

Picture TileViewerPicture(const Picture& tile_set) {
  Picture viewer(kViewerWidth, kViewerHeight);
  if (tile_set.empty()) return viewer;
  const core::CellDimensions cell = core::CellSize(tile_set.width(), tile_set.height());
  for (const ViewerRow& row : kRows) {
    for (core::TileFace face = row.first; face <= row.last; ++face) {
      const core::Cell at = core::FaceCell(face);
      const ViewerPoint to = ViewerFacePosition(face);
      viewer.StretchCopy(tile_set,
                         {at.column * cell.width, at.row * cell.height, cell.width, cell.height},
                         {to.x, to.y, kViewerFaceWidth, kViewerFaceHeight});
    }
  }
  return viewer;
}

TTileViewer::TTileViewer(const Picture& tile_set)
    : Form("TileViewer", kViewerWidth, kViewerHeight) {
  SetCaption("View Tileset");
  faces_ = &Add<TImage>("FacesImage", Rect{0, 0, kViewerWidth, kViewerHeight},
                        TileViewerPicture(tile_set));
  for (const Heading& heading : kHeadings) {
    auto& label = Add<TLabel>(heading.name, heading.bounds, heading.text);
    label.alignment = heading.alignment;
    label.colour = kWhite;
    // The winds and dragons stand in a narrow column at the right edge.
    label.shrink_to_fit = true;
    translatable.push_back("TileViewer." + std::string(heading.name) + ".Caption");
  }
  Add<TMizutoButton>("OKBtn", Rect{472, 304, 96, 28}, "OK", ModalResult::kOk, ButtonGlyph::kOk);
  translatable.push_back("TileViewer.OKBtn.Caption");
}

}  // namespace mizuto::ui
