// Starts the real program with posix_spawn and talks to its window through X tools.
#include "support/e2e_program.h"

#include <X11/Xlib.h>
#include <cairo.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <thread>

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

void Sleep(int ms) {
  std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

std::string Quote(const std::string& text) {
  std::string quoted = "'";
  for (char c : text) {
    if (c == '\'') {
      quoted += "'\\''";
    } else {
      quoted += c;
    }
  }
  return quoted + "'";
}

}  // namespace

void Pause(int ms) {
  Sleep(ms);
}

ProgramSandbox::ProgramSandbox(bool first_start) {
  std::string pattern = (fs::temp_directory_path() / "mizuto-e2e-XXXXXX").string();
  std::vector<char> buffer(pattern.begin(), pattern.end());
  buffer.push_back('\0');
  if (!mkdtemp(buffer.data())) throw std::runtime_error("cannot create a temporary folder");
  root_ = buffer.data();
  fs::create_directories(program_folder());
  fs::create_directories(config_folder());
  fs::create_directories(runtime_folder());
  fs::permissions(runtime_folder(), fs::perms::owner_all, fs::perm_options::replace);
  const fs::path source = MIZUTO_PROGRAM_DIR;
  for (const char* entry : kProgramEntries) {
    if (fs::exists(source / entry)) {
      fs::copy(source / entry, program_folder() / entry, fs::copy_options::recursive);
    }
  }
  if (!first_start) {
    std::ofstream(program_folder() / "Miz20.00.ini")
        << "[Mizuto]\r\nCurrentVersion=Mizuto Devozidu 20.00\r\nFirstLaunch=2\r\n";
  }
}

ProgramSandbox::~ProgramSandbox() {
  std::error_code ec;
  if (!std::getenv("MIZUTO_KEEP_E2E")) fs::remove_all(root_, ec);
}

std::map<std::string, std::string> ProgramSandbox::Environment() const {
  std::map<std::string, std::string> env;
  for (char** item = environ; *item; ++item) {
    const std::string text = *item;
    const size_t eq = text.find('=');
    if (eq != std::string::npos) env[text.substr(0, eq)] = text.substr(eq + 1);
  }
  env["XDG_RUNTIME_DIR"] = runtime_folder().string();
  env["XDG_CONFIG_HOME"] = config_folder().string();
  env["SDL_AUDIODRIVER"] = "dummy";
  return env;
}

RunningProgram::RunningProgram(const ProgramSandbox& sandbox,
                               const std::vector<std::string>& args) {
  const std::string exe = (sandbox.program_folder() / "mizuto").string();
  std::vector<std::string> argv_text{exe};
  argv_text.insert(argv_text.end(), args.begin(), args.end());
  std::vector<char*> argv;
  for (auto& a : argv_text) argv.push_back(a.data());
  argv.push_back(nullptr);
  std::vector<std::string> env_text;
  for (const auto& [key, value] : sandbox.Environment()) env_text.push_back(key + "=" + value);
  std::vector<char*> envp;
  for (auto& e : env_text) envp.push_back(e.data());
  envp.push_back(nullptr);
  if (posix_spawn(&pid_, exe.c_str(), nullptr, nullptr, argv.data(), envp.data()) != 0) {
    pid_ = -1;
  }
}

RunningProgram::~RunningProgram() {
  if (Running()) {
    kill(pid_, SIGKILL);
    WaitForExit(5000);
  }
}

bool RunningProgram::Running() {
  if (pid_ <= 0 || status_) return false;
  int status = 0;
  const pid_t done = waitpid(pid_, &status, WNOHANG);
  if (done == pid_) {
    status_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    return false;
  }
  return true;
}

std::optional<int> RunningProgram::WaitForExit(int timeout_ms) {
  for (int waited = 0; waited <= timeout_ms; waited += 50) {
    if (!Running()) return status_;
    Sleep(50);
  }
  return std::nullopt;
}

