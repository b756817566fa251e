// RTF subset reader: a tokenizer over the bytes and a stack of group states.
#include "ui/rtf_reader.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <map>
#include <string>

namespace mizuto::ui {

namespace {

// The Windows-1252 characters of 0x80..0x9F; 0 where the code page defines none.
constexpr std::array<char32_t, 32> kCp1252High = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

// U+FFFD stands in for any character that cannot be represented.
constexpr char32_t kReplacement = 0xFFFD;

char32_t FromCp1252(unsigned char byte) {
  // Bytes below 0x80 and from 0xA0 up map to the same code points. Only 0x80..0x9F go through the
  // table, and its gaps become U+FFFD.
  if (byte < 0x80 || byte >= 0xA0) return byte;
  const char32_t c = kCp1252High[byte - 0x80];
  return c == 0 ? kReplacement : c;
}

void AppendUtf8(std::string& out, char32_t c) {
  // Lone surrogate code points cannot be encoded in UTF-8 and become U+FFFD. Otherwise the length
  // follows the value, e.g. U+20AC gives E2 82 AC.
  if (c >= 0xD800 && c <= 0xDFFF) c = kReplacement;
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  // A non-hex character gives -1, and callers treat that as a broken escape.
  return -1;
}

bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

enum class Destination { kText, kSkip, kFontTable, kColourTable, kFieldInstruction };

// The longest field instruction kept; a hyperlink's needs a few dozen characters.
constexpr std::size_t kMaxFieldInstruction = 512;

// The target of a field instruction ` HYPERLINK "target" `; empty for any other field.
std::string HyperlinkTarget(std::string_view instruction) {
  // The target lies between the first two quotes after the word, e.g. ` HYPERLINK "intro" ` gives
  // "intro". The search is case-sensitive, and a missing quote gives an empty target, which means
  // no link.
  const std::size_t word = instruction.find("HYPERLINK");
  if (word == std::string_view::npos) return {};
  const std::size_t open = instruction.find('"', word);
  if (open == std::string_view::npos) return {};
  const std::size_t close = instruction.find('"', open + 1);
  if (close == std::string_view::npos) return {};
  return std::string(instruction.substr(open + 1, close - open - 1));
}

// Groups whose content is never text on the page.
constexpr std::string_view kSkippedDestinations[] = {
    "stylesheet", "info",      "pict",       "object",      "header",     "headerl",
    "headerr",    "headerf",   "footer",     "footerl",     "footerr",    "footerf",
    "footnote",   "listtable", "listoverridetable",         "pn",
    "themedata",  "colorschememapping",     "latentstyles", "datastore",  "xmlnsttbl",
    "rsidtbl",    "generator", "filetbl",    "revtbl",      "nonshppict", "shp",
    "bkmkstart",  "bkmkend",   "template",   "userprops",   "xe",         "tc"};

bool IsSkippedDestination(std::string_view word) {
  // This is a linear search of the fixed list, applied to every control word that is not a
  // destination handled earlier.
  return std::find(std::begin(kSkippedDestinations), std::end(kSkippedDestinations), word) !=
         std::end(kSkippedDestinations);
}

// Opening a group copies the enclosing state, and closing it pops the copy. Style, font,
// destination and link changes therefore last only until the group's closing brace.
struct GroupState {
  RtfStyle style;
  int font = -1;  // font table number; -1 for the document's default font
  Destination destination = Destination::kText;
  int unicode_skip = 1;  // fallback characters after each \u
  std::string link;      // inside a hyperlink field: its target
};

class Reader {
 public:
  // Input past kRtfMaxInput is dropped and the document is marked damaged; reading continues on
  // the prefix.
  explicit Reader(std::string_view rtf) : in_(rtf) {
    if (in_.size() > kRtfMaxInput) {
      in_ = in_.substr(0, kRtfMaxInput);
      document_.damaged = true;
    }
  }

  RtfDocument Read() {
    // A text that does not start with "{\rtf" gives an empty, damaged document. substr clamps, so
    // short input is handled.
    if (in_.substr(0, 5) != "{\\rtf") {
      document_.damaged = true;
      return std::move(document_);
    }
    while (pos_ < in_.size() && !finished_) Step();
    if (!finished_) document_.damaged = true;
    // Anything but whitespace or NULs after the final brace marks the document damaged.
    if (pos_ < in_.size() && !OnlySpaceFrom(pos_)) document_.damaged = true;
    // The paragraph still open is kept only if it has runs, so a document ending in \par gets no
    // empty paragraph at the end.
    EndParagraph(false);
    return std::move(document_);
  }

 private:
  bool OnlySpaceFrom(std::size_t from) const {
    return std::all_of(in_.begin() + static_cast<std::ptrdiff_t>(from), in_.end(), [](char c) {
      return c == ' ' || c == '\r' || c == '\n' || c == '\t' || c == '\0';
    });
  }

