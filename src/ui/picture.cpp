// Picture storage, pixel access and the simple shapes: rectangles, frames and lines.
#include "ui/picture.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <utility>

#include "ui/pixel.h"

namespace mizuto::ui {

// When there is no overlap, the result keeps the left and top of the would-be overlap with zero
// size. For {0,0,10,10} and {20,5,5,5}, the result is {20,5,0,0}.
Rect Intersect(const Rect& a, const Rect& b) {
  const int left = std::max(a.x, b.x);
  const int top = std::max(a.y, b.y);
  const int right = std::min(a.x + a.width, b.x + b.width);
  const int bottom = std::min(a.y + a.height, b.y + b.height);
  if (right <= left || bottom <= top) return {left, top, 0, 0};
  return {left, top, right - left, bottom - top};
}

// An empty rectangle adds nothing wherever it lies, so its position cannot stretch the union.
Rect Union(const Rect& a, const Rect& b) {
  if (a.Empty()) return b;
  if (b.Empty()) return a;
  const int left = std::min(a.x, b.x);
  const int top = std::min(a.y, b.y);
  const int right = std::max(a.x + a.width, b.x + b.width);
  const int bottom = std::max(a.y + a.height, b.y + b.height);
  return {left, top, right - left, bottom - top};
}

// The product is taken in 64 bits, so width times height cannot overflow. Each side may be allowed
// while the area is not: 16384 x 16384 is 2^28 pixels, above the 2^26 limit.
bool PictureSizeAllowed(std::int64_t width, std::int64_t height) {
  return width > 0 && height > 0 && width <= kMaxPictureSide && height <= kMaxPictureSide &&
         width * height <= kMaxPicturePixels;
}

Picture::Picture(int width, int height) : Picture(width, height, 1) {}

// A bad scale quietly becomes 1. Every early return leaves the default members, so a failed
// picture is empty with a zero size.
Picture::Picture(int width, int height, double scale) {
  if (!std::isfinite(scale) || scale < 1 || scale > kMaxPictureScale) scale = 1;
  if (width <= 0 || height <= 0) return;
  // The pixel size is rounded to the nearest whole pixel: 10 units at 1.5 give 15 pixels, and 3
  // units at 1.25 give 4.
  const std::int64_t pixel_width = std::llround(width * scale);
  const std::int64_t pixel_height = std::llround(height * scale);
  if (!PictureSizeAllowed(pixel_width, pixel_height)) return;
  cairo_surface_t* surface = cairo_image_surface_create(
      CAIRO_FORMAT_ARGB32, static_cast<int>(pixel_width), static_cast<int>(pixel_height));
  if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) {
    cairo_surface_destroy(surface);
    return;
  }
  // Cairo and Pango then draw in units on every context made for this surface.
  if (scale != 1) cairo_surface_set_device_scale(surface, scale, scale);
  // Fields are set only after the surface is valid, so no half-built picture exists.
  surface_.reset(surface);
  width_ = width;
  height_ = height;
  scale_ = scale;
  pixel_width_ = static_cast<int>(pixel_width);
  pixel_height_ = static_cast<int>(pixel_height);
  // Cairo's stride may exceed 4 bytes times the pixel width. Every row address uses stride_, not
  // the width.
  stride_ = cairo_image_surface_get_stride(surface);
}

// Makes a surface of the same size and scale, then copies the raw bytes, row padding included. A
// copy of an empty picture stays empty.
Picture::Picture(const Picture& other) : Picture(other.width_, other.height_, other.scale_) {
  if (!empty()) {
    std::memcpy(data(), other.data(), static_cast<std::size_t>(stride_) * pixel_height_);
  }
  MarkDirty();
}

Picture& Picture::operator=(const Picture& other) {
  if (this != &other) *this = Picture(other);
  return *this;
}

Picture::Picture(Picture&& other) noexcept
    : surface_(std::move(other.surface_)),
      width_(std::exchange(other.width_, 0)),
      height_(std::exchange(other.height_, 0)),
      scale_(std::exchange(other.scale_, 1)),
      pixel_width_(std::exchange(other.pixel_width_, 0)),
      pixel_height_(std::exchange(other.pixel_height_, 0)),
      stride_(std::exchange(other.stride_, 0)) {}

Picture& Picture::operator=(Picture&& other) noexcept {
  surface_ = std::move(other.surface_);
  width_ = std::exchange(other.width_, 0);
  height_ = std::exchange(other.height_, 0);
  scale_ = std::exchange(other.scale_, 1);
  pixel_width_ = std::exchange(other.pixel_width_, 0);
  pixel_height_ = std::exchange(other.pixel_height_, 0);
  stride_ = std::exchange(other.stride_, 0);
  return *this;
}

