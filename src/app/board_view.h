// The board on screen for the main form: the scene (camera, geometry, picking — no GPU needed)
// and, when a screen exists, the renderer that draws it.
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "core/solitaire.h"
#include "games/game.h"
#include "render/background_renderer.h"
#include "render/board_effects.h"
#include "render/board_renderer.h"
#include "render/board_scene.h"
#include "render/grid_boards.h"
#include "render/render_options.h"
#include "render/start_objects_motion.h"
#include "render/start_screen_objects.h"
#include "ui/picture.h"

namespace mizuto::app {

class BoardView {
 public:
  // The tile set used until a tile-set picture is loaded: our generated faces.
  BoardView();

  // Creates the GPU side; needs a current GL context. Returns "" or the reason it failed.
  std::string InitRenderer();
  bool has_renderer() const { return renderer_ != nullptr; }
  // Lets go of every GL object while their context still exists; InitRenderer makes them
  // again from the pictures kept here.
  void ReleaseRenderer();
  // A software rasterizer draws the board at once: no fly-in, no fade, no particles. The
  // display settings may choose it ("REF") or the full rules ("HAL") on any driver; by default
  // a software driver takes the software rules.
  bool software_device() const { return software_device_; }
  enum class DeviceChoice { kDefault, kHardware, kSoftware };
  void ChooseDevice(DeviceChoice choice);
  // The driver itself rasterizes in software (whatever rules were chosen).
  bool software_driver() const { return software_driver_; }
  // The camera flies in from start to its own parameters over about two seconds.
  void LaunchFlyIn(const render::CameraParams& start);
  void StopFlyIn() { scene_.camera.fly_timer = 0.0f; }
  // A new game: the board fades in again, and a spin of the old board stops turning.
  void StartNewBoard();
  // Removed pairs fly away only with "Enable Animations" on a hardware rasterizer.
  bool tile_animations() const { return options_.animations && !software_device_; }
  // "Camera Animations": the fly-in and the contemplation moves run.
  void set_camera_animations(bool on) { camera_animations_ = on; }
  // "Particle Animations": sparks are thrown, on a device with the full rules.
  void set_particle_animations(bool on) { particle_animations_ = on; }
  bool particles_shown() const { return particle_animations_ && !software_device_; }
  // Sparks off a tile of board (where it is drawn) or off a grid game's cell.
  void EmitAtTile(const core::Board& board, int tile, int count);
  void EmitAtCell(const games::GridLook& grid, float column, float row, int count);
  // The game-over fireworks: count rockets (0 stops them), on a device with the full rules.
  void LaunchFireworks(int count);
  void StopFireworks() { effects_.fireworks().Stop(); }
  const render::BoardEffects& effects() const { return effects_; }
  void SetParticlePicture(const ui::Picture& particle) { effects_.SetParticlePicture(particle); }

  void SetTileSet(ui::Picture tile_set);
  // The tile-set picture the faces are cut from.
  const ui::Picture& tile_set() const { return tile_set_; }
  // The small tiles of the grid games.
  void SetSmallTileSet(ui::Picture small_set);
  void SetArea(int x, int y, int width, int height);
  void SetGo3D(bool go_3d);
  // The 3D menu's options: tile model, borders, platform, shadows, contemplation, and the face
  // options (labels, size, filtering), which cut the face textures again when they change.
  void SetRenderOptions(const render::RenderOptions& options);
  const render::FaceTextureOptions& face_options() const { return face_options_; }
  const render::RenderOptions& render_options() const { return options_; }
  // Border and platform pictures (Textures/); empty ones leave the defaults.
  void SetScenePictures(const ui::Picture& marble, const ui::Picture& ivory,
                        const ui::Picture& platform, const ui::Picture& logo);
  bool go_3d() const { return scene_.view().go_3d; }

  // The theme's background: the 3D backgrounds and the cube map are made of it. The picture is
  // the caller's and must outlive this view (it is read again for a new GL context).
  void SetBackgroundPicture(const ui::Picture* picture);
  // Where the sky box's six pictures (front, back, right, left, down, up) come from: decoded when
  // the sky box is first shown, dropped once uploaded. None: no sky box, the box stands in.
  using SkyBoxSource = std::function<std::array<ui::Picture, 6>()>;
  void SetSkyBoxSource(SkyBoxSource source) { sky_box_source_ = std::move(source); }
  bool has_sky_box() const { return static_cast<bool>(sky_box_source_); }
  // The environment and bump pictures of the special effects.
  void SetEffectPictures(const ui::Picture& environment, const ui::Picture& bump);
  // The background drawn behind the board from the next frame on.
  void SetBackgroundType(render::BackgroundType type) { background_type_ = type; }
  render::BackgroundType background_type() const { return background_type_; }

  // The board changed: tile lists are rebuilt before the next frame.
  void RebuildTiles(const core::Board& board);
  // One frame: motion by the frame factor, then drawing (when a renderer exists).
  // Returns the shuffle spin's step: when to reshuffle, when it has ended.
  // A grid game draws its grid in place of the tiles.
  render::ShuffleSpin::Step Frame(core::SolitaireGame& game, const games::GridLook* grid,
                                  float frame_factor, bool paused, const render::BoardLook& look,
                                  int client_width, int client_height,
                                  const games::OpponentMarks& opponent = {});

