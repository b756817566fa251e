// The layer loop of the board: sides, backs, faces with their marks, the removal pair, the
// highlight frame and the shadows, in that order for each layer.
#include "render/board_renderer.h"

#include <algorithm>

#include "core/move_analysis.h"
#include "render/board_animation.h"
#include "render/effect_pictures.h"
#include "render/model_detail.h"
#include "render/platform.h"

namespace mizuto::render {

namespace {

core::TileFace FaceOf(const BoardLook& look, int tile) {
  // A face table in the look overrides the fixed face of each tile, but only for indices 0 to
  // kMaxTiles.
  if (look.faces != nullptr && tile >= 0 && tile <= core::kMaxTiles) return look.faces[tile];
  return core::FaceOfTile(tile);
}

bool Contains(const std::array<int, 2>& pair, int tile) {
  // Tile 0 never matches, so an empty slot holding 0 marks nothing.
  return tile != 0 && (pair[0] == tile || pair[1] == tile);
}

void Band(std::vector<LitVertex2>& out, float x0, float y0, float x1, float y1, float z) {
  // The band is flat with a +z normal and is never turned. Its winding matches AppendRect.
  const LitVertex2 a{x0, y1, z, 0, 0, 1, 0, 0, 0, 0}, b{x1, y1, z, 0, 0, 1, 1, 0, 0, 0},
      c{x0, y0, z, 0, 0, 1, 0, 1, 0, 0}, d{x1, y0, z, 0, 0, 1, 1, 1, 0, 0};
  out.insert(out.end(), {a, b, c, c, b, d});
}

}  // namespace

// Only the display switches are copied. The face table, time, lighting and the other look fields
// keep their values.
void ApplyRenderOptions(const RenderOptions& o, BoardLook& look) {
  look.colored_layers = o.colored_layers;
  look.fully_textured = o.fully_textured;
  look.border = o.border;
  look.platform = o.platform;
  look.highlight_current = o.highlight_current;
  look.shadows = o.shadows;
  look.effect = o.effect;
}

bool BoardRenderer::Init(std::string* error) {
  // If the shader fails, nothing else is created and false is returned.
  if (!shader_.Init(error)) return false;
  faces_.Init();
  boxes_.Init(VertexLayout::kLit2);
  sides_.Init(VertexLayout::kLit);
  shadows_.Init(VertexLayout::kColour);
  dynamic_.Init(VertexLayout::kLit2);
  models_.Init();
  platform_.Init(VertexLayout::kLit);
  // The platform slab does not depend on the board, so it is uploaded once here.
  const auto slab = PlatformVertices();
  platform_.Upload(slab.data(), sizeof(slab));
  grid_boxes_.Init(VertexLayout::kLit2);
  grid_faces_.Init(VertexLayout::kLitMarked);
  grid_lines_.Init(VertexLayout::kLit2);
  return true;
}

void BoardRenderer::SetTileSet(const ui::Picture& tile_set, const FaceTextureOptions& options,
                               bool anti_aliased) {
  textures_.Upload(CutFacePictures(tile_set, options), anti_aliased);
}

void BoardRenderer::SetBorderPictures(const ui::Picture& marble, const ui::Picture& ivory,
                                      bool square_only, bool anti_aliased) {
  textures_.SetBorders(marble, ivory, square_only, anti_aliased);
}

void BoardRenderer::SetPlatformPictures(const ui::Picture& platform, const ui::Picture& logo,
                                        bool high_resolution, bool anti_aliased) {
  textures_.SetPlatform(MakePlatformPictures(platform, logo, high_resolution), anti_aliased);
}

void BoardRenderer::SetSmallTileSet(const ui::Picture& strip, bool high_resolution,
                                    bool anti_aliased) {
  // The strip is cut into squares of 64 or 32 pixels.
  const int size = high_resolution ? 64 : 32;
  textures_.SetSmallTiles(CutSmallTiles(strip, size), size, anti_aliased);
}

void BoardRenderer::Upload(const BoardScene& scene) {
  // Geometry goes to the GPU only when the scene's revision changes.
  if (uploaded_revision_ == scene.revision()) return;
  const BoardGeometry& g = scene.geometry();
  faces_.Upload(g);
  boxes_.Upload(g.boxes.data(), sizeof(g.boxes));
  sides_.Upload(g.sides.data(), g.sides.size() * sizeof(LitVertex));
  shadows_.Upload(g.shadows.data(), g.shadows.size() * sizeof(ColourVertex));
  // The models take the same geometry, so rounded tiles sit where the boxes would.
  models_.SetTiles(g, scene.factors(), scene.view().go_3d);
  uploaded_revision_ = scene.revision();
}

BoardRenderer::FaceChoice BoardRenderer::ChooseFace(const core::Board& board, int tile,
                                                    const BoardMarks& marks, const BoardLook& look,
                                                    int layer_material, int base) const {
  // The checks below run in order and later ones overwrite the material. A hint wins over the
  // player's selection, which wins over the opponent's, which wins over a blank face. The hint
  // material has no fade base.
  FaceChoice choice{FaceOf(look, tile), layer_material};
  // Face down, every tile but the selected ones shows blank, and the material stays the layer's.
  if (look.face_down) {
    if (!Contains(marks.selected, tile)) choice.face = core::kBlankFace;
    return choice;
  }
  // Under the free-rule look, a tile that FaceShown would show blank under solitaire rules is
  // blanked and darkened.
  if (look.free_rule_look &&
      core::FaceShown(board, tile, core::GameMode::kSolitaire, look.vertical_variation,
                      look.hide_impossible_moves) == core::kBlankFace) {
    choice.face = core::kBlankFace;
  }
  if (choice.face == core::kBlankFace) choice.material = base + kDarkenedMaterial;
  if (Contains(marks.opponent_selected, tile)) choice.material = base + kOpponentMaterial;
  if (Contains(marks.selected, tile)) choice.material = base + kDarkenedMaterial;
  if (Contains(marks.hint, tile)) choice.material = kHintMaterial;
  return choice;
}

void BoardRenderer::BindBorder(const BoardLook& look, bool back_span) {
  // Ivory tiles keep the Default texture on their backs.
  const BorderKind kind =
      back_span && look.border == BorderKind::kIvory ? BorderKind::kDefault : look.border;
  const GLuint border = textures_.border(kind);
  // Tiles are textured only when fully textured is on and the border texture exists; otherwise
  // they are drawn untextured.
  if (look.fully_textured && border) {
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, border);
    shader_.SetTexturing(Texturing::kPlain);
  } else {
    shader_.SetTexturing(Texturing::kNone);
  }
}

