// Starts the real program with posix_spawn; only input goes through another program (xdotool).
#include "support/e2e_program.h"

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <thread>

// The test process's own environment: RunTool passes it on unchanged, and Environment copies it as
// the base for the program.
extern char** environ;

namespace mizuto::testing {

namespace fs = std::filesystem;

namespace {

// What a program folder holds besides build files.
constexpr std::array kProgramEntries{
    "mizuto",    "libpdrawex.so", "libmppsdk.so", "quil.dat",    "Layouts", "Tilesets",
    "Small",     "Backgrounds",   "Musics",       "Sounds",      "Skins",   "Themes",
    "Languages", "Help",          "Savegame",     "Favelay.ini",
};

// Shared by every wait loop below, so a deadline is overshot by at most one interval plus one
// check.
constexpr auto kPollInterval = std::chrono::milliseconds(50);

// Runs a program found on PATH with the test's own environment; true when it exits with 0.
bool RunTool(std::vector<std::string> args) {
  // argv points into the strings of args, which is taken by value, so the pointers stay valid
  // until the spawn has copied them.
  std::vector<char*> argv;
  for (auto& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  pid_t pid = -1;
  // posix_spawnp looks argv[0] up on PATH; a nonzero result means no process was started.
  if (posix_spawnp(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0) return false;
  int status = 0;
  // A signal arriving during the wait interrupts waitpid with EINTR, so the wait is retried; any
  // other error counts as failure.
  while (waitpid(pid, &status, 0) < 0) {
    if (errno != EINTR) return false;
  }
  // A tool ended by a signal counts as failure, just like a nonzero exit.
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace

ProgramSandbox::ProgramSandbox(bool first_start, ProgramLayout layout) : layout_(layout) {
  // mkdtemp replaces the trailing XXXXXX in place, so it needs a writable, NUL-terminated copy of
  // the pattern.
  std::string pattern = (fs::temp_directory_path() / "mizuto-e2e-XXXXXX").string();
  std::vector<char> buffer(pattern.begin(), pattern.end());
  buffer.push_back('\0');
  if (!mkdtemp(buffer.data())) throw std::runtime_error("cannot create a temporary folder");
  root_ = buffer.data();
  fs::create_directories(config_folder());
  fs::create_directories(runtime_folder());
  // Owner-only access (0700), as the XDG base directory rules require of XDG_RUNTIME_DIR.
  fs::permissions(runtime_folder(), fs::perms::owner_all, fs::perm_options::replace);
  const fs::path source = MIZUTO_PROGRAM_DIR;
  if (layout_ == ProgramLayout::kInstalled) {
    // The installed layout comes from cmake's own install step run into the sandbox prefix, so
    // executable() and user_folder() follow the installed paths.
    if (!RunTool(
            {MIZUTO_CMAKE_COMMAND, "--install", source.string(), "--prefix", prefix().string()})) {
      throw std::runtime_error("cmake --install failed");
    }
  } else {
    fs::create_directories(program_folder());
    // Entries the build folder lacks are skipped, so a build without some content still gives a
    // sandbox.
    for (const char* entry : kProgramEntries) {
      if (fs::exists(source / entry)) {
        fs::copy(source / entry, program_folder() / entry, fs::copy_options::recursive);
      }
    }
  }
  fs::create_directories(user_folder());
  // Written with CRLF line ends; a first start gets no settings file at all.
  if (!first_start) {
    std::ofstream(user_folder() / "Miz20.00.ini")
        << "[Mizuto]\r\nCurrentVersion=Mizuto Devozidu 20.00\r\nFirstLaunch=2\r\n";
  }
}

ProgramSandbox::~ProgramSandbox() {
  std::error_code ec;
  // Setting MIZUTO_KEEP_E2E keeps the folder for inspection. The error_code overload keeps removal
  // failures from throwing out of the destructor.
  if (!std::getenv("MIZUTO_KEEP_E2E")) fs::remove_all(root_, ec);
}

std::filesystem::path ProgramSandbox::prefix() const {
  return layout_ == ProgramLayout::kInstalled ? root_ / "prefix" : fs::path();
}

std::filesystem::path ProgramSandbox::executable() const {
  return layout_ == ProgramLayout::kInstalled ? prefix() / "bin" / "mizuto"
                                              : program_folder() / "mizuto";
}

std::filesystem::path ProgramSandbox::user_folder() const {
  return layout_ == ProgramLayout::kInstalled ? root_ / "data" / "Hoshin" / "Mizuto"
                                              : program_folder();
}

std::map<std::string, std::string> ProgramSandbox::Environment() const {
  std::map<std::string, std::string> env;
  // Each NAME=VALUE entry is split at its first '='; entries without '=' are dropped.
  for (char** item = environ; *item; ++item) {
    const std::string text = *item;
    const size_t eq = text.find('=');
    if (eq != std::string::npos) env[text.substr(0, eq)] = text.substr(eq + 1);
  }
  env["XDG_RUNTIME_DIR"] = runtime_folder().string();
  env["XDG_CONFIG_HOME"] = config_folder().string();
  env["XDG_DATA_HOME"] = (root_ / "data").string();
  env["SDL_AUDIODRIVER"] = "dummy";
  // Never the developer's session bus (screen saver, input methods), and no bus autolaunched
  // on the test display to outlive the test: the address leads nowhere, so SDL goes without.
  env["DBUS_SESSION_BUS_ADDRESS"] = "unix:path=" + (runtime_folder() / "no-session-bus").string();
  // The interface at 100 % whatever the developer's desktop says, unless a test chooses.
  env["GDK_SCALE"] = std::to_string(1);
  // Applied last, so a value given to SetEnvironment overrides both the inherited environment and
  // every sandbox setting above.
  for (const auto& [key, value] : extra_) env[key] = value;
  return env;
}

RunningProgram::RunningProgram(const ProgramSandbox& sandbox,
                               const std::vector<std::string>& args) {
  // The executable path doubles as argv[0].
  const std::string exe = sandbox.executable().string();
  std::vector<std::string> argv_text{exe};
  argv_text.insert(argv_text.end(), args.begin(), args.end());
  std::vector<char*> argv;
  for (auto& a : argv_text) argv.push_back(a.data());
  argv.push_back(nullptr);
  std::vector<std::string> env_text;
  // env_text owns the strings that envp points into; both must live until posix_spawn returns.
  for (const auto& [key, value] : sandbox.Environment()) env_text.push_back(key + "=" + value);
  std::vector<char*> envp;
  for (auto& e : env_text) envp.push_back(e.data());
  envp.push_back(nullptr);
  // A process group of its own, so that whatever the program leaves behind can be ended with it.
  posix_spawnattr_t attributes;
  posix_spawnattr_init(&attributes);
  posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETPGROUP);
  // Process group 0 makes the child the leader of a new group whose id is its pid, which is what
  // kill(-pid_) in the destructor relies on.
  posix_spawnattr_setpgroup(&attributes, 0);
  // After a failed spawn pid_ stays -1: Running is false, WaitForExit and WaitForWindow return
  // nullopt at once, and the destructor does nothing.
  if (posix_spawn(&pid_, exe.c_str(), nullptr, &attributes, argv.data(), envp.data()) != 0) {
    pid_ = -1;
  }
  posix_spawnattr_destroy(&attributes);
}

RunningProgram::~RunningProgram() {
  if (pid_ <= 0) return;
  // The program is reaped through WaitForExit after the kill, so no zombie is left and status_ is
  // filled.
  if (Running()) {
    kill(pid_, SIGKILL);
    WaitForExit();
  }
  // A leftover child would keep the test's output open and the test runner waiting for it.
  kill(-pid_, SIGKILL);
}

bool RunningProgram::Running() {
  // Once status_ is set the child has been reaped, and another waitpid on that pid would fail, so
  // the stored result is used.
  if (pid_ <= 0 || status_) return false;
  int status = 0;
  const pid_t done = waitpid(pid_, &status, WNOHANG);
  if (done == pid_) {
    // A signal maps to 128 plus its number, as shells report it: SIGKILL (9) gives 137.
    status_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    return false;
  }
  return true;
}

std::optional<int> RunningProgram::WaitForExit(int timeout_ms) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeout_ms);
  // The deadline is checked only while the program runs, so a program that already ended yields
  // its status even with a zero timeout.
  while (Running()) {
    if (std::chrono::steady_clock::now() >= deadline) return std::nullopt;
    std::this_thread::sleep_for(kPollInterval);
  }
  return status_;
}

std::optional<WindowId> RunningProgram::WaitForWindow(int timeout_ms) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeout_ms);
  while (Running()) {
    // Each poll looks for a viewable window of this pid; once one exists, the rest of the deadline
    // goes to waiting for it to answer.
    if (const auto window = FindViewableWindowOf(pid_)) {
      const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
          deadline - std::chrono::steady_clock::now());
      // The window shows while the program still loads; it answers once its loop runs.
      if (WaitUntilResponsive(*window, static_cast<int>(std::max<std::int64_t>(0, left.count())))) {
        return window;
      }
    }
    if (std::chrono::steady_clock::now() >= deadline) return std::nullopt;
    std::this_thread::sleep_for(kPollInterval);
  }
  // Reached when the process ended before any window of it answered.
  return std::nullopt;
}

