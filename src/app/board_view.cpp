// Board view: the render scene plus, on screen, its renderer.
#include "app/board_view.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <cstdio>

#include "core/tiles.h"
#include "render/board_projection.h"
#include "render/camera.h"
#include "render/device_info.h"
#include "render/grid_look.h"
#include "render/test_tile_set.h"

namespace mizuto::app {

// The constructor starts with the generated test faces. With no renderer yet, SetTileSet only
// stores the picture and sizes the scene's tile cell; the faces reach the GPU in InitRenderer.
BoardView::BoardView() {
  SetTileSet(render::MakeTestTileSet());
}

// Only a failure of the board renderer is returned. Failures of the start objects, the particles
// and the 3D backgrounds go to stderr, and the view runs without them. The renderer is kept only
// after its Init succeeds, so has_renderer stays false on failure. The uploads at the end resend
// the pictures kept here, which is how a new context after ReleaseRenderer gets them back.
std::string BoardView::InitRenderer() {
  auto renderer = std::make_unique<render::BoardRenderer>();
  std::string error;
  if (!renderer->Init(&error)) return error;
  renderer_ = std::move(renderer);
  // The objects only decorate the start screen: without them the game goes on.
  auto start_objects = std::make_unique<render::StartScreenObjects>();
  if (start_objects->Init(&error)) {
    start_objects_ = std::move(start_objects);
    start_objects_->SetMeshes(start_meshes_);
  } else {
    std::fprintf(stderr, "Start-screen objects: %s\n", error.c_str());
  }
  // This must be set before ChooseDevice, because kDefault resolves to the software rules from
  // this flag.
  software_driver_ = render::CurrentContextIsSoftware();
  ChooseDevice(device_choice_);
  if (!effects_.InitRenderer(&error)) std::fprintf(stderr, "Particles: %s\n", error.c_str());
  auto background = std::make_unique<render::BackgroundRenderer>();
  if (background->Init(&error)) {
    background_ = std::move(background);
  } else {
    std::fprintf(stderr, "3D backgrounds: %s\n", error.c_str());
  }
  // A new context holds none of the old textures. Zero makes UploadBackgrounds upload even when
  // the side it computes equals the previous context's.
  background_side_ = 0;
  UploadBackgrounds();
  UploadTileSet();
  if (!small_set_.empty()) renderer_->SetSmallTileSet(small_set_, false, options_.anti_aliased);
  UploadScenePictures();
  return {};
}

// Resetting the side and the sky-box failure lets the next InitRenderer upload the backgrounds
// again and try the sky box once more.
void BoardView::ReleaseRenderer() {
  renderer_.reset();
  start_objects_.reset();
  background_.reset();
  effects_.ReleaseRenderer();
  background_side_ = 0;
  sky_box_failed_ = false;
}

// For example, kDefault on a software driver gives the software rules, kHardware never does, and
// kSoftware always does. Switching to the software rules clears the live sparks and stops the
// fireworks, so nothing left over stays on screen.
void BoardView::ChooseDevice(DeviceChoice choice) {
  device_choice_ = choice;
  software_device_ =
      choice == DeviceChoice::kSoftware || (choice == DeviceChoice::kDefault && software_driver_);
  if (software_device_) {
    effects_.particles().Clear();
    effects_.fireworks().Stop();
  }
}

// Tiles are numbered 1 to kMaxTiles and index board.positions, so 0 or anything out of range is
// ignored, as is a tile that is not on the board. The realistic_2d flag matches the layout the
// tile is drawn with, so the spark starts at the drawn centre.
void BoardView::EmitAtTile(const core::Board& board, int tile, int count) {
  if (!particles_shown() || tile <= 0 || tile > core::kMaxTiles) return;
  const core::Position at = board.positions[static_cast<size_t>(tile)];
  if (!at.OnBoard()) return;
  const bool realistic_2d = !scene_.view().SimpleCubes() && !scene_.view().go_3d;
  effects_.Emit(render::LayoutTileBox(at.x, at.y, at.z, scene_.factors(), realistic_2d).centre,
                count);
}

// A grid without geometry throws no sparks.
void BoardView::EmitAtCell(const games::GridLook& grid, float column, float row, int count) {
  if (!particles_shown() || grid.geometry == nullptr) return;
  const render::TileBox box =
      render::GridCellBox(*grid.geometry, column, row, false, scene_.factors(),
                          render::GridLean(scene_.view().go_3d, options_.emphasize_3d));
  effects_.Emit(box.centre, count);
}

// On the software rules the count becomes 0, which stops the fireworks instead of launching them.
void BoardView::LaunchFireworks(int count) {
  if (software_device_) count = 0;
  effects_.LaunchFireworks(count, effects_ms_);
}

void BoardView::EmitRemovalSparks(const core::SolitaireGame& game, const render::BoardLook& look) {
  const core::RemovalAnimation& removal = game.animation;
  if (!particles_shown() || !removal.active || removal.progress <= 0.0f) return;
  // While the whole part of the progress is even, each tile of the pair throws a spark.
  if (static_cast<int>(removal.progress) % 2 != 0) return;
  const bool realistic_2d = !scene_.view().SimpleCubes() && !scene_.view().go_3d;
  for (int index = 0; index < 2; ++index) {
    const render::RemovalPose pose =
        render::RemovalTilePose(removal, index, look.animation_type, look.vertical_variation,
                                game.board.grid, scene_.factors(), realistic_2d);
    effects_.Emit(pose.centre, 1);
  }
}

// Only the pointer is stored; the caller owns the picture. Zeroing the side forces a new upload
// even when the texture size has not changed. A null picture uploads an empty one.
void BoardView::SetBackgroundPicture(const ui::Picture* picture) {
  background_picture_ = picture;
  background_side_ = 0;
  UploadBackgrounds();
}

// Copies are kept so that a later InitRenderer, or a background upload, can send them again.
void BoardView::SetEffectPictures(const ui::Picture& environment, const ui::Picture& bump) {
  environment_ = environment;
  bump_ = bump;
  if (renderer_) renderer_->SetEffectPictures(environment_, bump_);
}

// This queries GL_MAX_TEXTURE_SIZE, so it needs a current context. It returns early when the
// computed side equals the last one uploaded. Calling it after every options change therefore
// costs nothing unless the high-resolution option, the limit or the picture changed. The cube map
// is rebuilt from the same picture, and the effect pictures are sent again after it.
void BoardView::UploadBackgrounds() {
  if (!renderer_) return;
  GLint largest = 0;
  glGetIntegerv(GL_MAX_TEXTURE_SIZE, &largest);
  const int side = render::BackgroundTextureSide(options_.high_resolution, largest);
  if (side == background_side_) return;
  background_side_ = side;
  // A static empty picture keeps the reference valid when no background is set.
  static const ui::Picture kNone;
  const ui::Picture& picture = background_picture_ ? *background_picture_ : kNone;
  if (background_) background_->SetPicture(picture, side);
  renderer_->SetCubeMapBackground(picture);
  renderer_->SetEffectPictures(environment_, bump_);
}

void BoardView::LaunchFlyIn(const render::CameraParams& start) {
  render::LaunchCamera(scene_.camera, start, {});
}

void BoardView::StartNewBoard() {
  // The fade restarts and any spin stops, so the new board is not turned by the old shuffle.
  scene_.fade.Start();
  scene_.spin.Stop();
}

// The comparison must run before options_ is overwritten, because it checks the new face options
// and anti-aliasing against the old ones. The view keeps its current go_3d and grid_game, which
// the options do not carry. Faces are cut again only when they changed. The scene pictures are
// always resent, and the backgrounds only when their side changes.
void BoardView::SetRenderOptions(const render::RenderOptions& options) {
  const bool faces_changed = render::FaceOptionsOf(options) != face_options_ ||
                             options.anti_aliased != options_.anti_aliased;
  options_ = options;
  scene_.SetView(render::ViewOf(options, scene_.view().go_3d, scene_.view().grid_game));
  scene_.SetShadows(options.shadows);
  ApplyCameraModes(options);
  if (faces_changed) {
    face_options_ = render::FaceOptionsOf(options);
    UploadTileSet();
  }
  UploadScenePictures();
  UploadBackgrounds();
}

// For example, going from Camera-based to Rotate switches Camera-based off before the mode
// changes. Going into Camera-based sets the mode first and then switches Camera-based on.
void BoardView::ApplyCameraModes(const render::RenderOptions& options) {
  render::CameraState& camera = scene_.camera;
  // Rotate and Camera-based exclude each other, so the one being left goes first.
  if (!options.camera_based) render::SetCameraBased(camera, false);
  if (options.contemplation != camera.mode) render::SetContemplation(camera, options.contemplation);
  if (options.camera_based) render::SetCameraBased(camera, true);
}

// The fields are written directly, not through SetContemplation or SetCameraBased. Camera-based is
// still dropped under Rotate, so the two never hold together.
void BoardView::RestoreCamera(const render::CameraParams& params, render::Contemplation mode,
                              bool camera_based) {
  render::CameraState& camera = scene_.camera;
  camera.params = params;
  // A hand-edited file may hold any distance; the wheel and the keys keep it within range.
  camera.params.distance = std::clamp(params.distance, render::kMinDistance, render::kMaxDistance);
  camera.mode = mode;
  camera.camera_based = camera_based && mode != render::Contemplation::kRotate;
}

// Pixel coordinates become floats and are measured against the game area's size.
void BoardView::FollowPointer(int x, int y, bool follow_game) {
  const render::Viewport& area = scene_.area();
  render::CalculOffset(scene_.camera, static_cast<float>(x), static_cast<float>(y), area.width,
                       area.height, go_3d(), follow_game);
}

// The offsets apply to the parameters BeginCameraDrag stored, not to the current ones, so a drag
// turns by the pointer's total way from the press.
void BoardView::DragCamera(int dx, int dy) {
  render::DragCamera(scene_.camera, drag_start_, dx, dy);
}

void BoardView::SetScenePictures(const ui::Picture& marble, const ui::Picture& ivory,
                                 const ui::Picture& platform, const ui::Picture& logo) {
  marble_ = marble;
  ivory_ = ivory;
  platform_ = platform;
  logo_ = logo;
  UploadScenePictures();
}

// Each pair goes to the renderer only when both of its pictures are non-empty, which leaves the
// renderer's own defaults otherwise. The start objects receive the ivory picture whenever they
// exist.
void BoardView::UploadScenePictures() {
  if (!renderer_) return;
  if (!marble_.empty() && !ivory_.empty()) {
    renderer_->SetBorderPictures(marble_, ivory_, false, options_.anti_aliased);
  }
  if (!platform_.empty() && !logo_.empty()) {
    renderer_->SetPlatformPictures(platform_, logo_, options_.high_resolution,
                                   options_.anti_aliased);
  }
  if (start_objects_) start_objects_->SetTexture(ivory_, options_.anti_aliased);
}

// The meshes are kept so that objects created by a later InitRenderer get them too.
void BoardView::SetStartMeshes(render::StartMeshes meshes) {
  start_meshes_ = std::move(meshes);
  if (start_objects_) start_objects_->SetMeshes(start_meshes_);
}

// On screen, a failed objects shader gives false. Otherwise the answer is true once any mesh slot
// holds a mesh; with no renderer, only the meshes count.
bool BoardView::start_objects_ready() const {
  if (renderer_ && !start_objects_) return false;
  for (const auto& mesh : start_meshes_) {
    if (mesh) return true;
  }
  return false;
}

void BoardView::StartObjectsFrame(float frame_factor, const render::Viewport& area,
                                  int client_width, int client_height) {
  // The motion advances even without GPU objects, so start_motion() stays in step either way.
  start_motion_.Advance(frame_factor);
  if (start_objects_) start_objects_->Draw(start_motion_, area, client_width, client_height);
}

// The cell size comes from the picture's dimensions and reaches the scene before the upload.
void BoardView::SetTileSet(ui::Picture tile_set) {
  tile_set_ = std::move(tile_set);
  const core::CellDimensions cell = core::CellSize(tile_set_.width(), tile_set_.height());
  scene_.SetTileCell(cell.width, cell.height);
  UploadTileSet();
}

void BoardView::UploadTileSet() {
  if (renderer_) renderer_->SetTileSet(tile_set_, face_options_, options_.anti_aliased);
}

void BoardView::SetArea(int x, int y, int width, int height) {
  // Width and height are never below 1; for example, a 0 x 0 area becomes 1 x 1.
  scene_.SetGameArea({x, y, std::max(width, 1), std::max(height, 1)});
}

// The view is copied, changed and set back whole, so its other settings stay as they were.
void BoardView::SetGo3D(bool go_3d) {
  render::ViewSettings view = scene_.view();
  view.go_3d = go_3d;
  scene_.SetView(view);
}

void BoardView::RebuildTiles(const core::Board& board) {
  scene_.RebuildTiles(board);
}

// The order matters. Sparks are emitted before the scene moves, and the effects clock advances: a
// frame factor of 1 adds 1000/83, about 12.05 ms. The grid's boxes are stored even without a
// renderer, so PiecePart and picking work off screen. Without a renderer, only the effects step
// and the spin's step is returned.
render::ShuffleSpin::Step BoardView::Frame(core::SolitaireGame& game, const games::GridLook* grid,
                                           float frame_factor, bool paused,
                                           const render::BoardLook& look, int client_width,
                                           int client_height,
                                           const games::OpponentMarks& opponent) {
  render::SceneFrame frame;
  frame.frame_factor = frame_factor;
  frame.paused_or_over = paused;
  // Both flags derive from the one paused argument.
  frame.game_running = !paused;
  frame.follow_game = look.follows_pointer;
  frame.camera_animations = camera_animations_;
  frame.tile_animations = tile_animations();
  frame.no_effects = options_.effect == render::SpecialEffect::kNone;
  frame.immediate_fade = software_device_ || options_.effect == render::SpecialEffect::kBumpEmboss;
  if (grid == nullptr && !paused) EmitRemovalSparks(game, look);
  const render::ShuffleSpin::Step step = scene_.FrameMove(frame, game.board, &game.animation);
  effects_ms_ += static_cast<double>(frame_factor) * (1000.0 / 83.0);
  // The reset means that a frame of a tile board leaves no grid boxes, so PiecePart then returns
  // none.
  drawn_grid_.reset();
  if (grid != nullptr) {
    drawn_grid_ = render::GridBoardOf(*grid, scene_.factors(), scene_.view().go_3d,
                                      options_.emphasize_3d, designated_);
  }
  if (!renderer_) {
    effects_.Frame(frame_factor, effects_ms_, scene_.transforms().WorldViewProjection(),
                   scene_.area(), client_width, client_height);
    return step;
  }
  if (background_) {
    // Once SetSkyBox fails, the flag stops the pictures being decoded again every frame until
    // ReleaseRenderer clears it.
    if (background_type_ == render::BackgroundType::kSkyBox && !background_->has_sky_box() &&
        sky_box_source_ && !sky_box_failed_) {
      // Decoded only for the player who looks at it, and not kept once on the GPU; without
      // its pictures the box stands in.
      sky_box_failed_ = !background_->SetSkyBox(sky_box_source_());
    }
    background_->Draw(background_type_, scene_.transforms(), scene_.area(), client_height);
    // The viewport goes back to the whole client before the board is drawn.
    glViewport(0, 0, client_width, client_height);
  }
  if (grid != nullptr) {
    // The caller's look is copied, and the render options are applied only to the copy.
    render::BoardLook full_look = look;
    render::ApplyRenderOptions(options_, full_look);
    renderer_->SetGridBoard(*drawn_grid_, scene_.factors());
    renderer_->RenderGrid(scene_, full_look, client_width, client_height);
  } else {
    render::BoardMarks marks;
    // Each mark is a pair: the player's two selections, the hint's two tiles, the current tile
    // with the opponent's hover, and the opponent's two selections.
    marks.selected = {game.first_selected, game.second_selected};
    marks.hint = {game.hint.first, game.hint.second};
    marks.highlighted = {game.current_tile, opponent.hover};
    marks.opponent_selected = {opponent.first, opponent.second};
    render::BoardLook full_look = look;
    render::ApplyRenderOptions(options_, full_look);
    renderer_->Render(scene_, game.board, marks, full_look, &game.animation, client_width,
                      client_height);
  }
  // The sparks and the fireworks stand over the board.
  effects_.Frame(frame_factor, effects_ms_, scene_.transforms().WorldViewProjection(),
                 scene_.area(), client_width, client_height);
  return step;
}

bool BoardView::PieceMotionBounded(const games::GridLook* grid) const {
  // For example, a grid game in the 2D view gives true, while a tile board or any 3D view gives
  // false.
  return grid != nullptr && grid->geometry != nullptr && !scene_.view().go_3d;
}

// Here "before" is the boxes stored by the last Frame and "now" is rebuilt from the grid's current
// state with the same factors and designated cells. Without moving faces, only the boxes that
// differ count. With moving faces, every box before and after is united, and either being empty
// gives none.
std::optional<ui::Rect> BoardView::PiecePart(const games::GridLook& grid) const {
  if (!drawn_grid_) return std::nullopt;
  const render::GridBoard now = render::GridBoardOf(grid, scene_.factors(), scene_.view().go_3d,
                                                    options_.emphasize_3d, designated_);
  const glm::mat4 m = scene_.transforms().WorldViewProjection();
  // These two effects slide their picture over every face as time goes.
  const bool faces_move = options_.effect == render::SpecialEffect::kEnvironmentMapping ||
                          options_.effect == render::SpecialEffect::kBumpEmbm;
  if (!faces_move) {
    return render::GridBoardChange(*drawn_grid_, now, scene_.factors(), m, scene_.area());
  }
  const auto before = render::GridBoardBounds(*drawn_grid_, scene_.factors(), m, scene_.area());
  const auto after = render::GridBoardBounds(now, scene_.factors(), m, scene_.area());
  if (!before || !after) return std::nullopt;
  return ui::Union(*before, *after);
}

// Every place in every layer is tested against its front face quad, and a later match overwrites
// an earlier one. For example, matches at z 1 and z 2 in the same spot give z 2. The valid
// callback receives column, row and layer in that order.
std::optional<core::Position> BoardView::PlaceUnder(
    int x, int y, const std::function<bool(int, int, int)>& valid) const {
  const glm::vec2 pointer(static_cast<float>(x), static_cast<float>(y));
  const glm::mat4 m = scene_.transforms().WorldViewProjection();
  // Layers upwards, columns from the right, rows downwards: the last match is the highest.
  std::optional<core::Position> found;
  for (int z = 1; z <= core::kBoardLayers; ++z) {
    for (int column = core::kBoardColumns; column >= 1; --column) {
      for (int row = 1; row <= core::kBoardRows; ++row) {
        if (!valid(column, row, z)) continue;
        const render::TileBox box = render::LayoutTileBox(column, row, z, scene_.factors());
        if (render::QuadContains(m, render::MakeBoxCorners(box, scene_.factors()).front,
                                 scene_.area(), pointer)) {
          found = core::MakePosition(column, row, z);
        }
      }
    }
  }
  return found;
}

int BoardView::Pick(int x, int y) const {
  return scene_.Pick(glm::vec2(static_cast<float>(x), static_cast<float>(y)));
}

// The centre is truncated to whole pixels. On false, x and y are left as they were.
bool BoardView::FaceCentre(int tile, int* x, int* y) const {
  const auto centre = scene_.FaceCentre(tile);
  if (!centre) return false;
  *x = static_cast<int>(centre->x);
  *y = static_cast<int>(centre->y);
  return true;
}

std::optional<games::GridCell> BoardView::PickCell(const games::GridLook& grid, int x,
                                                   int y) const {
  return render::PickGridCell(grid, scene_.factors(), scene_.view().go_3d, options_.emphasize_3d,
                              scene_.transforms().WorldViewProjection(), scene_.area(),
                              glm::vec2(static_cast<float>(x), static_cast<float>(y)));
}

std::optional<std::pair<games::GridCell, games::GridCell>> BoardView::PickPair(
    const games::GridLook& grid, int x, int y) const {
  // Unlike PickCell and CellCentre, this passes neither the 3D flag nor the 3D emphasis.
  return render::PickGridPair(grid, scene_.factors(), scene_.transforms().WorldViewProjection(),
                              scene_.area(),
                              glm::vec2(static_cast<float>(x), static_cast<float>(y)));
}

bool BoardView::CellCentre(const games::GridLook& grid, games::GridCell cell, int* x,
                           int* y) const {
  const auto centre = render::GridCellCentre(
      grid, cell, scene_.factors(), scene_.view().go_3d, options_.emphasize_3d,
      scene_.transforms().WorldViewProjection(), scene_.area());
  if (!centre) return false;
  *x = static_cast<int>(centre->x);
  *y = static_cast<int>(centre->y);
  return true;
}

// The picture is kept so that InitRenderer can upload it again for a new context.
void BoardView::SetSmallTileSet(ui::Picture small_set) {
  small_set_ = std::move(small_set);
  if (renderer_) renderer_->SetSmallTileSet(small_set_, false, options_.anti_aliased);
}

// Turn and tilt accumulate without limits here, unlike the distance in Zoom.
void BoardView::TurnCamera(float yaw, float pitch) {
  scene_.camera.params.turn += yaw;
  scene_.camera.params.tilt += pitch;
}

void BoardView::Zoom(float delta) {
  float& distance = scene_.camera.params.distance;
  // For example, a step that would pass kMaxDistance leaves the distance at kMaxDistance.
  distance = std::clamp(distance + delta, render::kMinDistance, render::kMaxDistance);
}

void BoardView::Roll(float delta) {
  scene_.camera.params.roll += delta;
}

void BoardView::Wheel(int notches, bool tilt) {
  render::WheelCamera(scene_.camera, notches, tilt);
}

void BoardView::ResetPosition() {
  render::ResetBoardPosition(scene_.camera);
}

}  // namespace mizuto::app
