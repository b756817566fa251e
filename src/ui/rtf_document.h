// A rich-text document as the help viewer shows it: paragraphs of runs sharing one style.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace mizuto::ui {

struct RtfStyle {
  bool bold = false;
  bool italic = false;
  bool underline = false;
  // Half points, as the documents give sizes; 24 is 12 points.
  int half_points = 24;
  // 0xRRGGBB; the document's automatic colour is black.
  std::uint32_t colour = 0x000000;
  // Font family from the document's font table; empty when the table did not name one.
  std::string family;
  friend bool operator==(const RtfStyle&, const RtfStyle&) = default;
};

struct RtfRun {
  std::string text;  // UTF-8; "\t" for tabs, "\n" for line breaks inside the paragraph
  RtfStyle style;
  // The page a hyperlink field leads to (as its instruction names it); empty for plain text.
  std::string link;
};

struct RtfParagraph {
  std::vector<RtfRun> runs;
  std::string Text() const;
};

struct RtfDocument {
  std::vector<RtfParagraph> paragraphs;
  // The text ended inside a group, a brace closed a group that was never opened, the input
  // was not RTF, or a limit cut it short: what was read is kept.
  bool damaged = false;
  std::string Text() const;  // paragraphs joined by "\n", for tests and searching
};

}  // namespace mizuto::ui
