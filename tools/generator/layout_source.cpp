// Parsing the text pictures of layout sources.
#include "generator/layout_source.h"

#include <array>
#include <charconv>
#include <vector>

#include "core/tiles.h"
#include "generator/generator_context.h"

namespace mizuto::generator {

namespace {

using core::kLayoutColumns;
using core::kLayoutLayers;
using core::kLayoutRows;

// Splits on "\n" and drops one trailing "\r" per line, so sources saved with CRLF endings parse
// the same. Once the text is used up the loop stops, so a final newline adds no empty last line:
// "a\r\nb\n" gives "a" and "b".
std::vector<std::string_view> Lines(std::string_view text) {
  std::vector<std::string_view> lines;
  while (!text.empty()) {
    const auto end = text.find('\n');
    std::string_view line = text.substr(0, end);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    lines.push_back(line);
    text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
  }
  return lines;
}

// Lines are counted from zero inside the parser, and the message adds one so it matches what an
// editor shows. Being [[noreturn]], it can end a branch with no return after it.
[[noreturn]] void Fail(std::size_t line, const std::string& what) {
  throw GenerationError("line " + std::to_string(line + 1) + ": " + what);
}

using Covered = std::array<std::array<bool, kLayoutColumns>, kLayoutRows>;

// The first covered cell in reading order must be a tile's top-left corner, so the split into
// tiles is unique; anything that does not split is a drawing mistake.
void SplitIntoTiles(Covered covered, int layer, std::size_t first_line, core::LayoutCells& out) {
  // Scans row by row, left to right. Each covered cell still standing is taken as a top-left
  // corner, and its 2 x 2 block is cleared before the scan moves on, so no cell joins two tiles.
  // `covered` is a copy, so the clearing never reaches the caller's array.
  for (int r = 0; r < kLayoutRows; ++r) {
    for (int c = 0; c < kLayoutColumns; ++c) {
      if (!covered[r][c]) continue;
      // The bounds tests come first so the neighbour reads never pass the last row or column; a
      // covered cell left in the last row or column always fails. Example: "xxx" over "xxx" gives
      // one tile on columns 1-2, then column 3 starts a block whose right neighbour is outside the
      // run, and it fails.
      if (r + 1 >= kLayoutRows || c + 1 >= kLayoutColumns || !covered[r][c + 1] ||
          !covered[r + 1][c] || !covered[r + 1][c + 1])
        Fail(first_line + r, "layer " + std::to_string(layer) + ": the tile starting at column " +
                                 std::to_string(c + 1) + " is not a whole 2 x 2 block");
      covered[r][c] = covered[r][c + 1] = covered[r + 1][c] = covered[r + 1][c + 1] = false;
      // The anchor is stored under column first, then row.
      out.SetAnchor(layer, c, r, true);
    }
  }
}

}  // namespace

// Outside layer blocks, blank lines, "#" notes and "Comment:" lines may come in any order; a later
// "Comment:" line replaces an earlier one.
LayoutSource ParseLayoutSource(std::string_view text) {
  LayoutSource source;
  const std::vector<std::string_view> lines = Lines(text);
  // Indexed by the layer number itself (1 to kLayoutLayers), so slot 0 is never used.
  std::array<bool, kLayoutLayers + 1> seen{};
  bool have_comment = false;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const std::string_view line = lines[i];
    // Only lines between blocks reach this test; the 20 rows after a "Layer" line are read by
    // index below, so blank or "#" lines there count as rows.
    if (line.empty() || line.starts_with('#')) continue;
    if (line.starts_with("Comment:")) {
      // Drops the 8 characters of "Comment:" and then any leading spaces; trailing spaces stay in
      // the comment.
      std::string_view comment = line.substr(8);
      while (comment.starts_with(' ')) comment.remove_prefix(1);
      source.comment = std::string(comment);
      have_comment = true;
      continue;
    }
    if (!line.starts_with("Layer ")) Fail(i, "expected \"Layer N\" or \"Comment:\"");
    int layer = 0;
    const auto number = line.substr(6);
    // The number must use up the rest of the line, so "Layer 3 " with a trailing space, or "Layer
    // +3", is rejected.
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), layer);
    if (error != std::errc() || end != number.data() + number.size() || layer < 1 ||
        layer > kLayoutLayers)
      Fail(i, "layers are numbered 1 to 5");
    if (seen[layer]) Fail(i, "layer " + std::to_string(layer) + " given twice");
    seen[layer] = true;

    Covered covered{};
    for (int r = 0; r < kLayoutRows; ++r) {
      const std::size_t at = i + 1 + r;
      if (at >= lines.size()) Fail(at, "a layer needs 20 rows");
      if (lines[at].size() != kLayoutColumns) Fail(at, "a row needs 34 cells");
      // Only '.' leaves a cell empty; spaces and every other character count as covered.
      for (int c = 0; c < kLayoutColumns; ++c) covered[r][c] = lines[at][c] != '.';
    }
    // The first row is line i + 1, so a split error names the exact row it found.
    SplitIntoTiles(covered, layer, i + 1, source.cells);
    // Skips the rows just read; the loop's own ++i then lands on the line after the last row.
    i += kLayoutRows;
  }
  // A source with a comment and no layers gets through here with no anchors; CheckLayout then
  // rejects it for its zero count.
  if (!have_comment) throw GenerationError("no \"Comment:\" line");
  return source;
}

std::string CheckLayout(const core::LayoutCells& cells) {
  const int count = cells.AnchorCount();
  if (count == 0 || count % 4 != 0 || count > core::kMaxTiles)
    return std::to_string(count) + " tiles; a layout needs a multiple of 4, at most 144";
  // Layer 1 lies on the board, so only layers 2 and up need a tile below them.
  for (int layer = 2; layer <= kLayoutLayers; ++layer) {
    for (int r = 0; r < kLayoutRows; ++r) {
      for (int c = 0; c < kLayoutColumns; ++c) {
        if (!cells.Anchor(layer, c, r)) continue;
        bool supported = false;
        // A tile below touches this one's cells when its anchor lies within one cell of it.
        for (int dr = -1; dr <= 1 && !supported; ++dr)
          for (int dc = -1; dc <= 1 && !supported; ++dc) {
            // Example: a layer 2 anchor at column 10, row 4 is supported by a layer 1 anchor
            // anywhere in columns 9-11, rows 3-5.
            const int rr = r + dr, cc = c + dc;
            supported = rr >= 0 && rr < kLayoutRows && cc >= 0 && cc < kLayoutColumns &&
                        cells.Anchor(layer - 1, cc, rr);
          }
        if (!supported)
          return "the tile of layer " + std::to_string(layer) + " at column " +
                 std::to_string(c + 1) + ", row " + std::to_string(r + 1) + " rests on nothing";
      }
    }
  }
  // An empty string means fit; callers test it with empty().
  return {};
}

}  // namespace mizuto::generator
