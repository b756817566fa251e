// Draws a layout board from its scene over OpenGL 3.3, layer by layer with every mark.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/board.h"
#include "core/game_mode.h"
#include "core/removal_animation.h"
#include "render/board_scene.h"
#include "render/board_shader.h"
#include "render/board_textures.h"
#include "render/effect_textures.h"
#include "render/face_batch.h"
#include "render/grid_boards.h"
#include "render/model_batch.h"
#include "render/render_options.h"
#include "render/vertex_buffer.h"

namespace mizuto::render {

// Which tiles carry a mark this frame (0 = none).
struct BoardMarks {
  std::array<int, 2> selected{};           // the player's own selection: darkened
  std::array<int, 2> opponent_selected{};  // network game: green
  std::array<int, 2> hint{};               // the pulsing hint pair
  std::array<int, 2> highlighted{};        // "Highlight Current Tile": own and opponent's
};

// The options that change how the board looks.
struct BoardLook {
  // Every tile shows its back but the selected ones (Memory, the editor).
  bool face_down = false;
  // "Hide Impossible Moves" blanks the tiles the free rule holds (Solitaire).
  bool free_rule_look = true;
  // The face of each tile number, 0..144, when the game pairs its own faces; null: the tile
  // set's order.
  const core::TileFace* faces = nullptr;
  // "Follow Me" turns the board after the pointer in this game.
  bool follows_pointer = true;
  bool vertical_variation = false;
  bool hide_impossible_moves = false;
  bool colored_layers = false;
  bool fully_textured = false;  // sides and backs wear the border texture
  BorderKind border = BorderKind::kDefault;
  bool platform = false;  // "Show Platform"
  bool highlight_current = false;
  bool shadows = true;
  bool lighting = true;  // off on a software-rasterizing device
  core::AnimationType animation_type = core::AnimationType::kGhost;
  SpecialEffect effect = SpecialEffect::kNone;  // how the faces are dressed
  double time_ms = 0.0;                         // drives the hint pulse and the environment's drift
};

// The menu options that reach the look of the board.
void ApplyRenderOptions(const RenderOptions& options, BoardLook& look);

class BoardRenderer {
 public:
  // Needs a current GL 3.3 context; on failure returns false with the reason.
  bool Init(std::string* error);

  // Cuts the tile set into face and border textures (the device objects of the tiles).
  void SetTileSet(const ui::Picture& tile_set, const FaceTextureOptions& options,
                  bool anti_aliased = true);

  // "Marble" and "Ivory" border pictures, as loaded by the caller; empty pictures fall back to
  // the Default border.
  void SetBorderPictures(const ui::Picture& marble, const ui::Picture& ivory,
                         bool square_only = false, bool anti_aliased = true);
  // The platform picture and the program logo for "Show Platform".
  void SetPlatformPictures(const ui::Picture& platform, const ui::Picture& logo,
                           bool high_resolution = false, bool anti_aliased = true);
  // The environment and bump pictures of the special effects, and the background the cube
  // map reflects.
  void SetEffectPictures(const ui::Picture& environment, const ui::Picture& bump) {
    effects_.SetPictures(environment, bump);
  }
  void SetCubeMapBackground(const ui::Picture& background) { effects_.SetBackground(background); }
  // The small tile-set strip of the grid games.
  void SetSmallTileSet(const ui::Picture& strip, bool high_resolution = false,
                       bool anti_aliased = true);

  // Draws the board into the scene's game area over what is there (the caller clears and draws
  // the background); the viewport is the whole client area again afterwards. removal may be
  // null.
  void Render(const BoardScene& scene, const core::Board& board, const BoardMarks& marks,
              const BoardLook& look, const core::RemovalAnimation* removal, int client_width,
              int client_height);

  // The rounded models are drawn with no more slices than the tiles' size on screen can show;
  // off, always with the chosen model (to compare the two).
  void set_level_of_detail(bool on) { level_of_detail_ = on; }
  // The model resolution drawn last.
  int drawn_resolution() const { return models_.model().resolution; }

  // The grid games: the board changed (Kumika's and Hashira's moving tiles change every frame).
  // factors: the scene's, with which the board was built.
  void SetGridBoard(const GridBoard& board, const SceneFactors& factors);
  // Draws the grid board in the base material: plain boxes and piece sides in the border
  // texture, faces with the small tiles.
  void RenderGrid(const BoardScene& scene, const BoardLook& look, int client_width,
                  int client_height);

 private:
  struct FaceChoice {
    int face = 0;
    int material = 0;
  };
  FaceChoice ChooseFace(const core::Board& board, int tile, const BoardMarks& marks,
                        const BoardLook& look, int layer_material, int base) const;
  void Upload(const BoardScene& scene);
  void PrepareFaces(const BoardScene& scene, const core::Board& board, const BoardMarks& marks,
                    const BoardLook& look);
  void DrawLayer(const BoardScene& scene, const core::Board& board, const BoardMarks& marks,
                 const BoardLook& look, const core::RemovalAnimation* removal, int layer);
  void DrawRemovalTile(const BoardScene& scene, const core::Board& board, const BoardLook& look,
                       const core::RemovalAnimation& removal, int index);
  void DrawHighlight(const BoardScene& scene, int tile, int layer);
  void BindBorder(const BoardLook& look, bool back_span = false);
  void BeginScene(const BoardScene& scene, const BoardLook& look, int client_height);
  void EndScene(int client_width, int client_height);
  void DrawPlatform(const BoardLook& look);
  void DrawModels(const BoardScene& scene, const BoardLook& look, int layer, int layer_material,
                  float alpha);

  BoardShader shader_;
  BoardTextures textures_;
  EffectTextures effects_;
  FaceBatch faces_;
  VertexBuffer boxes_;
  VertexBuffer sides_;
  VertexBuffer shadows_;
  VertexBuffer dynamic_;
  ModelBatch models_;
  VertexBuffer platform_;
  VertexBuffer grid_boxes_;
  VertexBuffer grid_faces_;
  VertexBuffer grid_lines_;
  int grid_box_vertices_ = 0;
  int grid_face_vertices_ = 0;
  int grid_line_vertices_ = 0;
  std::uint64_t uploaded_revision_ = ~std::uint64_t{0};
  // Per frame: fade alpha and whether the tiles blend.
  float fade_alpha_ = 1.0f;
  bool fading_ = false;
  bool depth_faces_ = false;
  bool steep_ = false;
  bool level_of_detail_ = true;
};

}  // namespace mizuto::render
