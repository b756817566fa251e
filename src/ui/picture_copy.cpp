// Copying between pictures: plain, with a transparent colour key, blended, stretched and by
// raster operation.
#include <cstring>

#include "ui/picture.h"

namespace mizuto::ui {

bool Picture::ClipCopy(const Picture& source, Rect& src, int& x, int& y) const {
  if (empty() || source.empty()) return false;
  // Clip to the source first, moving the destination along with it.
  const Rect in_source = Intersect(src, source.Bounds());
  x += in_source.x - src.x;
  y += in_source.y - src.y;
  src = in_source;
  if (src.Empty()) return false;
  const Rect in_target = Intersect({x, y, src.width, src.height}, Bounds());
  if (in_target.Empty()) return false;
  src = {src.x + in_target.x - x, src.y + in_target.y - y, in_target.width, in_target.height};
  x = in_target.x;
  y = in_target.y;
  return true;
}

namespace {

// Runs op(row_of_target, row_of_source, count) over the clipped area; a copy from a picture
// onto itself goes through a scratch copy so overlapping areas read the original pixels.
template <typename RowOp>
void ForEachRow(Picture& target, const Picture& source, Rect src, int x, int y, RowOp op) {
  if (&source == &target) {
    Picture scratch(src.width, src.height);
    if (scratch.empty()) return;
    scratch.Copy(source, src, 0, 0);
    ForEachRow(target, scratch, scratch.Bounds(), x, y, op);
    return;
  }
  std::uint8_t* out = target.data();
  const std::uint8_t* in = source.data();
  for (int row = 0; row < src.height; ++row) {
    auto* dst_row = reinterpret_cast<std::uint32_t*>(out + (y + row) * target.stride()) + x;
    const auto* src_row =
        reinterpret_cast<const std::uint32_t*>(in + (src.y + row) * source.stride()) + src.x;
    op(dst_row, src_row, src.width);
  }
  target.MarkDirty();
}

}  // namespace

void Picture::Copy(const Picture& source, const Rect& src_rect, int x, int y) {
  Rect src = src_rect;
  if (!ClipCopy(source, src, x, y)) return;
  ForEachRow(*this, source, src, x, y, [](std::uint32_t* dst, const std::uint32_t* in, int n) {
    std::memcpy(dst, in, static_cast<std::size_t>(n) * 4);
  });
}

void Picture::CopyTransparent(const Picture& source, const Rect& src_rect, int x, int y,
                              Colour key) {
  Rect src = src_rect;
  if (!ClipCopy(source, src, x, y)) return;
  // Keyed pictures are opaque bitmaps, so the key is compared with the stored words directly;
  // a partly transparent pixel never equals an opaque key.
  const std::uint32_t key_word = key | 0xFF000000u;
  ForEachRow(*this, source, src, x, y,
             [key_word](std::uint32_t* dst, const std::uint32_t* in, int n) {
               for (int i = 0; i < n; ++i) {
                 if (in[i] != key_word) dst[i] = in[i];
               }
             });
}

void Picture::Raster(const Picture& source, const Rect& src_rect, int x, int y, RasterOp op) {
  Rect src = src_rect;
  if (!ClipCopy(source, src, x, y)) return;
  ForEachRow(*this, source, src, x, y, [op](std::uint32_t* dst, const std::uint32_t* in, int n) {
    for (int i = 0; i < n; ++i) {
      std::uint32_t value = in[i];
      if (op == RasterOp::kAnd) value &= dst[i];
      if (op == RasterOp::kOr) value |= dst[i];
      dst[i] = value | 0xFF000000u;
    }
  });
}

void Picture::Blend(const Picture& source, const Rect& src_rect, int x, int y) {
  Rect src = src_rect;
  if (!ClipCopy(source, src, x, y)) return;
  if (&source == this) {
    Picture scratch(src.width, src.height);
    scratch.Copy(source, src, 0, 0);
    Blend(scratch, scratch.Bounds(), x, y);
    return;
  }
  cairo_t* cr = cairo_create(surface());
  cairo_rectangle(cr, x, y, src.width, src.height);
  cairo_clip(cr);
  cairo_set_source_surface(cr, source.surface(), x - src.x, y - src.y);
  cairo_paint(cr);
  cairo_destroy(cr);
}

void Picture::StretchCopy(const Picture& source, const Rect& src_rect, const Rect& dst_rect,
                          bool smooth) {
  const Rect src = Intersect(src_rect, source.Bounds());
  if (empty() || source.empty() || src.Empty() || dst_rect.Empty() || src != src_rect) {
    // A source rectangle reaching outside the source has no sensible scale; draw nothing.
    return;
  }
  if (&source == this || src != source.Bounds()) {
    // Scaling from a picture of its own keeps the filter from reaching pixels outside src.
    Picture scratch(src.width, src.height);
    scratch.Copy(source, src, 0, 0);
    StretchCopy(scratch, scratch.Bounds(), dst_rect, smooth);
    return;
  }
  cairo_t* cr = cairo_create(surface());
  cairo_rectangle(cr, dst_rect.x, dst_rect.y, dst_rect.width, dst_rect.height);
  cairo_clip(cr);
  cairo_translate(cr, dst_rect.x, dst_rect.y);
  cairo_scale(cr, static_cast<double>(dst_rect.width) / src.width,
              static_cast<double>(dst_rect.height) / src.height);
  cairo_set_source_surface(cr, source.surface(), -src.x, -src.y);
  cairo_pattern_t* pattern = cairo_get_source(cr);
  // Pad keeps the edges from fading into the transparent outside of the source rectangle.
  cairo_pattern_set_extend(pattern, CAIRO_EXTEND_PAD);
  cairo_pattern_set_filter(pattern, smooth ? CAIRO_FILTER_GOOD : CAIRO_FILTER_NEAREST);
  cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
  cairo_paint(cr);
  cairo_destroy(cr);
}

}  // namespace mizuto::ui
