// The ".lay" layout format: reading and writing the five-layer grid of tile anchors.
#pragma once

#include <array>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

namespace mizuto::core {

inline constexpr int kLayoutColumns = 34;
inline constexpr int kLayoutRows = 20;
inline constexpr int kLayoutLayers = 5;
inline constexpr int kLayoutLayerCells = kLayoutColumns * kLayoutRows;  // 680
inline constexpr int kLayoutCells = kLayoutLayerCells * kLayoutLayers;  // 3400

inline constexpr std::string_view kLayoutHeaderFull = "Mizuto 3.0";
inline constexpr std::string_view kLayoutHeaderPartial = "Mizuto 6.0";

// One byte per half-tile cell, 1 for an anchor, 0 for nothing; layer 1 first, row by row.
struct LayoutCells {
  std::array<std::uint8_t, kLayoutCells> cells{};

  static constexpr int Index(int layer, int column, int row) {
    return (layer - 1) * kLayoutLayerCells + row * kLayoutColumns + column;
  }
  // layer 1..5, column 0..33, row 0..19.
  bool Anchor(int layer, int column, int row) const {
    return cells[Index(layer, column, row)] != 0;
  }
  void SetAnchor(int layer, int column, int row, bool on) {
    cells[Index(layer, column, row)] = on ? 1 : 0;
  }
  int AnchorCount() const;
  friend bool operator==(const LayoutCells&, const LayoutCells&) = default;
};

// A layout file's lines as read; strings keep the file's 8-bit bytes.
struct LayoutText {
  std::string header;
  std::string comment;
  LayoutCells cells;
};

bool IsLayoutHeader(std::string_view header);

// Splits the text into its first three lines (CR LF, LF or CR ends a line). A missing comment
// reads as empty, a short or missing cell line as empty cells; characters after the 3400th are
// ignored. Never reads beyond the text.
LayoutText ParseLayoutText(std::string_view text);

// The file bytes for a grid: header by anchor count, comment, 3400 cells, each line CR LF.
std::string WriteLayoutText(const LayoutCells& cells, std::string_view comment);

// Raised when a layout file cannot be opened or read.
class LayoutIoError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Reads a whole file's bytes; throws LayoutIoError when it cannot be opened or read.
std::string ReadFileBytes(const std::string& path);

}  // namespace mizuto::core
