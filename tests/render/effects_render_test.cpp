// The effects as the running form draws them under Xvfb, on a device with the full rules: each
// background type and each special effect changes the picture of a known board, sparks and
// fireworks show while they live and leave the board as it was, and a new GL context brings
// back every texture.
#include <epoxy/gl.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "support/headless_app.h"
#include "support/offscreen_renderer.h"
#include "support/picture_compare.h"
#include "support/test_layouts.h"
#include "ui/picture_file.h"

namespace mizuto::testing {
namespace {

using persist::MenuFlag;

constexpr int kWidth = 1024;
constexpr int kHeight = 768;

// A background no tile looks like: red across, blue down.
ui::Picture Gradient() {
  ui::Picture p(256, 256);
  for (int y = 0; y < 256; ++y) {
    for (int x = 0; x < 256; ++x) p.SetPixel(x, y, ui::Rgb(x, 90, y));
  }
  return p;
}

ui::Picture Plain(ui::Colour colour) {
  ui::Picture p(64, 64);
  p.Clear(colour);
  return p;
}

ui::Picture ProgramTexture(const char* name) {
  ui::PictureResult loaded =
      ui::LoadPictureFile(std::string(MIZUTO_PROGRAM_DIR) + "/Textures/" + name);
  return loaded.ok() ? std::move(loaded.picture) : ui::Picture();
}

// Textures whose red channel keeps 5 bits or fewer, found by their storage.
int SixteenBitTextures() {
  int found = 0;
  for (GLuint id = 1; id < 4096; ++id) {
    if (!glIsTexture(id)) continue;
    GLint target = 0;
    glGetTextureParameteriv(id, GL_TEXTURE_TARGET, &target);
    if (target != GL_TEXTURE_2D) continue;
    GLint red = 0;
    glGetTextureLevelParameteriv(id, 0, GL_TEXTURE_RED_SIZE, &red);
    if (red > 0 && red <= 5) ++found;
  }
  return found;
}

class EffectsRenderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(window_.Ok()) << window_.Error();
    app_.host().set_painter(&window_.painter());
    WriteFourFreeTilesLayout(app_.program_folder() / "Layouts" / "Four Corners.lay");
    app_.Start();
    persist::MenuFlags& flags = form().settings().flags;
    flags[MenuFlag::kShowTime] = false;
    flags[MenuFlag::kAnimations3D] = false;
    flags[MenuFlag::kAnimateCamera] = false;
    // The first start's options chose a background around the board: the test chooses its own.
    for (MenuFlag f :
         {MenuFlag::kTextureAsBackground, MenuFlag::kSphere, MenuFlag::kCube, MenuFlag::kSkyBox}) {
      flags[f] = false;
    }
    form().board_view().ChooseDevice(app::BoardView::DeviceChoice::kHardware);
    if (!form().view_3d()) form().Toggle3D();
    form().LoadLayoutClick(form().layouts().Find("Four Corners"));
    ASSERT_EQ(form().game_mode(), core::GameMode::kSolitaire);
    app_.AdvanceMs(6000);  // the board has faded in
    form().board_view().SetBackgroundPicture(&background_);
    form().board_view().SetSkyBoxSource([] {
      return std::array<ui::Picture, 6>{Plain(ui::Rgb(200, 40, 40)),  Plain(ui::Rgb(40, 200, 40)),
                                        Plain(ui::Rgb(40, 40, 200)),  Plain(ui::Rgb(200, 200, 40)),
                                        Plain(ui::Rgb(40, 200, 200)), Plain(ui::Rgb(200, 40, 200))};
    });
    const ui::Picture environment = ProgramTexture("Environment.jpg");
    const ui::Picture bump = ProgramTexture("Bump.jpg");
    ASSERT_FALSE(environment.empty());
    ASSERT_FALSE(bump.empty());
    form().board_view().SetEffectPictures(environment, bump);
  }
  app::TMz& form() { return app_.form(); }
  ui::Picture Frame() {
    form().Redraw();
    app_.AdvanceMs(100);
    return window_.Capture();
  }
  // The faces of the four tiles.
  std::vector<ui::Rect> Faces() {
    std::vector<ui::Rect> faces;
    for (int tile = 1; tile <= 4; ++tile) {
      int x = 0;
      int y = 0;
      if (form().board_view().FaceCentre(tile, &x, &y)) faces.push_back({x - 12, y - 18, 24, 36});
    }
    return faces;
  }
  double FacesChanged(const ui::Picture& a, const ui::Picture& b) {
    double share = 0.0;
    const std::vector<ui::Rect> faces = Faces();
    for (const ui::Rect& face : faces) share += ChangedShare(a, b, face);
    return faces.empty() ? 0.0 : share / static_cast<double>(faces.size());
  }