void BoardRenderer::Render(const BoardScene& scene, const core::Board& board,
                           const BoardMarks& marks, const BoardLook& look,
                           const core::RemovalAnimation* removal, int client_width,
                           int client_height) {
  Upload(scene);
  const ViewSettings& view = scene.view();
  if (!view.SimpleCubes()) {
    const int resolution =
        level_of_detail_
            ? DetailedResolution(view.model_resolution,
                                 TilePixels(scene.transforms().WorldViewProjection(), scene.area()))
            : view.model_resolution;
    models_.UseModel(resolution, view.go_3d);
  }
  BeginScene(scene, look, client_height);
  // steep_ and depth_faces_ are members read by DrawLayer, so they are set before the layer loop.
  steep_ = SteepView(scene.transforms(), scene.camera, view.go_3d);
  // Cubes are painted layer over layer; turning tiles and rounded models need the depth test.
  depth_faces_ = !view.SimpleCubes() || scene.spin.Running();
  DrawPlatform(look);
  // The face array stays bound on unit 1 for every layer; later calls only switch the texturing
  // mode.
  glActiveTexture(GL_TEXTURE1);
  glBindTexture(GL_TEXTURE_2D_ARRAY, textures_.faces());
  PrepareFaces(scene, board, marks, look);
  // Layers go from bottom to top, so with the depth test off, higher faces paint over lower ones.
  for (int layer = 1; layer <= core::kBoardLayers; ++layer) {
    DrawLayer(scene, board, marks, look, removal, layer);
  }
  EndScene(client_width, client_height);
}

