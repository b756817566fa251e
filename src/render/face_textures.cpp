// Face cells stretched to square textures; labels follow the romanized-tile-set rule.
#include "render/face_textures.h"

#include <cstring>

#include "ui/text.h"

namespace mizuto::render {

namespace {

// Black as on the usual light tiles; a dark tile set gets white, or its labels could not be read.
ui::Colour LabelColour(const ui::Picture& face, const ui::Rect& area) {
  long long luma = 0;
  int count = 0;
  for (int y = area.y; y < area.y + area.height && y < face.height(); ++y) {
    for (int x = area.x; x < area.x + area.width && x < face.width(); ++x) {
      const ui::Colour c = face.GetPixel(x, y);
      luma += 299 * ((c >> 16) & 0xFF) + 587 * ((c >> 8) & 0xFF) + 114 * (c & 0xFF);
      ++count;
    }
  }
  // Luma in thousandths: below 100 of 255 the face counts as dark.
  return count > 0 && luma / count < 100'000 ? ui::kWhite : ui::kBlack;
}

}  // namespace

void BlackToTransparent(ui::Picture& picture) {
  if (picture.empty()) return;
  for (int y = 0; y < picture.height(); ++y) {
    auto* row = reinterpret_cast<std::uint32_t*>(picture.data() + y * picture.stride());
    for (int x = 0; x < picture.width(); ++x) {
      row[x] = (row[x] & 0x00FFFFFFu) == 0 ? 0u : (row[x] | 0xFF000000u);
    }
  }
  picture.MarkDirty();
}

FacePictures CutFacePictures(const ui::Picture& tile_set, const FaceTextureOptions& options) {
  FacePictures out;
  out.size = options.high_resolution ? 128 : 64;
  if (tile_set.empty()) return out;
  const core::CellDimensions cell = core::CellSize(tile_set.width(), tile_set.height());
  ui::TextStyle label;
  label.family = "Comic Sans MS";
  const bool big = out.size == 128;
  label.points = options.large_numerals ? (big ? 20 : 10) : (big ? 16 : 8);
  label.bold = options.large_numerals;
  for (int face = 1; face <= core::kBlankFace; ++face) {
    const core::Cell c = core::FaceCell(face);
    ui::Picture picture(out.size, out.size);
    picture.StretchCopy(tile_set,
                        {c.column * cell.width, c.row * cell.height, cell.width, cell.height},
                        picture.Bounds());
    BlackToTransparent(picture);
    // Written after the transparency pass, so a black label stays opaque.
    if (options.romanized && face < core::kBlankFace) {
      const int x = static_cast<int>(label.points) / 3;
      const ui::Colour colour = LabelColour(picture, {x, 1, out.size / 3, out.size / 4});
      ui::DrawText(picture, x, 1, core::FaceName(face), label, colour);
    }
    out.faces[face] = std::move(picture);
  }
  out.border = ui::Picture(options.square_only ? 32 : 64, 32);
  out.border.StretchCopy(out.faces[core::kBlankFace], out.faces[core::kBlankFace].Bounds(),
                         out.border.Bounds());
  return out;
}

}  // namespace mizuto::render
