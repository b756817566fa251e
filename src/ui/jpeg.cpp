// libjpeg glue. libjpeg reports fatal errors by calling error_exit, which must not return; we
// leave with longjmp into small functions that hold no C++ objects, so no destructor is ever
// skipped, and turn the message into an error text.
#include "ui/jpeg.h"

// jpeglib.h uses FILE without including its header.
#include <cstdio>
// clang-format off
#include <jpeglib.h>
#include <jerror.h>
// clang-format on

#include <algorithm>
#include <csetjmp>
#include <cstdlib>
#include <cstring>
#include <string>

#ifndef JCS_EXTENSIONS
#error "libjpeg-turbo's BGRA colour spaces are needed"
#endif

namespace mizuto::ui {

namespace {

struct ErrorManager {
  jpeg_error_mgr base;
  std::jmp_buf jump;
  char message[JMSG_LENGTH_MAX];
};

[[noreturn]] void ExitWithError(j_common_ptr info) {
  auto* manager = reinterpret_cast<ErrorManager*>(info->err);
  (*info->err->format_message)(info, manager->message);
  std::longjmp(manager->jump, 1);
}

// Warnings are ignored except running out of data, which would otherwise be filled with grey
// and pass as a whole picture.
void EmitMessage(j_common_ptr info, int level) {
  if (level < 0 && info->err->msg_code == JWRN_JPEG_EOF) ExitWithError(info);
  if (level < 0) ++info->err->num_warnings;
}

// No libjpeg message goes to stderr; the caller shows the error text.
void OutputMessage(j_common_ptr) {}

void InstallErrorManager(ErrorManager& manager) {
  jpeg_std_error(&manager.base);
  manager.base.error_exit = ExitWithError;
  manager.base.emit_message = EmitMessage;
  manager.base.output_message = OutputMessage;
  manager.message[0] = '\0';
}

// Stage 1: header and output set-up. Only plain locals from here to the end of the function.
bool ReadHeader(jpeg_decompress_struct* info, ErrorManager* manager, const std::uint8_t* bytes,
                unsigned long size) {
  if (setjmp(manager->jump) != 0) return false;
  // Created under setjmp too: creation reports running out of memory through error_exit.
  jpeg_create_decompress(info);
  jpeg_mem_src(info, bytes, size);
  jpeg_read_header(info, TRUE);
  if (info->jpeg_color_space == JCS_CMYK || info->jpeg_color_space == JCS_YCCK) {
    std::strcpy(manager->message, "CMYK JPEG pictures are not supported");
    return false;
  }
  info->out_color_space = JCS_EXT_BGRA;
  jpeg_calc_output_dimensions(info);
  return true;
}

// Stage 2: the scan lines straight into the picture's rows.
bool ReadPixels(jpeg_decompress_struct* info, ErrorManager* manager, std::uint8_t* pixels,
                int stride) {
  if (setjmp(manager->jump) != 0) return false;
  jpeg_start_decompress(info);
  while (info->output_scanline < info->output_height) {
    JSAMPROW row = pixels + static_cast<std::ptrdiff_t>(info->output_scanline) * stride;
    jpeg_read_scanlines(info, &row, 1);
  }
  jpeg_finish_decompress(info);
  return true;
}

bool WritePixels(jpeg_compress_struct* info, ErrorManager* manager, const std::uint8_t* pixels,
                 int stride, int width, int height, int quality, unsigned char** buffer,
                 unsigned long* size) {
  if (setjmp(manager->jump) != 0) return false;
  jpeg_create_compress(info);
  jpeg_mem_dest(info, buffer, size);
  info->image_width = static_cast<JDIMENSION>(width);
  info->image_height = static_cast<JDIMENSION>(height);
  info->input_components = 4;
  info->in_color_space = JCS_EXT_BGRX;
  jpeg_set_defaults(info);
  jpeg_set_quality(info, quality, TRUE);
  jpeg_start_compress(info, TRUE);
  while (info->next_scanline < info->image_height) {
    JSAMPROW row = const_cast<std::uint8_t*>(pixels) +
                   static_cast<std::ptrdiff_t>(info->next_scanline) * stride;
    jpeg_write_scanlines(info, &row, 1);
  }
  jpeg_finish_compress(info);
  return true;
}

std::string Describe(const char* what, const ErrorManager& manager) {
  std::string text = what;
  if (manager.message[0] != '\0') text += std::string(": ") + manager.message;
  return text + ".";
}

}  // namespace

PictureResult DecodeJpeg(std::span<const std::uint8_t> bytes) {
  if (bytes.size() < 3 || bytes[0] != 0xFF || bytes[1] != 0xD8 || bytes[2] != 0xFF) {
    return PictureResult::Failure("Not a JPEG picture: it does not start with a JPEG marker.");
  }
  jpeg_decompress_struct info{};
  ErrorManager manager{};
  info.err = &manager.base;
  InstallErrorManager(manager);

  PictureResult result;
  if (!ReadHeader(&info, &manager, bytes.data(), static_cast<unsigned long>(bytes.size()))) {
    result.error = Describe("Bad JPEG picture", manager);
  } else if (!PictureSizeAllowed(info.output_width, info.output_height)) {
    result.error = "Bad JPEG picture: its size " + std::to_string(info.output_width) + " x " +
                   std::to_string(info.output_height) + " is out of range.";
  } else {
    Picture picture(static_cast<int>(info.output_width), static_cast<int>(info.output_height));
    if (picture.empty()) {
      result.error = "Out of memory for a JPEG picture.";
    } else if (!ReadPixels(&info, &manager, picture.data(), picture.stride())) {
      result.error = Describe("Bad JPEG picture", manager);
    } else {
      picture.MarkDirty();
      result.picture = std::move(picture);
    }
  }
  // Safe also when creation failed: the zeroed struct has no memory manager to release.
  jpeg_destroy_decompress(&info);
  return result;
}

EncodeResult EncodeJpeg(const Picture& picture, int quality) {
  if (picture.empty()) return {{}, "Cannot save an empty picture as JPEG."};
  jpeg_compress_struct info{};
  ErrorManager manager{};
  info.err = &manager.base;
  InstallErrorManager(manager);

  unsigned char* buffer = nullptr;
  unsigned long size = 0;
  EncodeResult result;
  if (WritePixels(&info, &manager, picture.data(), picture.stride(), picture.width(),
                  picture.height(), std::clamp(quality, 1, 100), &buffer, &size)) {
    result.bytes.assign(buffer, buffer + size);
  } else {
    result.error = Describe("Could not encode the JPEG picture", manager);
  }
  jpeg_destroy_compress(&info);
  // The memory destination allocates with malloc and leaves freeing to us.
  std::free(buffer);
  return result;
}

}  // namespace mizuto::ui