void BoardRenderer::BeginScene(const BoardScene& scene, const BoardLook& look, int client_height) {
  const Viewport& area = scene.area();
  // GL counts y from the bottom of the window. Example: a client 600 high with area y 50 and
  // height 400 gives a GL y of 150.
  glViewport(area.x, client_height - area.y - area.height, area.width, area.height);
  // Only depth is cleared; the colour already drawn behind the board stays.
  glClear(GL_DEPTH_BUFFER_BIT);
  shader_.Use();
  const SceneTransforms& t = scene.transforms();
  shader_.SetTransforms(t.WorldViewProjection(), t.world);
  shader_.SetLighting(look.lighting);
  const ViewSettings& view = scene.view();
  const bool models = !view.SimpleCubes();
  // Rounded models are shaded smoothly; in the 2D view their light is stronger.
  shader_.SetShading(models, models && !view.go_3d ? 1.33f : 1.0f);
  shader_.SetModel(false);
  const bool effect_ready = effects_.Bind(look.effect);
  // If the effect's textures fail to bind, effect 0 is used.
  shader_.SetEffect(effect_ready ? static_cast<int>(look.effect) : 0, t.view * t.world,
                    static_cast<float>(look.time_ms), EmbossShift(t.world));
  fading_ = scene.fade.Fading();
  fade_alpha_ = scene.fade.Alpha();
  // Blending is on only during the fade, which needs it for the alpha of every material.
  if (fading_) {
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  } else {
    glDisable(GL_BLEND);
  }
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  // Culling is off by default; DrawModels turns it on only for the models.
  glDisable(GL_CULL_FACE);
}

void BoardRenderer::EndScene(int client_width, int client_height) {
  // Every state and texture unit used by the scene is released, unit 0 is left active, and the
  // full-client viewport comes back for whatever is drawn next.
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_BLEND);
  glBindVertexArray(0);
  for (int unit :
       {BoardShader::kEnvironmentUnit, BoardShader::kOffsetsUnit, BoardShader::kHeightsUnit}) {
    glActiveTexture(static_cast<GLenum>(GL_TEXTURE0 + unit));
    glBindTexture(GL_TEXTURE_2D, 0);
  }
  glActiveTexture(GL_TEXTURE0 + BoardShader::kCubeUnit);
  glBindTexture(GL_TEXTURE_CUBE_MAP, 0);
  glActiveTexture(GL_TEXTURE1);
  glBindTexture(GL_TEXTURE_2D_ARRAY, 0);
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, 0);
  glViewport(0, 0, client_width, client_height);
}

void BoardRenderer::DrawPlatform(const BoardLook& look) {
  if (!look.platform) return;
  // While fading, materials are taken from the kFadeBase block of the palette.
  const int base = fading_ ? kFadeBase : 0;
  shader_.SetMaterial(PaletteMaterial(base + 1, fading_ ? fade_alpha_ : 1.0f));
  glEnable(GL_DEPTH_TEST);
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, textures_.platform_top());
  shader_.SetTexturing(textures_.platform_top() ? Texturing::kPlain : Texturing::kNone);
  // The first kPlatformFrontVertices vertices take the top picture and the rest take the logo. A
  // missing texture (0) falls back to untextured.
  platform_.Draw(GL_TRIANGLES, 0, kPlatformFrontVertices);
  glBindTexture(GL_TEXTURE_2D, textures_.logo());
  shader_.SetTexturing(textures_.logo() ? Texturing::kPlain : Texturing::kNone);
  platform_.Draw(GL_TRIANGLES, kPlatformFrontVertices, kPlatformVertices - kPlatformFrontVertices);
}

void BoardRenderer::DrawModels(const BoardScene& scene, const BoardLook& look, int layer,
                               int layer_material, float alpha) {
  // The model scale includes the spin's scale, so models shrink and grow with the shuffle.
  shader_.SetModel(true, ModelScale(scene.factors(), scene.spin.ModelScale()));
  // The model is closed: its far half is never seen, and the rasterizer need not shade it.
  glEnable(GL_CULL_FACE);
  glCullFace(GL_BACK);
  // Faces first: the depth test then spares most of the hidden backs their shading.
  shader_.SetMarkedFaces(true);
  shader_.SetTexturing(textures_.empty() ? Texturing::kNone : Texturing::kFaceArray);
  models_.DrawLayer(layer, ModelSpan::kFace);
  shader_.SetMarkedFaces(false);
  // The band and back use the layer material; the faces before them took theirs from the per-tile
  // marks.
  shader_.SetMaterial(PaletteMaterial(layer_material, alpha));
  BindBorder(look);
  models_.DrawLayer(layer, ModelSpan::kBand);
  // The back pass maps an ivory border to the default one.
  BindBorder(look, true);
  models_.DrawLayer(layer, ModelSpan::kBack);
  // Culling and model mode are switched back off so the cube drawing that follows is not affected.
  glDisable(GL_CULL_FACE);
  shader_.SetModel(false);
}

