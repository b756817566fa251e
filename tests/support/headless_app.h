// The whole application driven headless: pointer and key events at client coordinates,
// time moved by hand.
#pragma once

#include <filesystem>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/miz.h"
#include "app/window_dialogs.h"
#include "support/headless_host.h"
#include "support/scripted_dialogs.h"

namespace mizuto::testing {

// A program folder for a later HeadlessApp(folder), whose settings file holds these lines
// (without line ends) after the version line; no lines, no settings file.
std::filesystem::path ProgramFolderWithSettings(std::initializer_list<std::string_view> lines);

// Runs in a temporary program folder whose "Layouts/" holds the test layouts.
class HeadlessApp {
 public:
  explicit HeadlessApp(int width = 1024, int height = 768);
  // Runs in a program folder left by an earlier HeadlessApp (see KeepFolder), as a restart.
  // With `places`, it runs as an installed program whose content is existing_folder.
  explicit HeadlessApp(const std::filesystem::path& existing_folder,
                       std::vector<std::string> arguments = {},
                       std::optional<platform::ProgramPlaces> places = std::nullopt);
  ~HeadlessApp();
  // The folder outlives this object; the next HeadlessApp(folder) owns it.
  void KeepFolder() { keep_folder_ = true; }
  HeadlessApp(const HeadlessApp&) = delete;
  HeadlessApp& operator=(const HeadlessApp&) = delete;

  const std::filesystem::path& program_folder() const { return folder_; }

  app::TMz& form() { return *form_; }
  HeadlessHost& host() { return host_; }
  ScriptedDialogs& dialogs() { return dialogs_; }

  // Runs the first paint (the start-up).
  void Start();
  void AdvanceMs(uint32_t ms) { host_.Advance(*form_, ms); }
  void Click(int x, int y, platform::MouseButton button = platform::MouseButton::kLeft);
  void MoveTo(int x, int y);
  // A frame (it brings the tile geometry up to date), then a click on the tile's face where the
  // board view draws it; false when the tile is not drawn.
  bool ClickTile(int tile);
  void PressKey(uint16_t key, platform::Modifiers modifiers = {});
  // A key held down until released, with frames in between.
  void HoldKey(uint16_t key);
  void ReleaseKey(uint16_t key);
  void Focus(bool gained) { form_->OnFocusChanged(gained); }

 private:
  std::filesystem::path folder_;
  bool keep_folder_ = false;
  HeadlessHost host_;
  ScriptedDialogs dialogs_;
  std::unique_ptr<app::TMz> form_;
};

// The program's own dialogs in the game surface, translated as the program translates them,
// whose modal loops run turn (false gives up) in place of the program's loop. Message boxes
// wrap their text to half of screen_width, as on a screen that wide.
app::WindowDialogs RealWindowDialogs(HeadlessApp& app, std::function<bool()> turn,
                                     int screen_width = 1024);

// Closes the program as its Exit would and starts a new one in the same folder (not yet
// painted: Start() follows).
void Restart(std::unique_ptr<HeadlessApp>& app);

}  // namespace mizuto::testing
