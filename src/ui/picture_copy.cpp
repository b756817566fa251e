// Copying between pictures: plain, with a transparent colour key, blended, stretched and by
// raster operation, between pictures of one scale or of two.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "ui/interface_scale.h"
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

// Premultiplied source over destination, as Cairo's OVER.
std::uint32_t Over(std::uint32_t source, std::uint32_t destination) {
  const std::uint32_t keep = 255 - (source >> 24);
  if (keep == 0) return source;
  std::uint32_t out = 0;
  for (int shift = 0; shift < 32; shift += 8) {
    const std::uint32_t d = (destination >> shift) & 0xFF;
    const std::uint32_t s = (source >> shift) & 0xFF;
    out |= std::min<std::uint32_t>(255, s + (d * keep + 127) / 255) << shift;
  }
  return out;
}

// The source pixel each target pixel of `to` takes by nearest pixel, along one axis: the
// target pixel's unit, as its rounded edges give it, then the place inside that unit.
std::vector<int> NearestPixels(int to_first, int count, double target_scale, int units_offset,
                               double source_scale, int source_first, int source_count) {
  std::vector<int> map(static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i) {
    // The unit whose rounded edges hold the pixel, and where the pixel's centre lies in it.
    const int unit = UnitOfPixel(to_first + i, target_scale);
    const double inside = (to_first + i + 0.5) / target_scale - unit;
    const double at = (unit - units_offset + std::clamp(inside, 0.0, 1.0 - 1e-9)) * source_scale;
    map[static_cast<std::size_t>(i)] =
        std::clamp(static_cast<int>(std::floor(at)), source_first, source_first + source_count - 1);
  }
  return map;
}

// ForEachRow between two scales: the source is redrawn onto exactly the pixels it covers.
// By nearest pixel each target pixel takes the source pixel of its own unit; smoothly (not for
// whole ratios, which keep icons crisp) Cairo scales it.
template <typename RowOp>
void ForEachRescaledRow(Picture& target, const Picture& source, const Rect& src, int x, int y,
                        bool smooth, RowOp op) {
  const Rect to = target.PixelRect({x, y, src.width, src.height});
  const double ratio = target.scale() / source.scale();
  std::vector<std::uint32_t> line(static_cast<std::size_t>(to.width));
  std::uint8_t* out = target.data();
  if (smooth && ratio != std::floor(ratio)) {
    Picture redrawn(to.width, to.height);
    redrawn.StretchCopy(source, src, redrawn.Bounds(), true);
    if (redrawn.empty()) return;
    const std::uint8_t* in = redrawn.data();
    for (int row = 0; row < to.height; ++row) {
      op(reinterpret_cast<std::uint32_t*>(out + (to.y + row) * target.stride()) + to.x,
         reinterpret_cast<const std::uint32_t*>(in + row * redrawn.stride()), to.width);
    }
  } else {
    const Rect from = source.PixelRect(src);
    const std::vector<int> columns = NearestPixels(to.x, to.width, target.scale(), x - src.x,
                                                   source.scale(), from.x, from.width);
    const std::vector<int> rows = NearestPixels(to.y, to.height, target.scale(), y - src.y,
                                                source.scale(), from.y, from.height);
    const std::uint8_t* in = source.data();
    for (int row = 0; row < to.height; ++row) {
      const auto* src_row = reinterpret_cast<const std::uint32_t*>(
          in + rows[static_cast<std::size_t>(row)] * source.stride());
      for (int i = 0; i < to.width; ++i) {
        line[static_cast<std::size_t>(i)] = src_row[columns[static_cast<std::size_t>(i)]];
      }
      op(reinterpret_cast<std::uint32_t*>(out + (to.y + row) * target.stride()) + to.x, line.data(),
         to.width);
    }
  }
  target.MarkDirty();
}

