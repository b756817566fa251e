// Status bar fields for play and the editor, the fading colour and repainting on change.
#include <gtest/gtest.h>

#include "ui/status_bar.h"

namespace mizuto::ui {
namespace {

// Every character is 7 pixels wide, so every expected offset below is 7 times a character count.
int FixedWidth(std::string_view text, const TextStyle&) {
  return 7 * static_cast<int>(text.size());
}

StatusBar MakeBar() {
  StatusBar bar;
  bar.set_text_width(FixedWidth);
  // The bottom 25 pixels of an 800x600 window.
  bar.set_area({0, 575, 800, 25});
  return bar;
}

std::vector<std::string> Labels(const std::vector<StatusField>& fields) {
  std::vector<std::string> labels;
  for (const StatusField& f : fields) labels.push_back(f.label);
  return labels;
}

// Each option removes one field in play. The editor replaces both with its own three counts, even
// with both options off.
TEST(StatusBar, FieldsFollowTheOptionsAndTheEditor) {
  const StatusBar bar = MakeBar();
  StatusValues v;
  using L = std::vector<std::string>;
  EXPECT_EQ(Labels(bar.Fields(v)), (L{"Tiles", "Moves left", "Time", "Status"}));
  v.show_moves = false;
  EXPECT_EQ(Labels(bar.Fields(v)), (L{"Tiles", "Time", "Status"}));
  v.show_time = false;
  EXPECT_EQ(Labels(bar.Fields(v)), (L{"Tiles", "Status"}));
  v.editor = true;  // all three counts, whatever the options
  EXPECT_EQ(Labels(bar.Fields(v)), (L{"Tiles", "Free Tiles", "Needed", "Status"}));
}

// Each value starts after its label plus three spaces ("Tiles" + 3 = 8 characters = 56 pixels).
// The next label starts after room for the widest value plus three spaces, e.g. "000   " is 42
// pixels. Labels pass through the translator, so "Time" shows as "Zeit".
TEST(StatusBar, ValuesSitAfterTheLabelAndTheirRoom) {
  StatusBar bar = MakeBar();
  bar.set_translator([](const std::string& s) { return s == "Time" ? std::string("Zeit") : s; });
  StatusValues v;
  v.tiles = "144";
  const std::vector<StatusField> f = bar.Fields(v);
  ASSERT_EQ(f.size(), 4u);
  EXPECT_EQ(f[0].value_x, f[0].label_x + 7 * 8);  // "Tiles   "
  EXPECT_EQ(f[1].label_x, f[0].value_x + 7 * 6);  // room "000   "
  EXPECT_EQ(f[2].label_x, f[1].value_x + 7 * 5);  // room "00   "
  EXPECT_EQ(f[2].label, "Zeit");
  EXPECT_EQ(f[3].label_x, f[2].value_x + 7 * 8);  // room "00:00   "
  EXPECT_EQ(f[0].value, "144");
}

// Brightness is clamped to 0..1 and scales (255, 204, 204) with rounding to nearest: 0.5 gives
// 127.5 -> 128 and 102.
TEST(StatusBar, StatusColourScalesWithBrightness) {
  EXPECT_EQ(StatusBar::StatusColour(1), Rgb(255, 204, 204));
  EXPECT_EQ(StatusBar::StatusColour(0.5), Rgb(128, 102, 102));
  EXPECT_EQ(StatusBar::StatusColour(0), Rgb(0, 0, 0));
  EXPECT_EQ(StatusBar::StatusColour(-3), Rgb(0, 0, 0));
  EXPECT_EQ(StatusBar::StatusColour(7), Rgb(255, 204, 204));
}

// FillDXBar returns true only when it repaints. At 0.999, the colour rounds to the same values
// (254.7 -> 255, 203.8 -> 204), so nothing changes. A new area also repaints, with the picture
// resized to the new width.
TEST(StatusBar, RepaintsOnlyWhenAValueOrTheStatusColourChanges) {
  StatusBar bar = MakeBar();
  StatusValues v;
  v.status = "Select a game...";
  EXPECT_TRUE(bar.FillDXBar(v, nullptr));
  EXPECT_FALSE(bar.FillDXBar(v, nullptr));
  v.brightness = 0.999;  // the same colour: nothing to paint
  EXPECT_FALSE(bar.FillDXBar(v, nullptr));
  v.brightness = 0.5;
  EXPECT_TRUE(bar.FillDXBar(v, nullptr));
  v.time = "00:01";
  EXPECT_TRUE(bar.FillDXBar(v, nullptr));
  bar.set_area({0, 575, 640, 25});
  EXPECT_TRUE(bar.FillDXBar(v, nullptr));
  EXPECT_EQ(bar.picture().width(), 640);
}

}  // namespace
}  // namespace mizuto::ui
