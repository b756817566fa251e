// The RTF subset reader: text and formatting of small documents, what is skipped, and what a
// damaged document still gives.
#include <gtest/gtest.h>

#include <iterator>
#include <string>

#include "ui/rtf_reader.h"

namespace mizuto::ui {
namespace {

// In this shared header, \deff0 makes font 0 (Arial) the default, and the colour table's empty
// first entry leaves index 0 automatic, so \cf1 is (160,32,48) = 0xA02030 and \cf2 is (24,78,140)
// = 0x184E8C.
constexpr char kHead[] =
    "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fswiss Arial;}{\\f1\\fscript Comic Sans "
    "MS;}}{\\colortbl;\\red160\\green32\\blue48;\\red24\\green78\\blue140;}";

// Doc closes the group opened by kHead's first brace; the damaged cases use kHead without Doc to
// leave the document open.
std::string Doc(const std::string& body) { return std::string(kHead).append(body).append("}"); }

struct TextCase {
  const char* name;
  std::string rtf;
  std::string text;  // paragraphs joined by "\n"
};

// In these cases, one space after a control word is its delimiter and not text, bare CR and LF in
// the source are ignored, and a backslash before a newline ends a paragraph.
class RtfTextTest : public ::testing::TestWithParam<TextCase> {};

// A well-formed document must give exactly the expected text and must not be flagged as damaged.
TEST_P(RtfTextTest, GivesTheDocumentsText) {
  const RtfDocument document = ReadRtf(GetParam().rtf);
  EXPECT_EQ(document.Text(), GetParam().text);
  EXPECT_FALSE(document.damaged);
}

INSTANTIATE_TEST_SUITE_P(
    Documents, RtfTextTest,
    ::testing::Values(
        TextCase{"Paragraphs", Doc("One\\par Two\\par"), "One\nTwo"},
        TextCase{"LastParagraphWithoutPar", Doc("One\\par Two"), "One\nTwo"},
        TextCase{"EmptyParagraphsKept", Doc("A\\par\\par B\\par"), "A\n\nB"},
        TextCase{"SourceLineBreaksAreNotText", Doc("Lo\r\nng\\par"), "Long"},
        TextCase{"DelimiterSpaceEaten", Doc("\\b Bold\\b0  rest\\par"), "Bold rest"},
        TextCase{"EscapedSymbols", Doc("a\\\\b\\{c\\}\\par"), "a\\b{c}"},
        TextCase{"HexEscapesAreCp1252", Doc("Zur\\'fcck \\'80 \\'93q\\'94\\par"),
                 "Zur\xC3\xBC" "ck \xE2\x82\xAC \xE2\x80\x9Cq\xE2\x80\x9D"},
        TextCase{"UndefinedCp1252ByteIsReplaced", Doc("\\'81\\par"), "\xEF\xBF\xBD"},
        TextCase{"RawHighBytesAreCp1252", Doc("caf\xE9\\par"), "caf\xC3\xA9"},
        TextCase{"UnicodeSkipsItsFallback", Doc("\\u8364?x\\par"), "\xE2\x82\xACx"},
        TextCase{"NegativeUnicode", Doc("\\u-4064?\\par"), "\xEF\x80\xA0"},
        TextCase{"UcSetsTheFallbackLength", Doc("{\\uc2\\u233 ab}c\\par"), "\xC3\xA9" "c"},
        TextCase{"FallbackCountsAHexEscapeAsOne", Doc("\\u233\\'e9x\\par"), "\xC3\xA9x"},
        TextCase{"SurrogatePairs", Doc("\\u-10179?\\u-8704?\\par"), "\xF0\x9F\x98\x80"},
        TextCase{"TabLineAndBullet", Doc("\\bullet\\tab a\\line b\\par"),
                 "\xE2\x80\xA2\ta\nb"},
        TextCase{"ListTextIsPlainText", Doc("{\\listtext \\'95\\tab}Item\\par"),
                 "\xE2\x80\xA2\tItem"},
        TextCase{"Quotes", Doc("\\lquote x\\rquote \\ldblquote y\\rdblquote \\emdash\\par"),
                 "\xE2\x80\x98x\xE2\x80\x99\xE2\x80\x9Cy\xE2\x80\x9D\xE2\x80\x94"},
        TextCase{"NonBreakingSpace", Doc("a\\~b\\par"), "a\xC2\xA0" "b"},
        TextCase{"UnknownWordsSkipped", Doc("\\pard\\sa200\\sl276\\slmult1\\qc\\lang9 Hi\\par"),
                 "Hi"},
        TextCase{"OverlongWordSkipped", Doc(std::string("\\").append(100, 'x').append(" Hi\\par")), "Hi"},
        TextCase{"StarredDestinationSkipped", Doc("{\\*\\generator Writer 1.0;}Hi\\par"),
                 "Hi"},
        TextCase{"UnknownStarredDestinationSkipped", Doc("{\\*\\zzz {a}{\\b b}c}Hi\\par"),
                 "Hi"},
        TextCase{"InfoAndStylesheetSkipped",
                 Doc("{\\stylesheet{\\s0 Normal;}}{\\info{\\title T}{\\author A}}Hi\\par"),
                 "Hi"},
        TextCase{"PicturesSkipped", Doc("{\\pict\\pngblip 89504e47}Hi\\par"), "Hi"},
        TextCase{"FieldShowsItsResult",
                 Doc("{\\field{\\*\\fldinst HYPERLINK \"x\"}{\\fldrslt Link}}\\par"), "Link"},
        TextCase{"EscapedNewlineIsAParagraph", Doc("a\\\nb"), "a\nb"},
        TextCase{"TextAfterTheDocumentSpaceOnly", Doc("Hi\\par") + "\r\n", "Hi"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(RtfReaderTest, FormattingRunsFollowGroupsAndToggles) {
  const RtfDocument document =
      ReadRtf(Doc("\\f1\\fs36\\cf1\\b Title\\b0\\par\\f0\\fs22\\cf0 a {\\i it} \\ul u\\ulnone "
                  "\\cf2 c\\cf9 k\\plain p\\par"));
  ASSERT_EQ(document.paragraphs.size(), 2u);
  const auto& title = document.paragraphs[0].runs;
  ASSERT_EQ(title.size(), 1u);
  EXPECT_EQ(title[0].text, "Title");
  EXPECT_TRUE(title[0].style.bold);
  EXPECT_EQ(title[0].style.half_points, 36);
  EXPECT_EQ(title[0].style.colour, 0xA02030u);
  EXPECT_EQ(title[0].style.family, "Comic Sans MS");

  struct Expect {
    const char* text;
    bool bold, italic, underline;
    int half_points;
    std::uint32_t colour;
  };
  const Expect expected[] = {
      {"a ", false, false, false, 22, 0x000000},
      {"it", false, true, false, 22, 0x000000},  // the group's italic ends with the group
      {" ", false, false, false, 22, 0x000000},
      {"u", false, false, true, 22, 0x000000},
      {"c", false, false, false, 22, 0x184E8C},
      {"k", false, false, false, 22, 0x000000},  // a colour beyond the table is automatic
      {"p", false, false, false, 24, 0x000000},  // \plain: the defaults
  };
  const auto& body = document.paragraphs[1].runs;
  ASSERT_EQ(body.size(), std::size(expected));
  for (std::size_t i = 0; i < body.size(); ++i) {
    const Expect& e = expected[i];
    const RtfStyle& s = body[i].style;
    EXPECT_EQ(body[i].text, e.text);
    EXPECT_EQ(s.bold, e.bold) << e.text;
    EXPECT_EQ(s.italic, e.italic) << e.text;
    EXPECT_EQ(s.underline, e.underline) << e.text;
    EXPECT_EQ(s.half_points, e.half_points) << e.text;
    EXPECT_EQ(s.colour, e.colour) << e.text;
    EXPECT_EQ(s.family, "Arial") << e.text;  // \f0, then the \deff font after \plain
  }
}

// One \par gives one paragraph, two give two with the second empty, and text after the last \par
// opens another paragraph.
TEST(RtfReaderTest, ParIsTheEndOfAParagraphNotTheStartOfAnother) {
  EXPECT_EQ(ReadRtf(Doc("A\\par")).paragraphs.size(), 1u);
  EXPECT_EQ(ReadRtf(Doc("A\\par\\par")).paragraphs.size(), 2u);
  EXPECT_EQ(ReadRtf(Doc("A\\par B")).paragraphs.size(), 2u);
}

TEST(RtfReaderTest, NeighbouringTextOfOneStyleIsOneRun) {
  // Neither the group around b nor \b0 and \i0, when bold and italic are already off, changes the
  // style, so all four letters stay in one run.
  const RtfDocument document = ReadRtf(Doc("a{b}\\b0 c\\i0 d\\par"));
  ASSERT_EQ(document.paragraphs.size(), 1u);
  ASSERT_EQ(document.paragraphs[0].runs.size(), 1u);
  EXPECT_EQ(document.paragraphs[0].runs[0].text, "abcd");
}

TEST(RtfReaderTest, AHyperlinkFieldMarksItsResultWithTheTarget) {
  const RtfDocument document = ReadRtf(
      Doc("See {\\field{\\*\\fldinst HYPERLINK \"rules.rtf\"}{\\fldrslt\\b the rules}} now, "
          "{\\field{\\*\\fldinst PAGE}{\\fldrslt 7}}\\par"));
  ASSERT_EQ(document.paragraphs.size(), 1u);
  const auto& runs = document.paragraphs[0].runs;
  // The PAGE field's 7 has the same plain style as the text before it and no link, so the two form
  // one run.
  ASSERT_EQ(runs.size(), 3u);
  EXPECT_EQ(runs[0].text, "See ");
  EXPECT_EQ(runs[0].link, "");
  EXPECT_EQ(runs[1].text, "the rules");
  EXPECT_EQ(runs[1].link, "rules.rtf");
  EXPECT_TRUE(runs[1].style.bold);
  // Another kind of field shows its result as plain text.
  EXPECT_EQ(runs[2].text, " now, 7");
  EXPECT_EQ(runs[2].link, "");
  EXPECT_FALSE(document.damaged);
}

TEST(RtfReaderTest, ExtremeParametersAreClamped) {
  // 99999999999999 does not fit an int, yet it is clamped to the top of 400 half points; -5 rises
  // to the bottom of 2; a negative colour index gives automatic colour 0.
  const RtfDocument document = ReadRtf(Doc("\\fs99999999999999 big\\fs-5 small\\cf-3 x\\par"));
  ASSERT_EQ(document.paragraphs.size(), 1u);
  const auto& runs = document.paragraphs[0].runs;
  // There are two runs, not three: \cf-3 gives colour 0, the same as before, so small and x merge.
  ASSERT_EQ(runs.size(), 2u);
  EXPECT_EQ(runs[0].style.half_points, 400);
  EXPECT_EQ(runs[1].style.half_points, 2);
  EXPECT_EQ(runs[1].style.colour, 0u);
  EXPECT_FALSE(document.damaged);
}

struct DamagedCase {
  const char* name;
  std::string rtf;
  std::string text;  // what is still read
};

class RtfDamagedTest : public ::testing::TestWithParam<DamagedCase> {};

// Damage does not discard what was read before it: the flag is set and the text up to the fault is
// kept.
TEST_P(RtfDamagedTest, KeepsWhatWasReadAndSaysSo) {
  const RtfDocument document = ReadRtf(GetParam().rtf);
  EXPECT_TRUE(document.damaged);
  EXPECT_EQ(document.Text(), GetParam().text);
}

// Empty or non-RTF input gives no text; an unfinished document keeps its partial last paragraph; a
// broken or cut-off hex escape loses its backslash and quote but keeps the letters; an extra
// brace, or text other than the trailing CR LF accepted above, ends the reading and is flagged.
INSTANTIATE_TEST_SUITE_P(
    Documents, RtfDamagedTest,
    ::testing::Values(
        DamagedCase{"Empty", "", ""},
        DamagedCase{"NotRtf", "Just some words", ""},
        DamagedCase{"Truncated", std::string(kHead) + "One\\par Tw", "One\nTw"},
        DamagedCase{"TruncatedInsideGroup", std::string(kHead) + "A\\par{\\b B", "A\nB"},
        DamagedCase{"EndsWithBackslash", std::string(kHead) + "A\\", "A"},
        DamagedCase{"BrokenHexEscape", Doc("A\\'zzB\\par"), "AzzB"},
        DamagedCase{"HexEscapeCutOff", std::string(kHead) + "A\\'f", "Af"},
        DamagedCase{"ExtraClosingBrace", Doc("A\\par") + "}B", "A"},
        DamagedCase{"TextAfterTheDocument", Doc("A\\par") + "tail", "A"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(RtfReaderTest, DeepNestingBeyondTheLimitIsNotShownButTheRestIs) {
  // The x sits ten levels beyond kRtfMaxDepth, but the braces still balance, so once the too-deep
  // part is dropped, reading goes on and B follows A.
  const std::string deep = std::string(kRtfMaxDepth + 10, '{') + "x" +
                           std::string(kRtfMaxDepth + 10, '}');
  const RtfDocument document = ReadRtf(Doc(std::string("A").append(deep).append("B\\par")));
  EXPECT_TRUE(document.damaged);
  EXPECT_EQ(document.Text(), "AB");
}

TEST(RtfReaderTest, InputBeyondTheSizeLimitIsCutAndFlagged) {
  std::string big = kHead;
  while (big.size() <= kRtfMaxInput) big += "word \\par ";
  big += "}";
  const RtfDocument document = ReadRtf(big);
  EXPECT_TRUE(document.damaged);
  EXPECT_GT(document.paragraphs.size(), 1000u);
}

}  // namespace
}  // namespace mizuto::ui