  // The stack must not be empty; every caller checks stack_ first or is reached only inside a
  // group.
  GroupState& state() { return stack_.back(); }

  void Step() {
    // Raw line breaks are layout in RTF and are dropped. Other control bytes except tab are also
    // dropped, and any other byte is read as Windows-1252.
    const char c = in_[pos_++];
    switch (c) {
      case '{':
        OpenGroup();
        return;
      case '}':
        CloseGroup();
        return;
      case '\\':
        Control();
        return;
      case '\r':
      case '\n':
        return;
      default:
        if (static_cast<unsigned char>(c) < 0x20 && c != '\t') return;
        Character(FromCp1252(static_cast<unsigned char>(c)));
    }
  }

  void OpenGroup() {
    skip_fallback_ = 0;
    // Past kRtfMaxDepth, overflow_ counts the extra nesting, and everything is ignored until that
    // many braces close.
    if (overflow_ > 0 || stack_.size() >= static_cast<std::size_t>(kRtfMaxDepth)) {
      ++overflow_;
      document_.damaged = true;
      return;
    }
    if (stack_.empty()) {
      // Only the outermost group starts from defaults; every inner group inherits a copy.
      stack_.push_back(GroupState{});
    } else {
      stack_.push_back(state());
    }
  }

  void CloseGroup() {
    skip_fallback_ = 0;
    if (overflow_ > 0) {
      // A brace closing an overflow group only unwinds the count; the real stack is untouched.
      --overflow_;
      return;
    }
    if (stack_.empty()) {
      document_.damaged = true;
      return;
    }
    const Destination closing = state().destination;
    // The table's last font name may lack its terminating ';', so closing the group stores it.
    if (closing == Destination::kFontTable) CommitFontName();
    stack_.pop_back();
    if (stack_.empty()) {
      // Closing the outermost group ends the document, and Read stops stepping.
      finished_ = true;
      return;
    }
    // The field's result, the next group, shows the text that leads there.
    if (closing == Destination::kFieldInstruction) state().link = HyperlinkTarget(instruction_);
  }

  void Control() {
    // A backslash at the very end of the input is damage and produces nothing.
    if (pos_ >= in_.size()) {
      document_.damaged = true;
      return;
    }
    const char c = in_[pos_];
    // A non-letter after the backslash is a one-character control symbol.
    if (!IsLetter(c)) {
      ++pos_;
      Symbol(c);
      return;
    }
    const std::size_t start = pos_;
    while (pos_ < in_.size() && IsLetter(in_[pos_]) && pos_ - start < 32) ++pos_;
    const std::string_view word = in_.substr(start, pos_ - start);
    // Skip any overlong rest of the word so it never shows as text.
    while (pos_ < in_.size() && IsLetter(in_[pos_])) ++pos_;
    bool has_parameter = false;
    long long parameter = 0;
    bool negative = false;
    // A minus counts only when a digit follows it; otherwise it stays in the input as text.
    if (pos_ < in_.size() && in_[pos_] == '-' && pos_ + 1 < in_.size() && IsDigit(in_[pos_ + 1])) {
      negative = true;
      ++pos_;
    }
    int digits = 0;
    while (pos_ < in_.size() && IsDigit(in_[pos_])) {
      // Only the first ten digits accumulate, which cannot overflow long long. For example,
      // \fs99999999999 keeps 9999999999, is clamped to 2147483647, and then to 400 by \fs
      // handling.
      if (digits++ < 10) parameter = parameter * 10 + (in_[pos_] - '0');
      has_parameter = true;
      ++pos_;
    }
    // One space after a control word is its delimiter and is consumed with it.
    if (pos_ < in_.size() && in_[pos_] == ' ') ++pos_;
    if (negative) parameter = -parameter;
    parameter = std::clamp<long long>(parameter, -2147483647LL, 2147483647LL);
    // The word and its parameter are consumed even when ignored, so reading stays in step.
    if (overflow_ > 0 || stack_.empty()) return;
    if (skip_fallback_ > 0 && word != "u") {
      --skip_fallback_;
      return;
    }
    Word(word, has_parameter, static_cast<int>(parameter));
  }

