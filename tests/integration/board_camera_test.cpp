// The 3D camera driven through the program: Follow Me, Camera-based, the right drag, leaving
// Rotate, and the camera and the 2D/3D choice kept for the next start.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "support/e2e_program.h"
#include "support/headless_app.h"

namespace mizuto::testing {
namespace {

using persist::MenuFlag;
using platform::MouseButton;
using platform::PointerEvent;

struct Point {
  int x = 0;
  int y = 0;
  friend bool operator==(const Point&, const Point&) = default;
};

class BoardCameraTest : public ::testing::Test {
 protected:
  void SetUp() override {
    app_.Start();
    form().RunCommand("Go3DClick");
    ASSERT_TRUE(form().view_3d());
    form().RandomSolitaireGame1Click();
    // The fly-in timer must already be zero, or the face positions measured below would still be
    // moving with the fly-in rather than with the pointer.
    app_.AdvanceMs(2500);  // the fly-in is over
    ASSERT_EQ(form().board_view().scene().camera.fly_timer, 0.0f);
    // Tiles are numbered 1 to 144 here, and the loop stops at the first one still on the board, so
    // tile_ stays 0 only when no tile is on the board.
    for (int t = 1; t <= 144 && tile_ == 0; ++t) {
      if (form().solitaire().board.OnBoard(t)) tile_ = t;
    }
  }
  app::TMz& form() { return app_.form(); }
  ui::MenuModel& menus() { return form().bars().menus(); }
  const ui::Rect& board() { return form().bars().rects().board; }
  // A menu click, then time for a frame unless told otherwise.
  void Choose(const char* name, uint32_t then_ms = 50) {
    ui::MenuItem& item = menus().Item(name);
    // The command runs only when the menu model reports the click as taken, and the item itself is
    // passed along with its command name.
    if (menus().Click(item)) form().RunCommand(item.command, &item);
    app_.AdvanceMs(then_ms);
  }
  // Where the tile's face is drawn after the pointer rested at (x, y) for one frame.
  Point FaceAfterPointerAt(int x, int y) {
    app_.MoveTo(x, y);
    app_.AdvanceMs(50);
    return Face();
  }
  Point Face() {
    Point p;
    // EXPECT rather than ASSERT because the helper returns a value: a failure is recorded and a
    // Point of (0, 0) comes back.
    EXPECT_TRUE(form().board_view().FaceCentre(tile_, &p.x, &p.y));
    return p;
  }
  const render::CameraParams& camera() { return form().board_view().camera_params(); }