std::optional<WindowId> WaitForWindowNamed(const std::string& title, int timeout_ms) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeout_ms);
  while (true) {
    // Not tied to any process: it polls by title alone until the deadline.
    if (const auto window = FindViewableWindowNamed(title)) return window;
    if (std::chrono::steady_clock::now() >= deadline) return std::nullopt;
    std::this_thread::sleep_for(kPollInterval);
  }
}

bool WaitForWindowGone(WindowId window, int timeout_ms) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeout_ms);
  // Returns true at once for a window that is already gone.
  while (WindowExists(window)) {
    if (std::chrono::steady_clock::now() >= deadline) return false;
    std::this_thread::sleep_for(kPollInterval);
  }
  return true;
}

bool ClickInWindow(WindowId window, int x, int y, int button) {
  return RunTool({"xdotool", "mousemove", "--window", std::to_string(window), std::to_string(x),
                  std::to_string(y), "click", std::to_string(button)});
}

bool MovePointerInWindow(WindowId window, int x, int y) {
  return RunTool({"xdotool", "mousemove", "--window", std::to_string(window), std::to_string(x),
                  std::to_string(y)});
}

bool DragInWindow(WindowId window, int x, int y, int to_x, int to_y) {
  const std::string id = std::to_string(window);
  // A single xdotool run chains press, move and release, so the button stays down for the whole
  // move.
  return RunTool({"xdotool", "mousemove", "--window", id, std::to_string(x), std::to_string(y),
                  "mousedown", "1", "mousemove", "--window", id, std::to_string(to_x),
                  std::to_string(to_y), "mouseup", "1"});
}

bool KeyInWindow(WindowId window, const std::string& keys) {
  // Without the focus no key is sent, and false is returned.
  if (!FocusWindow(window)) return false;
  std::vector<std::string> args{"xdotool", "key"};
  // Names are split on whitespace, so repeated spaces are harmless; an empty string runs xdotool
  // key with no names.
  std::istringstream names(keys);
  for (std::string name; names >> name;) args.push_back(name);
  return RunTool(args);
}

bool HoldKeyInWindow(WindowId window, const std::string& key) {
  // Short-circuits: the key is not pressed if focusing fails.
  return FocusWindow(window) && RunTool({"xdotool", "keydown", key});
}

// The window is unused: keyup goes wherever the focus now is.
bool ReleaseKeyInWindow(WindowId /*window*/, const std::string& key) {
  return RunTool({"xdotool", "keyup", key});
}

std::string ReadFileText(const fs::path& path) {
  // Binary mode keeps CR LF line ends as they are in the file.
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

}  // namespace mizuto::testing