void BoardRenderer::PrepareFaces(const BoardScene& scene, const core::Board& board,
                                 const BoardMarks& marks, const BoardLook& look) {
  const BoardGeometry& g = scene.geometry();
  const int base = fading_ ? kFadeBase : 0;
  // Tiles that are not present keep zeroed marks.
  std::array<FaceMark, core::kMaxTiles> face_marks{};
  for (int tile = 1; tile <= core::kMaxTiles; ++tile) {
    const TileGeometry& tg = g.tiles[tile];
    if (!tg.present) continue;
    const int layer_material = base + (look.colored_layers ? tg.layer : 1);
    const FaceChoice choice = ChooseFace(board, tile, marks, look, layer_material, base);
    // The face is stored zero-based (face - 1) and the material as a palette index, both as floats
    // for the shader.
    face_marks[tile - 1] = {static_cast<float>(choice.face - 1),
                            static_cast<float>(choice.material)};
  }
  faces_.SetMarks(face_marks);
  if (!scene.view().SimpleCubes()) models_.SetMarks(face_marks);
  std::array<glm::vec3, BoardShader::kPaletteSize> palette{};
  for (int i = 0; i < BoardShader::kPaletteSize; ++i) {
    // Ambient colours are evaluated at look.time_ms, so animated materials change from frame to
    // frame.
    palette[i] = PaletteMaterial(i, 1.0f, look.time_ms).ambient;
  }
  shader_.SetPalette(palette);
}

void BoardRenderer::DrawLayer(const BoardScene& scene, const core::Board& board,
                              const BoardMarks& marks, const BoardLook& look,
                              const core::RemovalAnimation* removal, int layer) {
  const BoardGeometry& g = scene.geometry();
  const int base = fading_ ? kFadeBase : 0;
  const float alpha = fading_ ? fade_alpha_ : 1.0f;
  const int layer_material = base + (look.colored_layers ? layer : 1);
  shader_.SetMaterial(PaletteMaterial(layer_material, alpha));
  BindBorder(look);

  glEnable(GL_DEPTH_TEST);
  if (!scene.view().SimpleCubes()) {
    // The model is the whole tile, back included.
    DrawModels(scene, look, layer, layer_material, alpha);
  } else {
    const Range r = g.side_ranges[layer];
    // Cube path: the layer's sides come first, then backs only while spinning or in a steep view,
    // then the faces.
    sides_.Draw(GL_TRIANGLES, r.first, r.count);
    if (scene.spin.Running() || steep_) {
      for (int tile = 1; tile <= core::kMaxTiles; ++tile) {
        if (g.tiles[tile].present && g.tiles[tile].layer == layer) {
          // A tile's back is six vertices starting kBoxBackFirst into its 36-vertex box.
          boxes_.Draw(GL_TRIANGLES, (tile - 1) * kBoxVertices + kBoxBackFirst, 6);
        }
      }
    }
    // Without the depth test, the faces cover this layer's sides, and layer order alone decides
    // what shows.
    if (!depth_faces_) glDisable(GL_DEPTH_TEST);
    shader_.SetMarkedFaces(true);
    // Without a tile set the faces are drawn untextured rather than black.
    shader_.SetTexturing(textures_.empty() ? Texturing::kNone : Texturing::kFaceArray);
    faces_.DrawLayer(layer);
    shader_.SetMarkedFaces(false);
    glEnable(GL_DEPTH_TEST);
  }
  // The layer material is set again before the removal tiles and highlight frames are drawn.
  shader_.SetMaterial(PaletteMaterial(layer_material, alpha));

  // A removal tile is drawn in the pass of the layer it came from, and only once it has started
  // moving.
  if (removal && removal->active && removal->progress > 0.0f) {
    for (int i = 0; i < 2; ++i) {
      if (removal->positions[i].z == layer) DrawRemovalTile(scene, board, look, *removal, i);
    }
  }

  if (look.highlight_current) {
    for (int tile : marks.highlighted) {
      // Highlight entries outside 1 to kMaxTiles, and tiles that are not present, are skipped.
      if (tile >= 1 && tile <= core::kMaxTiles && g.tiles[tile].present &&
          g.tiles[tile].layer == layer) {
        DrawHighlight(scene, tile, layer);
      }
    }
  }

  // Shadows on this layer come from the layer above. They are drawn after its faces so they lie on
  // top, and never while spinning.
  if (look.shadows && layer < core::kBoardLayers && !scene.spin.Running()) {
    const Range r = g.shadow_ranges[layer];
    if (r.count > 0) {
      glDisable(GL_DEPTH_TEST);
      glEnable(GL_BLEND);
      glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
      // The shadow's own vertex alpha is multiplied by the fade alpha.
      shader_.SetVertexColour(true, alpha);
      shader_.SetTexturing(Texturing::kNone);
      shadows_.Draw(GL_TRIANGLES, r.first, r.count);
      shader_.SetVertexColour(false);
      // During a fade, blending stays on because everything else still needs it.
      if (!fading_) glDisable(GL_BLEND);
      glEnable(GL_DEPTH_TEST);
    }
  }
}

