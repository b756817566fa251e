// Reading and writing the ".lay" layout format.
#include "core/layout_file.h"

#include <fstream>
#include <iterator>

namespace mizuto::core {

int LayoutCells::AnchorCount() const {
  int n = 0;
  // Counts every nonzero byte as an anchor; ParseLayoutText and SetAnchor only ever store 0 or 1.
  for (auto c : cells) n += c != 0 ? 1 : 0;
  return n;
}

bool IsLayoutHeader(std::string_view header) {
  return header == kLayoutHeaderFull || header == kLayoutHeaderPartial;
}

namespace {

// Takes the next line off the front of text; end of text ends the last line.
std::string_view NextLine(std::string_view& text) {
  // Scans to the first CR or LF. With no terminator, the whole rest of the text is the line and
  // the text ends up empty.
  std::size_t end = 0;
  while (end < text.size() && text[end] != '\r' && text[end] != '\n') ++end;
  std::string_view line = text.substr(0, end);
  std::size_t next = end;
  if (next < text.size()) {
    // CR LF is taken as one terminator, while a lone CR or LF is one. For example, "ab\r\ncd"
    // gives "ab" and leaves "cd", and "ab\rcd" does the same.
    if (text[next] == '\r' && next + 1 < text.size() && text[next + 1] == '\n') {
      next += 2;
    } else {
      next += 1;
    }
  }
  text.remove_prefix(next);
  return line;
}

}  // namespace

LayoutText ParseLayoutText(std::string_view text) {
  LayoutText out;
  out.header = std::string(NextLine(text));
  out.comment = std::string(NextLine(text));
  const std::string_view cells = NextLine(text);
  // Copies at most 3400 cells. A shorter line leaves the remaining cells at their zero-initialized
  // value.
  const std::size_t n =
      cells.size() < out.cells.cells.size() ? cells.size() : out.cells.cells.size();
  // Any character other than '1' reads as no anchor.
  for (std::size_t k = 0; k < n; ++k) out.cells.cells[k] = cells[k] == '1' ? 1 : 0;
  return out;
}

std::string WriteLayoutText(const LayoutCells& cells, std::string_view comment) {
  std::string out;
  out.reserve(kLayoutCells + comment.size() + 20);
  // Uses the full header at 144 anchors or more and the partial header below that.
  out += cells.AnchorCount() >= 144 ? kLayoutHeaderFull : kLayoutHeaderPartial;
  out += "\r\n";
  out += comment;
  out += "\r\n";
  for (auto c : cells.cells) out += static_cast<char>('0' + c);
  out += "\r\n";
  return out;
}

std::string ReadFileBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw LayoutIoError("cannot open " + path);
  std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // bad() marks a real read error. Reaching end of file during the copy does not throw.
  if (in.bad()) throw LayoutIoError("cannot read " + path);
  return bytes;
}

}  // namespace mizuto::core