  ui::Picture background_ = Gradient();
  OffscreenRenderer window_{kWidth, kHeight};
  HeadlessApp app_;
};

TEST_F(EffectsRenderTest, EachBackgroundTypeDrawsItsOwnPictureBehindTheBoard) {
  const ui::Rect board = form().bars().rects().board;
  struct Case {
    const char* name;
    MenuFlag flag;
    render::BackgroundType type;
  } cases[] = {
      {"texture as background", MenuFlag::kTextureAsBackground, render::BackgroundType::kTexture},
      {"sphere", MenuFlag::kSphere, render::BackgroundType::kSphere},
      {"cube", MenuFlag::kCube, render::BackgroundType::kCube},
      {"sky box", MenuFlag::kSkyBox, render::BackgroundType::kSkyBox}};
  const ui::Picture normal = Frame();
  ASSERT_EQ(form().board_view().background_type(), render::BackgroundType::kNormal);
  std::vector<ui::Picture> shown;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    form().settings().flags[c.flag] = true;
    shown.push_back(Frame());
    form().settings().flags[c.flag] = false;
    EXPECT_EQ(form().board_view().background_type(), c.type);
    EXPECT_GT(ChangedShare(normal, shown.back(), board), 0.5);
    for (size_t other = 0; other + 1 < shown.size(); ++other) {
      EXPECT_GT(ChangedShare(shown[other], shown.back(), board), 0.2) << cases[other].name;
    }
  }
  // The sky box in its colours: the front face fills the middle of the board behind the tiles.
  form().settings().flags[MenuFlag::kSkyBox] = true;
  const ui::Picture sky = Frame();
  const ui::Colour middle = sky.GetPixel(board.x + board.width / 2, board.y + 40);
  EXPECT_GT((middle >> 16) & 0xFF, 150u) << std::hex << middle;
  EXPECT_LT((middle >> 8) & 0xFF, 100u) << std::hex << middle;
  // Paused, the quad stands in for it; on the software rules the picture of the 2D view.
  form().PauseClick();
  Frame();
  EXPECT_EQ(form().board_view().background_type(), render::BackgroundType::kTexture);
  form().PauseClick();
  form().board_view().ChooseDevice(app::BoardView::DeviceChoice::kSoftware);
  EXPECT_TRUE(SameArea(normal, Frame(), board));
  EXPECT_EQ(form().board_view().background_type(), render::BackgroundType::kNormal);
}

TEST_F(EffectsRenderTest, EachSpecialEffectDressesTheFaces) {
  struct Case {
    const char* name;
    MenuFlag flag;
    int model;  // stored HighPolygon
  } cases[] = {{"environment mapping", MenuFlag::kEnvironmentMapping, 0},
               {"bump mapping (EMBM)", MenuFlag::kBumpMapping, 0},
               {"bump mapping (emboss)", MenuFlag::kEmboss, 0},
               {"cube mapping", MenuFlag::kCubeMap, 3}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    form().settings().view3d.high_polygon = c.model;
    const ui::Picture plain = Frame();
    EXPECT_LT(FacesChanged(plain, Frame()), 0.01) << "a still board draws the same";
    form().settings().flags[c.flag] = true;
    const ui::Picture dressed = Frame();
    form().settings().flags[c.flag] = false;
    EXPECT_GT(FacesChanged(plain, dressed), 0.3);
  }
}

TEST_F(EffectsRenderTest, SparksAndFireworksShowWhileTheyLiveAndLeaveTheBoardAsItWas) {
  const ui::Rect board = form().bars().rects().board;
  const ui::Picture still = Frame();
  int x = 0;
  int y = 0;
  ASSERT_TRUE(form().board_view().FaceCentre(1, &x, &y));
  form().EmitParticlesAtTile(1, 60);
  const ui::Picture sparks = Frame();
  EXPECT_GT(ChangedShare(still, sparks, {x - 100, y - 100, 200, 200}), 0.005);
  app_.AdvanceMs(1500);
  EXPECT_TRUE(SameArea(still, window_.Capture(), board)) << "the last spark has gone";

  form().board_view().LaunchFireworks(10);
  app_.AdvanceMs(1500);  // the rockets have burst
  EXPECT_GT(ChangedShare(still, window_.Capture(), board), 0.002);
  form().board_view().StopFireworks();
  EXPECT_TRUE(SameArea(still, Frame(), board));
}