void BoardRenderer::DrawRemovalTile(const BoardScene& scene, const core::Board& board,
                                    const BoardLook& look, const core::RemovalAnimation& removal,
                                    int index) {
  // This must match the projection choice in BuildBoardGeometry, or the removal tile would jump
  // away from the spot it left.
  const bool realistic_2d = !scene.view().SimpleCubes() && !scene.view().go_3d;
  const RemovalPose pose =
      RemovalTilePose(removal, index, look.animation_type, look.vertical_variation, board.grid,
                      scene.factors(), realistic_2d);
  // The box's 36 vertices are followed by the face's 4-vertex strip, all sent in one upload.
  LitVertex2 vertices[kBoxVertices + kFaceVertices];
  // Angle 0: the removal tile only rolls and never spins.
  WriteBox({pose.centre, pose.half}, scene.factors(), 0.0f, pose.roll, vertices,
           vertices + kBoxVertices);
  dynamic_.Upload(vertices, sizeof(vertices));
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  // The fade-base material lets the tile fade out by pose.alpha, further multiplied by the fade
  // alpha.
  shader_.SetMaterial(PaletteMaterial(kFadeBase + 1, pose.alpha * (fading_ ? fade_alpha_ : 1.0f)));
  BindBorder(look);
  dynamic_.Draw(GL_TRIANGLES, 0, kBoxVertices);
  // The tile's face is passed with the texturing mode, since this tile has no per-tile mark.
  shader_.SetTexturing(textures_.empty() ? Texturing::kNone : Texturing::kFaceArray,
                       FaceOf(look, removal.tiles[index]));
  dynamic_.Draw(GL_TRIANGLE_STRIP, kBoxVertices, kFaceVertices);
  if (!fading_) glDisable(GL_BLEND);
  // The layer's own material comes back with the next layer; restore it for what follows here.
  shader_.SetMaterial(PaletteMaterial((fading_ ? kFadeBase : 0) + 1, fading_ ? fade_alpha_ : 1.0f));
}

void BoardRenderer::DrawHighlight(const BoardScene& scene, int tile, int layer) {
  const SceneFactors& f = scene.factors();
  const glm::vec3 c = scene.geometry().tiles[tile].centre;
  // The frame is the gap between the tile outline and an inner rectangle at 80 %. With aspect
  // 1.25, oy is 0.625 and iy is 0.5, so the top band spans c.y+0.5 to c.y+0.625.
  const float ox = 0.5f, oy = 0.5f * f.tile_aspect, ix = 0.8f * ox, iy = 0.8f * oy;
  const float z = HighlightDepth(layer, f);
  std::vector<LitVertex2> bands;
  // Four bands of six vertices each.
  bands.reserve(24);
  Band(bands, c.x - ox, c.y + iy, c.x + ox, c.y + oy, z);  // top
  Band(bands, c.x - ox, c.y - oy, c.x + ox, c.y - iy, z);  // bottom
  Band(bands, c.x - ox, c.y - iy, c.x - ix, c.y + iy, z);  // left
  Band(bands, c.x + ix, c.y - iy, c.x + ox, c.y + iy, z);  // right
  dynamic_.Upload(bands.data(), bands.size() * sizeof(LitVertex2));
  // The frame is drawn over the face with no depth test, at a quarter of the shadow material's
  // alpha.
  glDisable(GL_DEPTH_TEST);
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  shader_.SetMaterial(PaletteMaterial(kShadowMaterial, 0.25f * (fading_ ? fade_alpha_ : 1.0f)));
  shader_.SetTexturing(Texturing::kNone);
  dynamic_.Draw(GL_TRIANGLES, 0, static_cast<int>(bands.size()));
  if (!fading_) glDisable(GL_BLEND);
  glEnable(GL_DEPTH_TEST);
}

}  // namespace mizuto::render
