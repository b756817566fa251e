// Results of reading and writing pictures: the picture or bytes, or a text saying what failed.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "ui/picture.h"

namespace mizuto::ui {

struct PictureResult {
  Picture picture;
  // Empty on success; otherwise why the picture could not be read.
  std::string error;
  bool ok() const { return error.empty(); }

  static PictureResult Failure(std::string text) { return {Picture(), std::move(text)}; }
};

struct EncodeResult {
  std::vector<std::uint8_t> bytes;
  std::string error;
  bool ok() const { return error.empty(); }
};

struct SaveResult {
  std::string error;
  bool ok() const { return error.empty(); }
};

}  // namespace mizuto::ui