  HeadlessApp app_;
  // The tile watched by Face; 0 until SetUp finds one on the board.
  int tile_ = 0;
};

// Follow Me is measured as the face's shift between two pointer positions, so Normal must give 0
// and a faster mode a larger shift than a slower one.
TEST_F(BoardCameraTest, FollowMeTurnsTheBoardTowardThePointerFasterModesFartherNormalNot) {
  // How far the face moves between the pointer at the left and at the right of the board.
  const auto shift_in = [this](const char* item, bool go_3d) {
    // Go3DClick switches between the views, so it is run only when the current view differs from
    // the one asked for.
    if (form().view_3d() != go_3d) form().RunCommand("Go3DClick");
    Choose(item);
    const int y = board().y + board().height / 2;
    const Point left = FaceAfterPointerAt(board().x + 50, y);
    const Point right = FaceAfterPointerAt(board().x + board().width - 50, y);
    // The offset stays while the pointer rests.
    app_.AdvanceMs(200);
    EXPECT_EQ(Face(), right) << item;
    // The shift is the sum of the x and y distances, e.g. faces at (300, 200) and (330, 205) give
    // 30 + 5 = 35.
    return std::abs(right.x - left.x) + std::abs(right.y - left.y);
  };
  const int normal = shift_in("Normal1", true);
  const int slow = shift_in("FollowMeSlow1", true);
  const int fast = shift_in("FollowMeFast1", true);
  const int fast_in_2d = shift_in("FollowMeFast1", false);
  EXPECT_EQ(normal, 0);
  EXPECT_GT(slow, 0);
  EXPECT_GT(fast, slow);
  EXPECT_EQ(fast_in_2d, 0) << "in the 2D view every mode counts as Normal";
}

// Fast Follow Me is chosen first so that Camera-based has a pointer-driven motion to apply to the
// eye.
TEST_F(BoardCameraTest, CameraBasedMovesTheEyeWhileTheBoardKeepsItsTurn) {
  Choose("FollowMeFast1");
  Choose("CameraBased");
  ASSERT_TRUE(form().settings().flags[MenuFlag::kCameraBased]);
  const int y = board().y + board().height / 2;
  const Point left = FaceAfterPointerAt(board().x + 50, y);
  // The board's yaw is read after each pointer position, so an unchanged yaw together with a moved
  // face shows that the eye moved, not the board.
  const float yaw_left = form().board_view().scene().transforms().yaw;
  const Point right = FaceAfterPointerAt(board().x + board().width - 50, y);
  const float yaw_right = form().board_view().scene().transforms().yaw;
  EXPECT_FLOAT_EQ(yaw_left, yaw_right) << "the board itself does not turn";
  EXPECT_NE(left, right) << "the view follows the pointer";
}

TEST_F(BoardCameraTest, RotateAndCameraBasedExcludeEachOther) {
  Choose("Rotate1");
  // While Rotate is chosen the Camera-based menu item is disabled.
  EXPECT_FALSE(menus().Item("CameraBased").enabled);
  // A stray click cannot turn it on while Rotate is chosen.
  form().settings().flags[MenuFlag::kCameraBased] = true;
  form().RunCommand("CameraBasedClick");
  EXPECT_FALSE(form().settings().flags[MenuFlag::kCameraBased]);
  EXPECT_FALSE(form().board_view().scene().camera.camera_based);

  Choose("Normal1");
  Choose("CameraBased");
  EXPECT_TRUE(form().board_view().scene().camera.camera_based);
  EXPECT_FALSE(menus().Item("Rotate1").enabled);
  // Running the command directly with the Rotate item gets round the disabled menu, yet
  // contemplation stays 0 and the camera stays Normal.
  form().RunCommand("ContemplationClick", &menus().Item("Rotate1"));
  EXPECT_EQ(form().settings().view3d.contemplation, 0);
  EXPECT_EQ(form().board_view().scene().camera.mode, render::Contemplation::kNormal);
}

TEST_F(BoardCameraTest, ARightDragTurnsAndTiltsTheBoardFromWhereItStoodAtThePress) {
  Choose("Normal1");
  const int x = board().x + board().width / 2;
  const int y = board().y + board().height / 2;
  const Point before = Face();
  // The press at the board's centre is the origin from which every later move of the drag is
  // measured.
  form().OnPointerDown(PointerEvent{x, y, MouseButton::kRight, 1, {}});
  form().OnPointerMove(PointerEvent{x + 60, y + 40, MouseButton::kRight, 0, {}});
  EXPECT_EQ(camera(), (render::CameraParams{76.0f, 0.0f, 56.0f, 0.0f}));
  // Each move counts from the press, not from the last move.
  form().OnPointerMove(PointerEvent{x + 20, y, MouseButton::kRight, 0, {}});
  EXPECT_EQ(camera(), (render::CameraParams{78.0f, 2.0f, 56.0f, 0.0f}));
  form().OnPointerMove(PointerEvent{x + 100, y - 60, MouseButton::kRight, 0, {}});
  form().OnPointerUp(PointerEvent{x + 100, y - 60, MouseButton::kRight, 1, {}});
  // Releasing the right button after a drag does not open the context popup.
  EXPECT_FALSE(form().popup_open());
  app_.AdvanceMs(50);
  EXPECT_NE(Face(), before) << "the board is drawn turned";
  // A move without the button held does not drag any more.
  const render::CameraParams dragged = camera();
  form().OnPointerMove(PointerEvent{x, y, MouseButton::kNone, 0, {}});
  EXPECT_EQ(camera(), dragged);

  // The 2D view is always frontal: a drag there leaves the board alone.
  form().RunCommand("Go3DClick");
  form().OnPointerDown(PointerEvent{x, y, MouseButton::kRight, 1, {}});
  form().OnPointerMove(PointerEvent{x + 60, y + 40, MouseButton::kRight, 0, {}});
  form().OnPointerUp(PointerEvent{x + 60, y + 40, MouseButton::kRight, 1, {}});
  EXPECT_EQ(camera(), dragged);
}

TEST_F(BoardCameraTest, LeavingRotateBringsTheBoardBackToTheFrontInEitherView) {
  // The same steps run twice: once leaving Rotate in 3D, once leaving it from the 2D view.
  for (const bool leave_in_2d : {false, true}) {
    // Choosing with 0 ms lets no frame pass, so the turn read next is the value the command set,
    // before the board turns by itself.
    Choose("Rotate1", 0);
    EXPECT_FLOAT_EQ(camera().turn, 790.0f) << "Rotate counts the turn in finer steps";
    app_.AdvanceMs(1000);
    EXPECT_GT(camera().turn, 850.0f) << "the board turns by itself";
    // When leaving in 2D, the view is switched to 2D before Normal is chosen and back to 3D after,
    // so the reset must happen even though Normal was chosen in 2D.
    if (leave_in_2d) form().RunCommand("Go3DClick");
    Choose("Normal1");
    if (leave_in_2d) form().RunCommand("Go3DClick");
    app_.AdvanceMs(50);
    EXPECT_FLOAT_EQ(camera().turn, 79.0f) << "left in 2D: " << leave_in_2d;
    // A cosine of 1 means the yaw is a whole number of full turns, so the board faces front
    // whatever turn Rotate had reached.
    EXPECT_NEAR(std::cos(form().board_view().scene().transforms().yaw), 1.0f, 1e-4f);
  }
}

TEST(BoardCameraRestartTest, TheCameraAndThe2D3DChoiceAreThereAtTheNextStart) {
  // The folder outlives the first app's scope so the second app can start on the same folder.
  std::filesystem::path folder;
  render::CameraParams left_with;
  {
    HeadlessApp first;
    // Kept so the folder and its settings file survive the first app's destruction at the end of
    // the scope.
    first.KeepFolder();
    folder = first.program_folder();
    first.Start();
    app::TMz& form = first.form();
    form.RunCommand("Go3DClick");
    form.RandomSolitaireGame1Click();
    // Key presses and then a short right drag move the camera off its starting values; the
    // assertion below fixes the values the next start must bring back.
    for (const char key : {'4', '4', '2', '-', '/'}) form.FormKeyPress(key);
    form.OnPointerDown(PointerEvent{500, 400, MouseButton::kRight, 1, {}});
    form.OnPointerMove(PointerEvent{530, 390, MouseButton::kRight, 0, {}});
    form.OnPointerUp(PointerEvent{530, 390, MouseButton::kRight, 1, {}});
    left_with = form.board_view().camera_params();
    ASSERT_EQ(left_with, (render::CameraParams{79.5f, 1.5f, 58.0f, 1.0f}));
    // Two close requests are made, and the assertion after them checks that the host was asked to
    // quit, which is when the settings are written.
    form.RequestClose();
    form.RequestClose();
    ASSERT_TRUE(first.host().quit_requested());
  }
  // Each value is written as a whole number on its own CRLF line: 79.5 is stored as 79 and 1.5 as
  // 1.
  const std::string file = ReadFileText(folder / "Miz20.00.ini");
  for (const char* line : {"Go3D=1\r\n", "Position3DX=79\r\n", "Position3DY=1\r\n",
                           "Position3DZ=58\r\n", "Rotation3D=1\r\n"}) {
    EXPECT_NE(file.find(line), std::string::npos) << line;
  }

  // The second app is built on the first app's folder, so it reads the settings file written
  // above.
  HeadlessApp second(folder);
  second.Start();
  EXPECT_TRUE(second.form().view_3d());
  EXPECT_TRUE(second.form().board_view().go_3d());
  // Stored as whole numbers, rounded down.
  EXPECT_EQ(second.form().board_view().camera_params(),
            (render::CameraParams{79.0f, 1.0f, 58.0f, 1.0f}));
}

// The settings file holds values out of range: the distance 500 starts at kMaxDistance, while X at
// 85 is kept.
TEST(BoardCameraRestartTest, StoredValuesOutsideTheirRangeStartInside) {
  // 8 is the tag of the "Camera-based" mark, not a mode of its own.
  HeadlessApp app(ProgramFolderWithSettings(
      {"FirstLaunch=2", "Position3DZ=500", "Position3DX=85", "Contemplation=8"}));
  app.Start();
  EXPECT_EQ(app.form().board_view().camera_params(),
            (render::CameraParams{85.0f, 2.0f, render::kMaxDistance, 0.0f}));
  // A stored Contemplation of 8 does not become a mode of its own and starts as Normal.
  EXPECT_EQ(app.form().board_view().scene().camera.mode, render::Contemplation::kNormal);
}

}  // namespace
}  // namespace mizuto::testing