// Rounds each edge on its own. At scale 1.5, unit 1 covers pixels 2 to 3 and unit 2 covers pixels
// 3 to 5, so neighbouring units never overlap or leave a gap.
Rect Picture::PixelRect(const Rect& units) const {
  if (scale_ == 1) return units;
  const auto pixel = [this](int unit) { return static_cast<int>(std::lround(unit * scale_)); };
  const int left = pixel(units.x);
  const int top = pixel(units.y);
  return {left, top, pixel(units.x + units.width) - left, pixel(units.y + units.height) - top};
}

// Flushes first so that pending Cairo drawing is in memory before the raw bytes are read or
// written.
std::uint8_t* Picture::data() {
  if (!surface_) return nullptr;
  cairo_surface_flush(surface_.get());
  return cairo_image_surface_get_data(surface_.get());
}

const std::uint8_t* Picture::data() const {
  if (!surface_) return nullptr;
  cairo_surface_flush(surface_.get());
  return cairo_image_surface_get_data(surface_.get());
}

void Picture::MarkDirty() {
  if (surface_) cairo_surface_mark_dirty(surface_.get());
}

Colour Picture::GetPixel(int x, int y) const {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return 0;
  // The first pixel of the unit.
  const Rect p = PixelRect({x, y, 1, 1});
  // The clamps keep a unit whose first pixel rounds to the edge inside the pixel area.
  return Unpremultiply(Row(std::min(p.y, pixel_height_ - 1))[std::min(p.x, pixel_width_ - 1)]);
}

void Picture::SetPixel(int x, int y, Colour colour) {
  FillRect({x, y, 1, 1}, colour);
}

void Picture::FillRect(const Rect& rect, Colour colour) {
  // Clips in units against the bounds, converts to pixels, then clips to the pixel area. The
  // colour is premultiplied once and overwrites the pixels without blending.
  const Rect r =
      Intersect(PixelRect(Intersect(rect, Bounds())), {0, 0, pixel_width_, pixel_height_});
  if (r.Empty()) return;
  const std::uint32_t word = Premultiply(colour);
  for (int y = r.y; y < r.y + r.height; ++y) std::fill_n(Row(y) + r.x, r.width, word);
  MarkDirty();
}

void Picture::FrameRect(const Rect& rect, Colour colour) {
  Frame3D(rect, colour, colour);
}

// The bottom and right edges are drawn last, so the top-right and bottom-left corners take
// bottom_right. A rect one unit wide ends fully in bottom_right.
void Picture::Frame3D(const Rect& rect, Colour top_left, Colour bottom_right) {
  if (rect.Empty()) return;
  FillRect({rect.x, rect.y, rect.width, 1}, top_left);
  FillRect({rect.x, rect.y, 1, rect.height}, top_left);
  FillRect({rect.x, rect.y + rect.height - 1, rect.width, 1}, bottom_right);
  FillRect({rect.x + rect.width - 1, rect.y, 1, rect.height}, bottom_right);
}

void Picture::Line(int x0, int y0, int x1, int y1, Colour colour) {
  // Far-off ends would only make the loop below walk through millions of invisible pixels.
  constexpr int kReach = 4 * kMaxPictureSide;
  // All four ends are checked before anything is drawn, including on an empty picture.
  for (int v : {x0, y0, x1, y1}) {
    if (v < -kReach || v > kReach) return;
  }
  if (empty()) return;
  const std::uint32_t word = Premultiply(colour);
  // Bresenham; plotting is clipped per pixel, which is plenty for the short lines of the bars.
  // A larger scale plots whole units.
  const int dx = std::abs(x1 - x0);
  const int dy = -std::abs(y1 - y0);
  const int sx = x0 < x1 ? 1 : -1;
  const int sy = y0 < y1 ? 1 : -1;
  // Standard Bresenham with dy negative. For (0,0) to (3,1), error starts at 2 and the points
  // plotted are (0,0), (1,0), (2,1) and (3,1).
  int error = dx + dy;
  // The pixel data is fetched once, with its flush, before the loop. The writes below bypass Cairo
  // until MarkDirty at the end.
  std::uint8_t* pixels = data();
  for (;;) {
    // At another scale each point goes through FillRect, which clips the unit and marks the
    // surface dirty itself.
    if (scale_ != 1) {
      FillRect({x0, y0, 1, 1}, colour);
    } else if (x0 >= 0 && y0 >= 0 && x0 < width_ && y0 < height_) {
      reinterpret_cast<std::uint32_t*>(pixels + y0 * stride_)[x0] = word;
    }
    if (x0 == x1 && y0 == y1) break;
    const int twice = 2 * error;
    if (twice >= dy) {
      error += dy;
      x0 += sx;
    }
    if (twice <= dx) {
      error += dx;
      y0 += sy;
    }
  }
  MarkDirty();
}

}  // namespace mizuto::ui