  // The topmost tile under a client point, 0 for none.
  int Pick(int x, int y) const;
  // The layout editor: among the places `valid` accepts, the one whose tile face would lie
  // under a client point, the highest layer first; none when no such place is there.
  std::optional<core::Position> PlaceUnder(int x, int y,
                                           const std::function<bool(int, int, int)>& valid) const;
  // Client position of a tile's face centre, for tests and the pointer.
  bool FaceCentre(int tile, int* x, int* y) const;
  // The grid cell under a client point, and a cell's face centre.
  std::optional<games::GridCell> PickCell(const games::GridLook& grid, int x, int y) const;
  bool CellCentre(const games::GridLook& grid, games::GridCell cell, int* x, int* y) const;
  std::optional<std::pair<games::GridCell, games::GridCell>> PickPair(const games::GridLook& grid,
                                                                      int x, int y) const;

  // The stored camera as the settings hold it, put back at start as it was left: the rules of
  // changing the contemplation mode do not apply.
  void RestoreCamera(const render::CameraParams& params, render::Contemplation mode,
                     bool camera_based);
  const render::CameraParams& camera_params() const { return scene_.camera.params; }
  // Follow Me: the pointer, in game-area pixels, turns the board (Camera-based: moves the eye).
  void FollowPointer(int x, int y, bool follow_game);
  // Right drag: the board turns with the pointer's way from the press.
  void BeginCameraDrag() { drag_start_ = scene_.camera.params; }
  void DragCamera(int dx, int dy);

  // Camera commands of the keys, the wheel and the menu.
  void TurnCamera(float yaw, float pitch);
  // Distance (kept within the camera's limits) and roll steps of the keys.
  void Zoom(float delta);
  void Roll(float delta);
  void Wheel(int notches, bool tilt);
  void ResetPosition();
  // After a camera command: picking sees the new view before the next frame.
  void RefreshTransforms() { scene_.RefreshTransforms(); }

  // The start-screen objects: the meshes that could be read (uploaded once a renderer exists).
  void SetStartMeshes(render::StartMeshes meshes);
  // Some mesh could be read and, on screen, the objects' shader is built.
  bool start_objects_ready() const;
  // One frame of the objects: they move by the frame factor and, when a renderer exists, are
  // drawn into the area (client pixels) over what is there.
  void StartObjectsFrame(float frame_factor, const render::Viewport& area, int client_width,
                         int client_height);
  const render::StartObjectsMotion& start_motion() const { return start_motion_; }

  render::BoardScene& scene() { return scene_; }
  // The grid cells the pointer designates ({0, 0}: none), marked on the grid.
  void SetDesignatedCells(games::GridCell first, games::GridCell second) {
    designated_ = {first, second};
  }
  const std::array<games::GridCell, 2>& designated_cells() const { return designated_; }
  // The last frame moved the board or the camera, or sparks fly; the next one will differ.
  bool Moving() const { return scene_.Moving() || effects_.Moving(); }
  // A grid board seen flat (the 2D view): what its pieces do changes nothing outside its
  // boxes, so a frame that moves only them may redraw only there.
  bool PieceMotionBounded(const games::GridLook* grid) const;
  // The client pixels such a frame changes: where the boxes that moved or changed since the
  // last frame were drawn and where they stand now (every box when a special effect moves the
  // faces by itself). Empty when nothing changed; none before a grid was drawn.
  std::optional<ui::Rect> PiecePart(const games::GridLook& grid) const;

 private:
  render::BoardScene scene_;
  std::unique_ptr<render::BoardRenderer> renderer_;
  std::array<games::GridCell, 2> designated_{};
  std::optional<render::GridBoard> drawn_grid_;  // the grid's boxes in the last frame
  ui::Picture tile_set_;
  ui::Picture small_set_;
  render::RenderOptions options_;
  render::FaceTextureOptions face_options_;
  bool software_device_ = false;
  bool software_driver_ = false;
  DeviceChoice device_choice_ = DeviceChoice::kDefault;
  bool camera_animations_ = true;
  bool particle_animations_ = true;
  render::BoardEffects effects_;
  std::unique_ptr<render::BackgroundRenderer> background_;
  render::BackgroundType background_type_ = render::BackgroundType::kNormal;
  const ui::Picture* background_picture_ = nullptr;
  SkyBoxSource sky_box_source_;
  bool sky_box_failed_ = false;
  ui::Picture environment_, bump_;
  int background_side_ = 0;
  void UploadBackgrounds();
  // The effects' own clock: frame factors summed into milliseconds.
  double effects_ms_ = 0.0;
  void EmitRemovalSparks(const core::SolitaireGame& game, const render::BoardLook& look);
  render::CameraParams drag_start_;
  ui::Picture marble_, ivory_, platform_, logo_;
  render::StartMeshes start_meshes_;
  render::StartObjectsMotion start_motion_;
  std::unique_ptr<render::StartScreenObjects> start_objects_;
  void UploadTileSet();
  void UploadScenePictures();
  void ApplyCameraModes(const render::RenderOptions& options);
};

}  // namespace mizuto::app