TEST_F(EffectsRenderTest, ANewContextBringsBackEveryTextureAndTheGameGoesOn) {
  // Effects that do not change with time, so that two frames can be compared.
  form().settings().flags[MenuFlag::kSphere] = true;
  form().settings().flags[MenuFlag::kEmboss] = true;
  const ui::Picture before = Frame();
  const core::Board board = form().table().board;
  app_.host().recreate_graphics = [this] { return window_.RecreateContext(); };
  const int devices = form().devices_created();
  form().RecreateDevice();
  ASSERT_EQ(form().devices_created(), devices + 1);
  EXPECT_EQ(app_.host().graphics_recreated(), 1);
  const ui::Picture after = Frame();
  // Bars, panel, background, tiles and effects: everything is drawn as before.
  EXPECT_LT(ChangedShare(before, after, {0, 0, kWidth, kHeight}), 0.01);
  EXPECT_EQ(form().table().board.positions, board.positions);
  // "Force 16-bit textures": the opaque pictures are made again in 5-6-5 bits.
  form().settings().flags[MenuFlag::kForce16] = false;
  form().Force16Click();
  Frame();
  EXPECT_EQ(SixteenBitTextures(), 0);
  form().settings().flags[MenuFlag::kForce16] = true;
  form().Force16Click();
  Frame();
  EXPECT_GE(SixteenBitTextures(), 2) << "the background and the environment";
}

// "Disable textured interface": the open menu's list is copied as it is, its shadow no longer
// blended into the board below; the board itself stays as it was.
TEST(TexturedInterfaceTest, WithoutItTheInterfaceIsCopiedUnblended) {
  OffscreenRenderer window(kWidth, kHeight);
  ASSERT_TRUE(window.Ok()) << window.Error();
  HeadlessApp app(ProgramFolderWithSettings({"FirstLaunch=2", "ShowTime=0"}));
  app.host().set_painter(&window.painter());
  app.Start();
  ASSERT_TRUE(app.form().RunCommand("NewClick"));
  app.AdvanceMs(3000);
  ui::MenuController& menus = app.form().bars().menu_ui();
  const ui::Rect play = menus.bar().ItemRects(&app.form().bars().menus().main())[0];
  app.Click(play.x + play.width / 2, play.y + play.height / 2);
  ASSERT_TRUE(menus.open());
  const ui::Rect board = app.form().bars().rects().board;
  std::vector<ui::Picture> frames;
  for (const bool copied : {false, true}) {
    app.form().settings().flags[MenuFlag::kNoTextureInterface] = copied;
    app.form().Redraw();
    app.AdvanceMs(100);
    frames.push_back(window.Capture());
  }
  const ui::Rect under_the_list{board.x, board.y, 400, 400};
  EXPECT_GT(ChangedShare(frames[0], frames[1], under_the_list), 0.005);
  const ui::Rect far_from_it{board.x + 600, board.y + 450, 250, 150};
  EXPECT_TRUE(SameArea(frames[0], frames[1], far_from_it));
}

// "Disable high-quality scores", read at start: Slider's score is written as text, not drawn
// with the digit pictures.
TEST(HighQualityScoresTest, TheScoreIsWrittenAsTextWhenTheyAreDisabledAtStart) {
  OffscreenRenderer window(kWidth, kHeight);
  ASSERT_TRUE(window.Ok()) << window.Error();
  std::vector<ui::Picture> scores;
  ui::Rect area;
  for (const char* line : {"ColKey=0", "ColKey=1"}) {
    SCOPED_TRACE(line);
    HeadlessApp app(ProgramFolderWithSettings({"FirstLaunch=2", "ShowTime=0", line}));
    std::filesystem::create_directories(app.program_folder() / "Textures");
    std::filesystem::copy_file(std::string(MIZUTO_PROGRAM_DIR) + "/Textures/Digits.bmp",
                               app.program_folder() / "Textures" / "Digits.bmp");
    app.host().set_painter(&window.painter());
    app.Start();
    ASSERT_TRUE(app.form().RunCommand("Slider1Click"));
    app.AdvanceMs(3000);
    app.form().Redraw();
    app.AdvanceMs(100);
    const ui::Rect board = app.form().bars().rects().board;
    // The score stands at 0.8 of the board's width, 10 pixels below its middle.
    area = {board.x + board.width * 8 / 10, board.y + board.height / 2 + 10, 80, 30};
    scores.push_back(window.Capture());
  }
  EXPECT_GT(ChangedShare(scores[0], scores[1], area), 0.05);
}

}  // namespace
}  // namespace mizuto::testing
