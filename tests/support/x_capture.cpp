/*
 * Photographs a viewable window by fetching its whole area as a Z-format image and turning it into
 * a picture of opaque 32-bit pixels, with alpha in the top byte over red, green and blue. An image
 * already in that layout and byte order is copied row by row. Any other image goes pixel by pixel
 * through XGetPixel and the colour masks, each channel scaled to 8 bits. No display, a hidden
 * window, an X error or no image all give an empty picture.
 */
#include "support/x_capture.h"

#include <X11/Xutil.h>
#include <cairo.h>

#include <bit>
#include <cstdint>

namespace mizuto::testing {

namespace {

// One 8-bit channel out of a pixel value by the visual's mask.
std::uint32_t Channel(unsigned long pixel, unsigned long mask) {
  // A zero mask would make the shift the full word width and the divisor zero.
  if (mask == 0) return 0;
  const int shift = std::countr_zero(mask);
  const unsigned long top = mask >> shift;
  // Scales the field to 0–255: mask 0xF800 gives shift 11 and top 31, so a full field gives 255
  // and a field of 15 gives 123.
  return static_cast<std::uint32_t>(((pixel & mask) >> shift) * 255 / top);
}

// The usual 24-bit visual stores pixels as the picture does, bar the alpha byte.
bool StoredAsPicture(const XImage* image) {
  return image->bits_per_pixel == 32 && image->red_mask == 0xFF0000 &&
         image->green_mask == 0xFF00 && image->blue_mask == 0xFF &&
         (image->byte_order == LSBFirst) == (std::endian::native == std::endian::little);
}

ui::Picture PictureFromImage(XImage* image) {
  ui::Picture picture(image->width, image->height);
  if (picture.empty()) return picture;
  const bool direct = StoredAsPicture(image);
  for (int y = 0; y < image->height; ++y) {
    auto* row = reinterpret_cast<std::uint32_t*>(picture.data() + y * picture.stride());
    if (direct) {
      const auto* source =
          reinterpret_cast<const std::uint32_t*>(image->data + y * image->bytes_per_line);
      for (int x = 0; x < image->width; ++x) row[x] = source[x] | 0xFF000000u;
      continue;
    }
    for (int x = 0; x < image->width; ++x) {
      const unsigned long pixel = XGetPixel(image, x, y);
      row[x] = 0xFF000000u | Channel(pixel, image->red_mask) << 16 |
               Channel(pixel, image->green_mask) << 8 | Channel(pixel, image->blue_mask);
    }
  }
  picture.MarkDirty();
  return picture;
}

}  // namespace

ui::Picture CaptureWindow(WindowId window) {
  Display* display = TestDisplay();
  if (!display) return {};
  XErrorTrap trap(display);
  XWindowAttributes attributes{};
  if (!XGetWindowAttributes(display, window, &attributes) || attributes.map_state != IsViewable) {
    return {};
  }
  XImage* image = XGetImage(display, window, 0, 0, static_cast<unsigned>(attributes.width),
                            static_cast<unsigned>(attributes.height), AllPlanes, ZPixmap);
  // Failed syncs, so an error from a window that vanished before the grab shows up here.
  if (trap.Failed() || !image) {
    if (image) XDestroyImage(image);
    return {};
  }
  // Copies the visual's masks when the image carries none, since Channel reads these.
  if (image->red_mask == 0) {
    image->red_mask = attributes.visual->red_mask;
    image->green_mask = attributes.visual->green_mask;
    image->blue_mask = attributes.visual->blue_mask;
  }
  ui::Picture picture = PictureFromImage(image);
  XDestroyImage(image);
  return picture;
}

bool SavePicture(const ui::Picture& picture, const std::filesystem::path& path) {
  return !picture.empty() &&
         cairo_surface_write_to_png(picture.surface(), path.c_str()) == CAIRO_STATUS_SUCCESS;
}

}  // namespace mizuto::testing