std::optional<std::string> RunningProgram::WaitForWindow(int timeout_ms) {
  for (int waited = 0; waited <= timeout_ms; waited += 100) {
    if (!Running()) return std::nullopt;
    int code = 0;
    std::string found = RunCommand(
        "xdotool search --onlyvisible --pid " + std::to_string(pid_) + " 2>/dev/null", &code);
    if (code == 0 && !found.empty()) return found.substr(0, found.find('\n'));
    Sleep(100);
  }
  return std::nullopt;
}

std::string RunCommand(const std::string& command, int* exit_code) {
  std::string output;
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) {
    if (exit_code) *exit_code = -1;
    return output;
  }
  std::array<char, 4096> buffer{};
  size_t n = 0;
  while ((n = fread(buffer.data(), 1, buffer.size(), pipe)) > 0) output.append(buffer.data(), n);
  const int status = pclose(pipe);
  if (exit_code) *exit_code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  while (!output.empty() && output.back() == '\n') output.pop_back();
  return output;
}

std::optional<std::string> WaitForWindowNamed(const std::string& name, int timeout_ms) {
  // xwininfo also sees windows that set only the EWMH name, as SDL's message box does.
  for (int waited = 0; waited <= timeout_ms; waited += 100) {
    int code = 0;
    std::string found = RunCommand(
        "xwininfo -name " + Quote(name) + " 2>/dev/null | awk '/Window id:/ {print $4}'", &code);
    if (code == 0 && !found.empty()) return found;
    Sleep(100);
  }
  return std::nullopt;
}

void ClickInWindow(const std::string& window, int x, int y, int button) {
  RunCommand("xdotool mousemove --window " + window + " " + std::to_string(x) + " " +
             std::to_string(y) + " click " + std::to_string(button));
}

void KeyInWindow(const std::string& window, const std::string& keys) {
  // Real key presses (XTEST) to the focused window: some windows ignore synthetic events.
  RunCommand("xdotool windowfocus --sync " + window + " 2>/dev/null; xdotool key " + keys);
}

bool RequestWindowClose(const std::string& window) {
  Display* display = XOpenDisplay(nullptr);
  if (!display) return false;
  const Window id = static_cast<Window>(std::strtoul(window.c_str(), nullptr, 0));
  XEvent event{};
  event.xclient.type = ClientMessage;
  event.xclient.window = id;
  event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
  event.xclient.format = 32;
  event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
  event.xclient.data.l[1] = CurrentTime;
  const bool sent = XSendEvent(display, id, False, NoEventMask, &event) != 0;
  XFlush(display);
  XCloseDisplay(display);
  return sent;
}

ui::Picture Screenshot(const std::string& window, const fs::path& path) {
  int code = 0;
  RunCommand("import -window " + window + " " + Quote(path.string()) + " 2>/dev/null", &code);
  if (code != 0) return {};
  cairo_surface_t* png = cairo_image_surface_create_from_png(path.c_str());
  ui::Picture picture;
  if (cairo_surface_status(png) == CAIRO_STATUS_SUCCESS) {
    picture = ui::Picture(cairo_image_surface_get_width(png), cairo_image_surface_get_height(png));
    cairo_t* cr = cairo_create(picture.surface());
    cairo_set_source_surface(cr, png, 0, 0);
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    cairo_paint(cr);
    cairo_destroy(cr);
    cairo_surface_flush(picture.surface());
  }
  cairo_surface_destroy(png);
  return picture;
}

double ChangedShare(const ui::Picture& a, const ui::Picture& b, const ui::Rect& area, int step) {
  int differing = 0;
  int total = 0;
  for (int y = area.y; y < area.y + area.height; y += step) {
    for (int x = area.x; x < area.x + area.width; x += step) {
      ++total;
      if (a.GetPixel(x, y) != b.GetPixel(x, y)) ++differing;
    }
  }
  return total ? static_cast<double>(differing) / total : 0.0;
}

std::string ReadFileText(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

}  // namespace mizuto::testing