  void Symbol(char c) {
    if (overflow_ > 0 || stack_.empty()) return;
    switch (c) {
      case '\'': {
        int value = -1;
        // \' needs two hex digits. Otherwise the document is damaged, and the following characters
        // are read as ordinary text.
        if (pos_ + 1 < in_.size()) {
          const int high = HexValue(in_[pos_]);
          const int low = HexValue(in_[pos_ + 1]);
          if (high >= 0 && low >= 0) value = high * 16 + low;
        }
        if (value < 0) {
          document_.damaged = true;
          return;
        }
        pos_ += 2;
        Character(FromCp1252(static_cast<unsigned char>(value)));
        return;
      }
      case '*':
        // \* makes the group skipped unless a destination word handled earlier in Word follows.
        // For example, {\*\fldinst ...} still becomes a field instruction.
        state().destination = Destination::kSkip;
        return;
      case '\\':
      case '{':
      case '}':
        // Escaped braces and backslashes are literal characters.
        Character(static_cast<unsigned char>(c));
        return;
      case '~':
        Character(0x00A0);
        return;
      case '_':
        Character(0x2011);
        return;
      case '\r':
      case '\n':
        // A backslash before a line break is a paragraph mark, unless it is taken as a fallback
        // character.
        if (!Fallback()) Paragraph();
        return;
      default:
        // Optional hyphens, index marks and other symbols have no text of their own.
        Fallback();
        return;
    }
  }

  // Consumes one fallback character after \u; true when it did.
  bool Fallback() {
    if (skip_fallback_ == 0) return false;
    --skip_fallback_;
    return true;
  }

  void Word(std::string_view word, bool has_parameter, int parameter) {
    GroupState& s = state();
    // A word without a parameter or with a nonzero one turns a toggle on, so \b sets bold and \b0
    // clears it.
    const bool on = !has_parameter || parameter != 0;
    // Destination words come first. Inside the font and colour tables only \f and the channel
    // words matter, so formatting words there never touch the style.
    if (word == "fldinst") {
      s.destination = Destination::kFieldInstruction;
      instruction_.clear();
    } else if (word == "fonttbl") {
      s.destination = Destination::kFontTable;
    } else if (word == "colortbl") {
      s.destination = Destination::kColourTable;
      pending_colour_ = 0;
    } else if (IsSkippedDestination(word)) {
      s.destination = Destination::kSkip;
    } else if (s.destination == Destination::kFontTable) {
      if (word == "f") {
        // The previous entry's name is stored before the new number takes over, covering entries
        // that lack ';'.
        CommitFontName();
        table_font_ = parameter;
      }
    } else if (s.destination == Destination::kColourTable) {
      // Channels are clamped to 0..255 and merged into the colour until ';' adds it to the table.
      const std::uint32_t channel = static_cast<std::uint32_t>(std::clamp(parameter, 0, 255));
      if (word == "red") pending_colour_ = (pending_colour_ & 0x00FFFF) | (channel << 16);
      if (word == "green") pending_colour_ = (pending_colour_ & 0xFF00FF) | (channel << 8);
      if (word == "blue") pending_colour_ = (pending_colour_ & 0xFFFF00) | channel;
    } else if (word == "deff") {
      default_font_ = parameter;
    } else if (word == "b") {
      s.style.bold = on;
    } else if (word == "i") {
      s.style.italic = on;
    } else if (word == "ul") {
      s.style.underline = on;
    } else if (word == "ulnone") {
      s.style.underline = false;
    } else if (word == "fs") {
      // A bare \fs resets to 24. Otherwise the size is kept within 2..400 half points, that is 1
      // to 200 points.
      s.style.half_points = has_parameter ? std::clamp(parameter, 2, 400) : 24;
    } else if (word == "cf") {
      // \cf0 and unknown indices give black. For example, \colortbl;\red255\green0\blue0; makes
      // colours_ {0x000000, 0xFF0000}, so \cf1 is red.
      const bool known = parameter > 0 && static_cast<std::size_t>(parameter) < colours_.size();
      s.style.colour = known ? colours_[static_cast<std::size_t>(parameter)] : 0x000000;
    } else if (word == "f") {
      s.font = parameter;
    } else if (word == "plain") {
      // \plain resets the style and font but keeps the group's destination and link.
      s.style = RtfStyle{};
      s.font = -1;
    } else if (word == "uc") {
      // The fallback count is kept to 0..8.
      s.unicode_skip = std::clamp(parameter, 0, 8);
    } else if (word == "u") {
      Unicode(parameter);
    } else if (word == "par") {
      Paragraph();
    } else if (word == "line") {
      Character('\n');
    } else if (word == "tab") {
      Character('\t');
    } else if (word == "bullet") {
      Character(0x2022);
    } else if (word == "emdash") {
      Character(0x2014);
    } else if (word == "endash") {
      Character(0x2013);
    } else if (word == "lquote") {
      Character(0x2018);
    } else if (word == "rquote") {
      Character(0x2019);
    } else if (word == "ldblquote") {
      Character(0x201C);
    } else if (word == "rdblquote") {
      Character(0x201D);
    }
  }

