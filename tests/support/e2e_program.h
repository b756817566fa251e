// End-to-end helper: the real program in a copy of its folder, under the test's X display,
// driven with xdotool and photographed with ImageMagick.
#pragma once

#include <sys/types.h>

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "ui/picture.h"

namespace mizuto::testing {

// A fresh temporary folder holding the program and its content, plus private runtime and
// configuration folders so tests never meet the developer's own game or settings.
class ProgramSandbox {
 public:
  // Unless it is to be a first start, the settings say the start-up options were answered.
  explicit ProgramSandbox(bool first_start = false);
  ~ProgramSandbox();
  ProgramSandbox(const ProgramSandbox&) = delete;
  ProgramSandbox& operator=(const ProgramSandbox&) = delete;

  const std::filesystem::path& root() const { return root_; }
  std::filesystem::path program_folder() const { return root_ / "program"; }
  std::filesystem::path config_folder() const { return root_ / "config"; }
  std::filesystem::path runtime_folder() const { return root_ / "run"; }
  // Environment for the program: display, sandbox folders, silent audio.
  std::map<std::string, std::string> Environment() const;

 private:
  std::filesystem::path root_;
};

class RunningProgram {
 public:
  RunningProgram(const ProgramSandbox& sandbox, const std::vector<std::string>& args = {});
  ~RunningProgram();  // kills the program if it still runs
  RunningProgram(const RunningProgram&) = delete;
  RunningProgram& operator=(const RunningProgram&) = delete;

  pid_t pid() const { return pid_; }
  // Waits until a visible window of this process exists; returns its X id.
  std::optional<std::string> WaitForWindow(int timeout_ms = 20000);
  // Waits for the process to end; its exit status, or nullopt on time-out.
  std::optional<int> WaitForExit(int timeout_ms = 20000);
  bool Running();

 private:
  pid_t pid_ = -1;
  std::optional<int> status_;
};

// Lets the program under test catch up (frames, animations, a window opening).
void Pause(int ms);
// Runs a shell command and returns its standard output (trailing newline removed).
std::string RunCommand(const std::string& command, int* exit_code = nullptr);
// Waits for a window with exactly this name; returns its X id.
std::optional<std::string> WaitForWindowNamed(const std::string& name, int timeout_ms = 20000);
// xdotool input on a window, coordinates relative to it.
void ClickInWindow(const std::string& window, int x, int y, int button = 1);
void KeyInWindow(const std::string& window, const std::string& keys);
// Asks the window to close as its close button would (WM_DELETE_WINDOW).
bool RequestWindowClose(const std::string& window);
// A screenshot of the window as a picture (empty on failure); also saved to path.
ui::Picture Screenshot(const std::string& window, const std::filesystem::path& path);
// Share of the pixels of area, sampled every `step` pixels, that differ between two pictures.
double ChangedShare(const ui::Picture& a, const ui::Picture& b, const ui::Rect& area, int step = 2);
// A whole file as bytes ("" when it cannot be read).
std::string ReadFileText(const std::filesystem::path& path);

}  // namespace mizuto::testing
