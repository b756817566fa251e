// Headless application fixture.
#include "support/headless_app.h"

#include <unistd.h>

#include <fstream>
#include <system_error>

namespace mizuto::testing {

namespace {

// Each call gives a new folder, named after the process id and a per-process counter, so fixtures
// in one run never share a folder.
std::filesystem::path MakeProgramFolder() {
  static int counter = 0;
  const auto folder =
      std::filesystem::temp_directory_path() /
      ("mizuto-headless-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
  // Clears any folder left under the same name by an earlier process with that pid.
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder / "Layouts");
  // Only the .lay files of the test data are copied into Layouts/.
  for (const auto& entry : std::filesystem::directory_iterator(MIZUTO_TEST_DATA_DIR)) {
    if (entry.path().extension() == ".lay") {
      std::filesystem::copy_file(entry.path(), folder / "Layouts" / entry.path().filename());
    }
  }
  // The program needs one music file to run; nothing plays it under test.
  std::filesystem::create_directories(folder / "Musics");
  // Just the four bytes of a MIDI header.
  std::ofstream(folder / "Musics" / "Quiet.mid") << "MThd";
  return folder;
}

}  // namespace

std::filesystem::path ProgramFolderWithSettings(std::initializer_list<std::string_view> lines) {
  const std::filesystem::path folder = MakeProgramFolder();
  // With no lines, no settings file is written, so the program starts as it would the first time.
  if (lines.size() == 0) return folder;
  std::ofstream file(folder / "Miz20.00.ini", std::ios::binary);
  // CRLF line ends throughout, matching the settings file of the end-to-end sandbox.
  file << "[Mizuto]\r\nCurrentVersion=Mizuto Devozidu 20.00\r\n";
  for (std::string_view line : lines) file << line << "\r\n";
  return folder;
}

HeadlessApp::HeadlessApp(int width, int height)
    : folder_(MakeProgramFolder()), host_(width, height) {
  // The program folder is given with a trailing slash.
  host_.set_program_folder(folder_.string() + "/");
  form_ = std::make_unique<app::TMz>(host_, &dialogs_);
}

HeadlessApp::HeadlessApp(const std::filesystem::path& existing_folder,
                         std::vector<std::string> arguments,
                         std::optional<platform::ProgramPlaces> places)
    : folder_(existing_folder) {
  host_.set_program_folder(folder_.string() + "/");
  if (places) host_.set_places(std::move(*places));
  // The form is built only after the folder and any places are set on the host.
  form_ = std::make_unique<app::TMz>(host_, &dialogs_);
  form_->set_arguments(std::move(arguments));
}

// The form is destroyed before the folder it runs in is removed.
HeadlessApp::~HeadlessApp() {
  form_.reset();
  std::error_code ec;
  if (!keep_folder_) std::filesystem::remove_all(folder_, ec);
}

void HeadlessApp::Start() {
  form_->FormPaint();
}

void HeadlessApp::Click(int x, int y, platform::MouseButton button) {
  // The pointer is moved there first without a button, so hover state is up to date before the
  // press; down and up carry a count of 1.
  platform::PointerEvent event{x, y, button, 1, {}};
  form_->OnPointerMove(platform::PointerEvent{x, y, platform::MouseButton::kNone, 0, {}});
  form_->OnPointerDown(event);
  form_->OnPointerUp(event);
}

void HeadlessApp::MoveTo(int x, int y) {
  form_->OnPointerMove(platform::PointerEvent{x, y, platform::MouseButton::kNone, 0, {}});
}

void HeadlessApp::PressKey(uint16_t key, platform::Modifiers modifiers) {
  platform::KeyEvent event{key, modifiers, false};
  form_->OnKeyDown(event);
  form_->OnKeyUp(event);
}

void HeadlessApp::HoldKey(uint16_t key) {
  form_->OnKeyDown(platform::KeyEvent{key, {}, false});
}

void HeadlessApp::ReleaseKey(uint16_t key) {
  form_->OnKeyUp(platform::KeyEvent{key, {}, false});
}

// The lambdas capture form and app by reference, so the returned dialogs must not outlive app.
app::WindowDialogs RealWindowDialogs(HeadlessApp& app, std::function<bool()> turn,
                                     int screen_width) {
  app::TMz& form = app.form();
  app::WindowDialogs dialogs(
      form.windows(), form.random(), std::move(turn),
      [&form](const std::string& english) { return form.Translate(english); }, screen_width);
  dialogs.set_form_translator([&form](ui::Form& dialog) { form.TranslateForm(dialog); });
  dialogs.set_folders([&app] { return app.program_folder().string(); },
                      [&app] { return app.program_folder().string(); });
  return dialogs;
}

// FormClose runs before KeepFolder and the reset, so whatever the program writes on exit lands in
// the folder the new instance then owns.
void Restart(std::unique_ptr<HeadlessApp>& app) {
  app->form().FormClose();
  const std::filesystem::path folder = app->program_folder();
  app->KeepFolder();
  app.reset();
  app = std::make_unique<HeadlessApp>(folder);
}

bool HeadlessApp::ClickTile(int tile) {
  // 50 ms of fake time lets a frame bring FaceCentre's geometry up to date.
  AdvanceMs(50);
  int x = 0;
  int y = 0;
  if (!form_->board_view().FaceCentre(tile, &x, &y)) return false;
  Click(x, y);
  return true;
}

}  // namespace mizuto::testing