// Runs op(row_of_target, row_of_source, count) over the clipped area (units); a copy from a
// picture onto itself goes through a scratch copy so overlapping areas read the original
// pixels.
template <typename RowOp>
void ForEachRow(Picture& target, const Picture& source, Rect src, int x, int y, bool smooth,
                RowOp op) {
  if (&source == &target) {
    Picture scratch(src.width, src.height, source.scale());
    if (scratch.empty()) return;
    scratch.Copy(source, src, 0, 0);
    ForEachRow(target, scratch, scratch.Bounds(), x, y, smooth, op);
    return;
  }
  if (source.scale() != target.scale()) {
    ForEachRescaledRow(target, source, src, x, y, smooth, op);
    return;
  }
  std::uint8_t* out = target.data();
  const std::uint8_t* in = source.data();
  if (target.scale() == 1) {
    for (int row = 0; row < src.height; ++row) {
      auto* dst_row = reinterpret_cast<std::uint32_t*>(out + (y + row) * target.stride()) + x;
      const auto* src_row =
          reinterpret_cast<const std::uint32_t*>(in + (src.y + row) * source.stride()) + src.x;
      op(dst_row, src_row, src.width);
    }
    target.MarkDirty();
    return;
  }
  // Rounded edges may give the same units a pixel more at one place than at another: the
  // source's last pixel then stands in for the missing one.
  const Rect to = Intersect(target.PixelRect({x, y, src.width, src.height}),
                            {0, 0, target.pixel_width(), target.pixel_height()});
  const Rect from =
      Intersect(source.PixelRect(src), {0, 0, source.pixel_width(), source.pixel_height()});
  if (to.Empty() || from.Empty()) return;
  std::vector<std::uint32_t> line(static_cast<std::size_t>(to.width));
  for (int row = 0; row < to.height; ++row) {
    const auto* src_row = reinterpret_cast<const std::uint32_t*>(
                              in + (from.y + std::min(row, from.height - 1)) * source.stride()) +
                          from.x;
    const int count = std::min(to.width, from.width);
    std::copy_n(src_row, count, line.begin());
    std::fill(line.begin() + count, line.end(), src_row[from.width - 1]);
    op(reinterpret_cast<std::uint32_t*>(out + (to.y + row) * target.stride()) + to.x, line.data(),
       to.width);
  }
  target.MarkDirty();
}

}  // namespace

void Picture::Copy(const Picture& source, const Rect& src_rect, int x, int y) {
  Rect src = src_rect;
  if (!ClipCopy(source, src, x, y)) return;
  ForEachRow(*this, source, src, x, y, true,
             [](std::uint32_t* dst, const std::uint32_t* in, int n) {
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
  ForEachRow(*this, source, src, x, y, false,
             [key_word](std::uint32_t* dst, const std::uint32_t* in, int n) {
               for (int i = 0; i < n; ++i) {
                 if (in[i] != key_word) dst[i] = in[i];
               }
             });
}

void Picture::Raster(const Picture& source, const Rect& src_rect, int x, int y, RasterOp op) {
  Rect src = src_rect;
  if (!ClipCopy(source, src, x, y)) return;
  ForEachRow(*this, source, src, x, y, false,
             [op](std::uint32_t* dst, const std::uint32_t* in, int n) {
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
  if (scale_ != 1 || source.scale() != 1) {
    // Pixel by pixel: units that fall on half pixels would make Cairo resample the source.
    ForEachRow(*this, source, src, x, y, true,
               [](std::uint32_t* dst, const std::uint32_t* in, int n) {
                 for (int i = 0; i < n; ++i) dst[i] = Over(in[i], dst[i]);
               });
    return;
  }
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
    Picture scratch(src.width, src.height, source.scale());
    scratch.Copy(source, src, 0, 0);
    StretchCopy(scratch, scratch.Bounds(), dst_rect, smooth);
    return;
  }
  cairo_t* cr = cairo_create(surface());
  // In this picture's pixels, so that the edges fall on whole pixels at any scale; the
  // source's whole surface (its units, as Cairo measures them) fills the rectangle.
  cairo_scale(cr, 1 / scale_, 1 / scale_);
  const Rect to = PixelRect(dst_rect);
  cairo_rectangle(cr, to.x, to.y, to.width, to.height);
  cairo_clip(cr);
  cairo_translate(cr, to.x, to.y);
  cairo_scale(cr, to.width * source.scale() / source.pixel_width(),
              to.height * source.scale() / source.pixel_height());
  cairo_set_source_surface(cr, source.surface(), 0, 0);
  cairo_pattern_t* pattern = cairo_get_source(cr);
  // Pad keeps the edges from fading into the transparent outside of the source rectangle.
  cairo_pattern_set_extend(pattern, CAIRO_EXTEND_PAD);
  cairo_pattern_set_filter(pattern, smooth ? CAIRO_FILTER_GOOD : CAIRO_FILTER_NEAREST);
  cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
  cairo_paint(cr);
  cairo_destroy(cr);
}

}  // namespace mizuto::ui
