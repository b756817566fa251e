#include "platform/desktop_programs.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <sstream>

namespace mizuto::platform {
namespace {

// The program's full path on the PATH, or empty.
std::string FindOnPath(const std::string& program) {
  const char* path = std::getenv("PATH");
  if (path == nullptr) return {};
  std::stringstream folders(path);
  std::string folder;
  while (std::getline(folders, folder, ':')) {
    if (folder.empty()) continue;
    const std::filesystem::path candidate = std::filesystem::path(folder) / program;
    if (access(candidate.c_str(), X_OK) == 0) return candidate.string();
  }
  return {};
}

}  // namespace

const std::vector<std::string>& VolumeControlPrograms() {
  static const std::vector<std::string> programs = {"pavucontrol", "pavucontrol-qt",
                                                    "mate-volume-control", "gnome-control-center"};
  return programs;
}

bool StartVolumeControl() {
  for (const std::string& program : VolumeControlPrograms()) {
    const std::string full = FindOnPath(program);
    if (full.empty()) continue;
    // No shell: the arguments are fixed, so nothing from outside can change the command.
    std::vector<char*> argv = {const_cast<char*>(full.c_str())};
    const std::string sound = "sound";
    if (program == "gnome-control-center") argv.push_back(const_cast<char*>(sound.c_str()));
    argv.push_back(nullptr);
    // Started by a child that exits at once, so the control belongs to init and leaves no
    // zombie behind; only exec and _exit run between fork and exec.
    const pid_t child = fork();
    if (child < 0) return false;
    if (child == 0) {
      if (fork() == 0) {
        execv(full.c_str(), argv.data());
      }
      _exit(0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    return true;
  }
  return false;
}

}  // namespace mizuto::platform
