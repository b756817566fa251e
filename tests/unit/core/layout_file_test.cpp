// Tests of the layout file reader and writer.
#include "core/layout_file.h"

#include <gtest/gtest.h>

#include "unit/core/core_test_support.h"

namespace mizuto::core {
namespace {

// Builds one cell line of kLayoutCells characters, all `fill`, with a '1' at every third index for
// the first `anchors` cells. For example, anchors 3 gives '1' at indices 0, 3 and 6. With the
// default fill of '0', the line therefore holds exactly `anchors` ones.
std::string CellLine(int anchors, char fill = '0') {
  std::string line(kLayoutCells, fill);
  for (int k = 0; k < anchors; ++k) line[k * 3] = '1';
  return line;
}

// Sets every second cell for the first n anchors. For example, n 144 sets indices 0, 2, …, 286,
// which gives exactly n anchors.
LayoutCells FirstAnchors(int n) {
  LayoutCells cells;
  for (int k = 0; k < n; ++k) cells.cells[k * 2] = 1;
  return cells;
}

// The expected header depends only on the anchor count: 144 or more is written as "Mizuto 3.0",
// and fewer, including an empty layout, as "Mizuto 6.0".
TEST(LayoutFile, WritesHeaderByAnchorCountWithCrLfLines) {
  struct Case {
    int anchors;
    std::string_view header;
  } const cases[] = {{144, "Mizuto 3.0"},
                     {148, "Mizuto 3.0"},
                     {143, "Mizuto 6.0"},
                     {140, "Mizuto 6.0"},
                     {0, "Mizuto 6.0"}};
  for (const auto& c : cases) {
    const std::string text = WriteLayoutText(FirstAnchors(c.anchors), "Name");
    // The first 18 characters are the 10-character header, CRLF, the 4-character comment "Name"
    // and CRLF, because 10 + 2 + 4 + 2 = 18.
    EXPECT_EQ(text.substr(0, 18), std::string(c.header) + "\r\nName\r\n") << c.anchors;
    // The text is exactly three CRLF-terminated lines: header, comment and a cell line of exactly
    // kLayoutCells characters. Nothing else is written.
    EXPECT_EQ(text.size(), 10 + 2 + 4 + 2 + kLayoutCells + 2u);
    EXPECT_EQ(text.substr(text.size() - 2), "\r\n");
  }
}

TEST(LayoutFile, RoundTripKeepsCellsAndCommentBytes) {
  LayoutCells cells = FirstAnchors(60);
  cells.SetAnchor(5, 33, 19, true);
  // The comment contains single bytes above 0x7F, which must come back byte for byte rather than
  // being re-encoded.
  const std::string comment = "Caf\xE9 \x93quoted\x94";
  const LayoutText back = ParseLayoutText(WriteLayoutText(cells, comment));
  EXPECT_EQ(back.header, "Mizuto 6.0");
  EXPECT_EQ(back.comment, comment);
  EXPECT_EQ(back.cells, cells);
  // The count of 61 requires that the SetAnchor cell is not one of the 60 even-index cells already
  // set by FirstAnchors.
  EXPECT_EQ(back.cells.AnchorCount(), 61);
}

// The header comparison is exact. A leading or trailing space, different case, another version
// number or an empty string are all rejected.
TEST(LayoutFile, HeaderMustMatchExactly) {
  EXPECT_TRUE(IsLayoutHeader("Mizuto 3.0"));
  EXPECT_TRUE(IsLayoutHeader("Mizuto 6.0"));
  for (std::string_view bad : {"Mizuto 6.0 ", " Mizuto 6.0", "mizuto 6.0", "Mizuto 5.0", ""}) {
    EXPECT_FALSE(IsLayoutHeader(bad)) << "'" << bad << "'";
  }
}

// The parser is lenient. Characters past kLayoutCells are ignored, any digit other than '1' is an
// empty cell, and a short line fills only the cells it covers ("111" gives 3). Missing lines give
// no anchors instead of an error, and bare LF line ends are accepted.
TEST(LayoutFile, CellLineVariants) {
  struct Case {
    const char* what;
    std::string text;
    int anchors;
  } const cases[] = {
      {"exact", "Mizuto 6.0\r\nc\r\n" + CellLine(60) + "\r\n", 60},
      {"extra characters ignored", "Mizuto 6.0\r\nc\r\n" + CellLine(60) + "1111111\r\n", 60},
      {"other digits are empty", "Mizuto 6.0\r\nc\r\n" + CellLine(60, '2') + "\r\n", 60},
      {"short line", "Mizuto 6.0\r\nc\r\n111", 3},
      {"missing cell line", "Mizuto 6.0\r\nc\r\n", 0},
      {"missing comment line", "Mizuto 6.0", 0},
      {"LF line ends", "Mizuto 6.0\nc\n" + CellLine(10) + "\n", 10},
      {"empty text", "", 0},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ParseLayoutText(c.text).cells.AnchorCount(), c.anchors) << c.what;
  }
  // The character "2" is not a tile: only the '1's of the line count.
  const LayoutText t = ParseLayoutText("Mizuto 6.0\r\n\r\n0201");
  EXPECT_EQ(t.comment, "");
  EXPECT_FALSE(t.cells.cells[1]);
  EXPECT_TRUE(t.cells.cells[3]);
}

TEST(LayoutFile, CellIndexGivesLayerColumnRow) {
  std::string line(kLayoutCells, '0');
  // A cell index is layer * 340 + row * 34 + column, so here 2 * 340 + 2 * 34 + 5.
  line[680 + 2 * 34 + 5] = '1';  // layer 2, row 2, column 5
  const LayoutText t = ParseLayoutText("Mizuto 6.0\r\nc\r\n" + line);
  EXPECT_TRUE(t.cells.Anchor(2, 5, 2));
  EXPECT_EQ(t.cells.AnchorCount(), 1);
}

// The 144-anchor fixture carries the "Mizuto 3.0" header, which matches the anchor-count rule.
// Writing its cells and comment back must reproduce the file exactly.
TEST(LayoutFile, ReadsFixturesAndFailsOnMissingFile) {
  const LayoutText pagoda = ParseLayoutText(ReadFileBytes(testing::FixturePath("pagoda144.lay")));
  EXPECT_EQ(pagoda.header, "Mizuto 3.0");
  EXPECT_EQ(pagoda.comment, "Pagoda");
  EXPECT_EQ(pagoda.cells.AnchorCount(), 144);
  EXPECT_EQ(WriteLayoutText(pagoda.cells, pagoda.comment),
            ReadFileBytes(testing::FixturePath("pagoda144.lay")));
  // A path that does not exist makes ReadFileBytes throw LayoutIoError instead of returning empty
  // bytes.
  EXPECT_THROW(ReadFileBytes(testing::FixturePath("no such file.lay")), LayoutIoError);
}

}  // namespace
}  // namespace mizuto::core