  void Unicode(int parameter) {
    const int value = parameter < 0 ? parameter + 65536 : parameter;
    char32_t c = value >= 0 && value <= 0xFFFF ? static_cast<char32_t>(value) : kReplacement;
    if (c >= 0xD800 && c <= 0xDBFF) {
      high_surrogate_ = c;
    } else {
      if (c >= 0xDC00 && c <= 0xDFFF) {
        c = high_surrogate_ != 0 ? 0x10000 + ((high_surrogate_ - 0xD800) << 10) + (c - 0xDC00)
                                 : kReplacement;
      } else if (high_surrogate_ != 0) {
        // A pending high surrogate not followed by a low one is emitted as U+FFFD before this
        // character.
        Character(kReplacement);
      }
      high_surrogate_ = 0;
      Character(c);
    }
    skip_fallback_ = state().unicode_skip;
  }

  void Character(char32_t c) {
    if (overflow_ > 0 || stack_.empty()) return;
    // Fallback characters are dropped here, whichever destination is current.
    if (Fallback()) return;
    GroupState& s = state();
    switch (s.destination) {
      case Destination::kText:
        Emit(c);
        return;
      case Destination::kFontTable:
        // ';' ends each font table entry's name.
        if (c == ';') {
          CommitFontName();
        } else {
          AppendUtf8(font_name_, c);
        }
        return;
      case Destination::kColourTable:
        if (c == ';') {
          // Each ';' adds the colour assembled so far, so an entry with no channels adds black.
          colours_.push_back(pending_colour_);
          pending_colour_ = 0;
        }
        return;
      case Destination::kFieldInstruction:
        // Instruction text past kMaxFieldInstruction is dropped.
        if (instruction_.size() < kMaxFieldInstruction) AppendUtf8(instruction_, c);
        return;
      case Destination::kSkip:
        return;
    }
  }

  void CommitFontName() {
    // Surrounding spaces are trimmed. A blank name, or a name before any \f number, is dropped,
    // and emplace keeps the first name given to a number.
    std::size_t begin = font_name_.find_first_not_of(' ');
    if (begin != std::string::npos && table_font_ >= 0) {
      std::size_t end = font_name_.find_last_not_of(' ');
      fonts_.emplace(table_font_, font_name_.substr(begin, end - begin + 1));
    }
    font_name_.clear();
  }

  std::string FamilyOf(int font) const {
    // Font -1 resolves to the \deff number (0 if none), and an unlisted number gives an empty
    // family.
    auto it = fonts_.find(font >= 0 ? font : default_font_);
    return it == fonts_.end() ? std::string() : it->second;
  }

  void Emit(char32_t c) {
    RtfStyle style = state().style;
    style.family = FamilyOf(state().font);
    auto& runs = paragraph_.runs;
    const std::string& link = state().link;
    // A new run starts whenever style, family or link differs from the last run; otherwise
    // characters join it.
    if (runs.empty() || !(runs.back().style == style) || runs.back().link != link) {
      runs.push_back(RtfRun{{}, style, link});
    }
    AppendUtf8(runs.back().text, c);
  }

  void Paragraph() {
    // Paragraph marks outside body text, e.g. inside a font table, do nothing.
    if (state().destination != Destination::kText) return;
    EndParagraph(true);
  }

  void EndParagraph(bool always) {
    // With always set, \par keeps even an empty paragraph as a blank line; the final flush keeps
    // only a non-empty one.
    if (!always && paragraph_.runs.empty()) return;
    document_.paragraphs.push_back(std::move(paragraph_));
    paragraph_ = RtfParagraph{};
  }

  // in_ is a view, so the text passed to the constructor must outlive the Reader.
  std::string_view in_;
  std::size_t pos_ = 0;
  RtfDocument document_;
  RtfParagraph paragraph_;
  std::vector<GroupState> stack_;
  // overflow_ counts groups opened past the depth limit that have not yet closed.
  int overflow_ = 0;
  bool finished_ = false;
  int skip_fallback_ = 0;
  // high_surrogate_ is zero when no high surrogate is pending.
  char32_t high_surrogate_ = 0;
  std::map<int, std::string> fonts_;
  // table_font_ is the font number whose name is being read; it is -1 before the first \f in the
  // table.
  int table_font_ = -1;
  std::string font_name_;
  int default_font_ = 0;
  std::vector<std::uint32_t> colours_;
  std::string instruction_;
  std::uint32_t pending_colour_ = 0;
};

}  // namespace

std::string RtfParagraph::Text() const {
  std::string text;
  for (const RtfRun& run : runs) text += run.text;
  return text;
}

std::string RtfDocument::Text() const {
  std::string text;
  for (std::size_t i = 0; i < paragraphs.size(); ++i) {
    if (i > 0) text += '\n';
    text += paragraphs[i].Text();
  }
  return text;
}

// Each call reads with a fresh Reader, and Read moves the document out of it.
RtfDocument ReadRtf(std::string_view rtf) { return Reader(rtf).Read(); }

}  // namespace mizuto::ui
