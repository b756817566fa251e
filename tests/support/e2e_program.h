// End-to-end helper: the real program in a copy of its folder, under the test's X display,
// watched and photographed in-process and driven with xdotool.
#pragma once

#include <sys/types.h>

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "support/picture_compare.h"
#include "support/picture_wait.h"
#include "support/x_capture.h"
#include "support/x_display.h"
#include "support/x_windows.h"

namespace mizuto::testing {

// How the program is laid out in the sandbox.
enum class ProgramLayout {
  kProgramFolder,  // a copy of the build's program folder
  kInstalled,      // installed from the build into a prefix, with a player's data folder
};

// A fresh temporary folder holding the program and its content, plus private runtime,
// configuration and data folders so tests never meet the developer's own game or settings.
class ProgramSandbox {
 public:
  // Unless it is to be a first start, the settings say the start-up options were answered.
  explicit ProgramSandbox(bool first_start = false,
                          ProgramLayout layout = ProgramLayout::kProgramFolder);
  ~ProgramSandbox();
  ProgramSandbox(const ProgramSandbox&) = delete;
  ProgramSandbox& operator=(const ProgramSandbox&) = delete;

  const std::filesystem::path& root() const { return root_; }
  // The folder of the executable: the program folder, or the prefix's bin/ when installed.
  std::filesystem::path program_folder() const { return root_ / "program"; }
  std::filesystem::path executable() const;
  // The installed program's prefix (empty in a program folder).
  std::filesystem::path prefix() const;
  // Where the program writes the player's files: the program folder, or the player's data
  // folder of an installed program.
  std::filesystem::path user_folder() const;
  std::filesystem::path config_folder() const { return root_ / "config"; }
  std::filesystem::path runtime_folder() const { return root_ / "run"; }
  // Environment for the program: display, sandbox folders, silent audio, no session bus.
  std::map<std::string, std::string> Environment() const;
  // A variable the program gets in place of the sandbox's own choice (a real audio driver).
  void SetEnvironment(const std::string& key, std::string value) { extra_[key] = std::move(value); }

 private:
  std::filesystem::path root_;
  ProgramLayout layout_;
  std::map<std::string, std::string> extra_;
};

class RunningProgram {
 public:
  RunningProgram(const ProgramSandbox& sandbox, const std::vector<std::string>& args = {});
  ~RunningProgram();  // kills the program if it still runs, and whatever it left behind
  RunningProgram(const RunningProgram&) = delete;
  RunningProgram& operator=(const RunningProgram&) = delete;

  pid_t pid() const { return pid_; }
  // Waits until a visible window of this process exists and its event loop runs, i.e. the
  // start-up is over and input reaches it; returns the window.
  std::optional<WindowId> WaitForWindow(int timeout_ms = kProgramDeadlineMs);
  // Waits for the process to end; its exit status, or nullopt on time-out.
  std::optional<int> WaitForExit(int timeout_ms = kProgramDeadlineMs);
  bool Running();

 private:
  pid_t pid_ = -1;
  std::optional<int> status_;
};

// Waits for a visible window with exactly this title.
std::optional<WindowId> WaitForWindowNamed(const std::string& title,
                                           int timeout_ms = kProgramDeadlineMs);
// Waits until the window no longer exists; false when it still does at the deadline.
bool WaitForWindowGone(WindowId window, int timeout_ms = kProgramDeadlineMs);
// xdotool input on a window, coordinates relative to it; false when xdotool failed.
bool ClickInWindow(WindowId window, int x, int y, int button = 1);
// The pointer moved to (x, y) without a click.
bool MovePointerInWindow(WindowId window, int x, int y);
// The left button pressed at (x, y), the pointer moved to (to_x, to_y), the button released.
bool DragInWindow(WindowId window, int x, int y, int to_x, int to_y);
// Real key presses (XTEST) to the window, which gets the focus first: some windows ignore
// synthetic events. `keys` are xdotool key names separated by spaces ("A n n space L e e").
bool KeyInWindow(WindowId window, const std::string& keys);
// Presses one key (an xdotool key name) and keeps it down until released by ReleaseKeyInWindow.
bool HoldKeyInWindow(WindowId window, const std::string& key);
bool ReleaseKeyInWindow(WindowId window, const std::string& key);
// A whole file as bytes ("" when it cannot be read).
std::string ReadFileText(const std::filesystem::path& path);

}  // namespace mizuto::testing
