// A question asked during a game leaves the texts beside its board in view: the window moves to
// the part of the board left of them when it would cover them and fits there, and stays centred
// otherwise.
#include <gtest/gtest.h>

#include "support/headless_app.h"
#include "ui/window_placement.h"

namespace mizuto::testing {
namespace {

constexpr char kQuestion[] =
    "No more moves. Do you want to give up ? (If you reply Yes and made a good score, you'll "
    "enter the hall of fame. If you reply No, the game will go back one move)";

TEST(WindowOverGameTest, AQuestionLeavesTheGameTextsInViewWhenItFitsBesideThem) {
  struct Case {
    const char* command;  // the game started, or none
    int width;
    int height;
    bool beside_texts;  // else centred as any window
  };
  const Case cases[] = {
      {"Kumika1Click", 1024, 768, true},
      {"Slider1Click", 1024, 768, true},
      {"DevOziduColumnsClick", 1024, 768, true},
      {"Kumika1Click", 800, 600, false},   // wider than the board left of the texts
      {"Clicks1Click", 1024, 768, false},  // no texts beside the board
      {nullptr, 1024, 768, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << (c.command ? c.command : "no game") << " " << c.width);
    HeadlessApp app(c.width, c.height);
    app.Start();
    app::TMz& form = app.form();
    if (c.command != nullptr) {
      ASSERT_TRUE(form.RunCommand(c.command));
    }
    app.AdvanceMs(50);
    const ui::Rect board = form.bars().rects().board;
    const int texts_x = board.x + board.width * 8 / 10;
    ui::Rect shown;
    // Kumika's question, wrapped as on the screen of a 1280 pixels wide desktop.
    app::WindowDialogs dialogs = RealWindowDialogs(
        app,
        [&] {
          if (!form.windows().exclusive()) return false;
          shown = form.windows().rect();
          form.windows().FSWEnd();
          return true;
        },
        1280);
    dialogs.ShowMessage(core::MessageKind::kConfirmation, kQuestion, app::MessageButtons::kYesNo);
    ASSERT_FALSE(shown.Empty());
    const ui::Rect centred =
        ui::PlaceWindow(shown.width - 2 * ui::kWindowBorder, shown.height - 2 * ui::kWindowBorder,
                        {c.width, c.height, board, 0});
    EXPECT_EQ(shown.y, centred.y) << "only the column changes";
    if (c.beside_texts) {
      EXPECT_GT(centred.x + centred.width, texts_x) << "centred, it would cover them";
      EXPECT_LT(shown.x + shown.width, texts_x);
      EXPECT_GE(shown.x, board.x);
    } else {
      EXPECT_EQ(shown, centred);
    }
  }
}

}  // namespace
}  // namespace mizuto::testing
