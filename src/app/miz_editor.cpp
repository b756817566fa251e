// TMz: the layout editor routed to its rules — entering and leaving it, the pointer, the editor
// menu, saving and trying a layout.
#include <filesystem>

#include "app/miz.h"
#include "persist/content_names.h"
#include "persist/content_roots.h"
#include "platform/atomic_file.h"

namespace mizuto::app {

using core::GameMode;

namespace {

constexpr const char* kTemporaryLayout = "Temporary.lay";

}  // namespace

void TMz::CreateLayout1Click() {
  editor_.StartNew(Translate("New Layout"));
  EnterEditor();
}

void TMz::EditLayout1Click() {
  editor_.StartEdit(layout_.cells, layout_.comment);
  EnterEditor();
}

void TMz::EnterEditor() {
  // A game in play ends here, as starting another game would end it.
  game_ = &games_.solitaire();
  InitVar();
  IM(GameMode::kEditor);
  bars_.menus().editor().Find("Saveandexit")->enabled = !editor_.is_new();
  status_.Clear();
  ShowEditorBoard();
  board_view_.StartNewBoard();
}

void TMz::ShowEditorBoard() {
  core::SolitaireGame& shown = games_.solitaire().table();
  shown.board = editor_.board();
  shown.first_selected = shown.second_selected = 0;
  shown.current_tile = 0;
  // The ghost pulses as a hinted tile does, so it is never taken for a placed one.
  shown.hint.ClearPair();
  if (editor_.ghost_place()) shown.hint.first = static_cast<core::TileNumber>(editor_.ghost());
  score_tiles_ = std::to_string(editor_.tiles_placed());
  score_moves_ = std::to_string(editor_.free_tiles());
  score_time_ = std::to_string(editor_.needed());
  RebuildTiles();
  Redraw();
}

void TMz::EditorPointerMove(int x, int y) {
  const std::optional<core::Position> place = board_view_.PlaceUnder(
      x, y,
      [this](int column, int row, int layer) { return editor_.ValidPlace(column, row, layer); });
  if (place == editor_.ghost_place()) return;
  editor_.MoveGhost(place);
  ShowEditorBoard();
}

void TMz::EditorRelease(const platform::PointerEvent& event, bool right_click) {
  if (event.button == platform::MouseButton::kLeft) {
    if (editor_.Place()) PlaySound("select");
  } else if (right_click) {
    // The ghost is not a tile of the layout: look under it.
    editor_.MoveGhost(std::nullopt);
    ShowEditorBoard();
    UpdateBoardGeometry();
    if (editor_.Remove(TileAt(event.x, event.y))) PlaySound("done");
  }
  ShowEditorBoard();
  UpdateBoardGeometry();
  EditorPointerMove(event.x, event.y);
}

void TMz::EditorMoveClick(editor::Edge edge) {
  if (game_mode_ != GameMode::kEditor) return;
  editor_.Move(edge);
  ShowEditorBoard();
}

void TMz::EditorCommentClick() {
  if (game_mode_ != GameMode::kEditor) return;
  editor_.set_comment(dialogs_->AskComment(editor_.comment()));
}

void TMz::EditorSaveClick(EditorSave kind) {
  if (game_mode_ != GameMode::kEditor) return;
  editor_.MoveGhost(std::nullopt);
  ShowEditorBoard();
  const editor::SaveCheck check = editor_.CheckSave();
  if (!check.whole_groups) {
    Ask(core::MessageKind::kWarning,
        Translate("You haven't finished building the layout yet ! The \"Tiles left\" indicator "
                  "must be a multiple of 4..."),
        MessageButtons::kOk);
  }
  if (!check.playable) {
    Ask(core::MessageKind::kWarning,
        Translate("This layout is not playable ! Please make more free moves..."),
        MessageButtons::kOk);
  }
  if (!check.ok()) return;

  // A layout of the program's own content is written to the player's twin of its folder.
  const std::filesystem::path folder = persist::WritablePath(layouts_.folder());
  std::optional<std::string> file;
  if (kind == EditorSave::kTry) {
    file = kTemporaryLayout;
  } else if (kind == EditorSave::kSame && layouts_.ticked() > 0) {
    file = editor::LayoutFileName(layouts_.Name(layouts_.ticked()));
  }
  if (!file) {
    const std::optional<std::string> chosen =
        dialogs_->ChooseFile(Translate("Please choose a name for your layout file"),
                             Translate("LAY Layout files") + " (*.lay)|*.lay", folder.string());
    if (!chosen) return;
    file = editor::LayoutFileName(std::filesystem::path(*chosen).filename().string());
    if (!file) {
      Ask(core::MessageKind::kWarning, Translate("This name cannot be used for a layout file."),
          MessageButtons::kOk);
      return;
    }
    // Saving never overwrites a layout without asking; Enter keeps it.
    if (!persist::ExistingFile(layouts_.folder(), *file).empty() &&
        Ask(core::MessageKind::kConfirmation,
            Translate("This file already exists. Do you want to erase") + " " +
                (folder / *file).string() + " ?",
            MessageButtons::kYesNoSafe) != MessageAnswer::kYes) {
      return;
    }
  }
  if (kind == EditorSave::kTry) {
    Ask(core::MessageKind::kInformation,
        Translate("Layout saved as \"Temporary.lay\". Click on \"Edit layout\" to call the layout "
                  "editor and save it under a definitive name."),
        MessageButtons::kOk);
  }
  const std::string failure = platform::WriteFileAtomically(folder / *file, editor_.FileText());
  if (!failure.empty()) {
    Ask(core::MessageKind::kError, Translate("The layout could not be saved:") + " " + failure,
        MessageButtons::kOk);
    return;
  }
  const std::string name = file->substr(0, file->size() - 4);
  if (layouts_.Find(name) == 0) {
    // A new file: the list is read again, and every table of the Hall of Fame follows its
    // layout's name to its new place.
    loading_ = true;
    BuildLayoutMenu();
    loading_ = false;
    hall_.ChangeLayouts(layouts_.Names());
  }
  const int position = layouts_.Find(name);
  IM(GameMode::kNoGame);
  if (position > 0) LoadLayoutClick(position);
}

void TMz::EditorExitClick() {
  if (game_mode_ != GameMode::kEditor) return;
  int position = layout_key_;
  if (position < 1 || position > layouts_.Count()) position = 1;
  IM(GameMode::kNoGame);
  // The edits are left behind; the layout in play before comes back.
  LoadLayoutClick(position);
}

}  // namespace mizuto::app
