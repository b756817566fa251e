// One 32-bit ARGB picture over a Cairo image surface, with the drawing the interface layers use.
// A picture of the interface may hold more pixels than units (its scale): it is drawn in units
// and comes out sharp on a screen that shows the interface larger.
#pragma once

#include <cairo.h>

#include <cstdint>
#include <memory>

namespace mizuto::ui {

// 0xAARRGGBB, not premultiplied.
using Colour = std::uint32_t;

inline constexpr Colour kBlack = 0xFF000000;
inline constexpr Colour kWhite = 0xFFFFFFFF;

// Builds an opaque colour from 8-bit channels, like the RGB(r, g, b) of the interface code.
constexpr Colour Rgb(int r, int g, int b) {
  return 0xFF000000u | (static_cast<Colour>(r & 0xFF) << 16) |
         (static_cast<Colour>(g & 0xFF) << 8) | static_cast<Colour>(b & 0xFF);
}

struct Rect {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
  bool Empty() const { return width <= 0 || height <= 0; }
  friend bool operator==(const Rect&, const Rect&) = default;
};

// Rectangle common to a and b; empty (zero size) when they do not overlap.
Rect Intersect(const Rect& a, const Rect& b);
// The smallest rectangle holding both; an empty one adds nothing.
Rect Union(const Rect& a, const Rect& b);

// Pixel raster operations between two opaque pictures, as the old bitmap code combined them.
enum class RasterOp { kCopy, kAnd, kOr };

// Largest picture we agree to hold: a side of 16384 pixels and 64 Mi pixels in all, so that a
// corrupt header can never ask for gigabytes.
inline constexpr int kMaxPictureSide = 16384;
inline constexpr std::int64_t kMaxPicturePixels = std::int64_t{1} << 26;

bool PictureSizeAllowed(std::int64_t width, std::int64_t height);

// The largest scale of a picture: four times the pixels each way.
inline constexpr double kMaxPictureScale = 4;

class Picture {
 public:
  // An empty picture (0 x 0).
  Picture() = default;
  // A transparent black picture; empty when the size is zero, negative or above the limits.
  Picture(int width, int height);
  // The same measured in units of `scale` pixels each way (1 to kMaxPictureScale; another
  // value counts as 1). Every drawing below takes units; Cairo and Pango drawing on surface()
  // does too, at the full resolution.
  Picture(int width, int height, double scale);
  Picture(const Picture& other);
  Picture& operator=(const Picture& other);
  // A moved-from picture is empty.
  Picture(Picture&& other) noexcept;
  Picture& operator=(Picture&& other) noexcept;
  ~Picture() = default;

  // Size in units.
  int width() const { return width_; }
  int height() const { return height_; }
  bool empty() const { return surface_ == nullptr; }
  Rect Bounds() const { return {0, 0, width_, height_}; }
  // Pixels to the unit each way, and the size in pixels (units times scale, rounded).
  double scale() const { return scale_; }
  int pixel_width() const { return pixel_width_; }
  int pixel_height() const { return pixel_height_; }
  // The pixels a rectangle of units covers. Edges are rounded on their own, so rectangles
  // side by side in units stay side by side in pixels.
  Rect PixelRect(const Rect& units) const;

  // Raw premultiplied pixels, pixel_width() x pixel_height() of them, one 32-bit word per pixel
  // in native order (bytes B, G, R, A on little-endian machines, so GL_BGRA uploads it as is).
  // Call MarkDirty after writing.
  std::uint8_t* data();
  const std::uint8_t* data() const;
  int stride() const { return stride_; }
  // Tells Cairo that pixels were changed through data().
  void MarkDirty();
  // The surface for Cairo/Pango drawing; null when empty.
  cairo_surface_t* surface() const { return surface_.get(); }

  // Unpremultiplied colour at (x, y); 0 outside the picture.
  Colour GetPixel(int x, int y) const;
  // Ignored outside the picture.
  void SetPixel(int x, int y, Colour colour);

  // Replaces the pixels of rect (clipped) with colour.
  void FillRect(const Rect& rect, Colour colour);
  void Clear(Colour colour) { FillRect(Bounds(), colour); }
  // One-pixel outline just inside rect.
  void FrameRect(const Rect& rect, Colour colour);
  // Raised look with light top and left edges and dark bottom and right edges; swap the two
  // colours for a pressed look.
  void Frame3D(const Rect& rect, Colour top_left, Colour bottom_right);
  // A one-pixel line from (x0, y0) to (x1, y1), both ends included, not antialiased.
  void Line(int x0, int y0, int x1, int y1, Colour colour);

  // The copies below take a source of another scale redrawn at this picture's scale (smoothly,
  // but by nearest pixel for the colour key and the raster operations).
  // Copies src_rect of source to (x, y), replacing the pixels there.
  void Copy(const Picture& source, const Rect& src_rect, int x, int y);
  void Copy(const Picture& source, int x, int y) { Copy(source, source.Bounds(), x, y); }
  // As Copy, but source pixels whose RGB equals key's RGB are left out.
  void CopyTransparent(const Picture& source, const Rect& src_rect, int x, int y, Colour key);
  // Draws src_rect of source over (x, y) by its alpha (source over).
  void Blend(const Picture& source, const Rect& src_rect, int x, int y);
  // Scales src_rect of source into dst_rect, replacing the pixels there.
  void StretchCopy(const Picture& source, const Rect& src_rect, const Rect& dst_rect,
                   bool smooth = true);
  // Combines src_rect of source into (x, y) bit by bit; the result is opaque.
  void Raster(const Picture& source, const Rect& src_rect, int x, int y, RasterOp op);

  // Subtracts (adds) amount from (to) the red, green and blue of every pixel of rect, each
  // channel clamped to 0..255; alpha stays.
  void Darken(const Rect& rect, int amount) { AdjustChannels(rect, -amount, -amount, -amount); }
  void Lighten(const Rect& rect, int amount) { AdjustChannels(rect, amount, amount, amount); }
  void AdjustChannels(const Rect& rect, int red, int green, int blue);

 private:
  struct SurfaceDeleter {
    void operator()(cairo_surface_t* surface) const { cairo_surface_destroy(surface); }
  };

  // Rows of pixels.
  std::uint32_t* Row(int y) { return reinterpret_cast<std::uint32_t*>(data() + y * stride_); }
  const std::uint32_t* Row(int y) const {
    return reinterpret_cast<const std::uint32_t*>(data() + y * stride_);
  }
  // Clips a copy of src_rect of a source picture to (x, y) on this one; false when nothing is
  // left. On return src and the destination point describe the same-size visible part.
  bool ClipCopy(const Picture& source, Rect& src, int& x, int& y) const;

  std::unique_ptr<cairo_surface_t, SurfaceDeleter> surface_;
  int width_ = 0;
  int height_ = 0;
  double scale_ = 1;
  int pixel_width_ = 0;
  int pixel_height_ = 0;
  int stride_ = 0;
};

}  // namespace mizuto::ui
