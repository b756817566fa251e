// Scratch folders and the generator run used by the content tests.
#include "integration/content_generated.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>

namespace mizuto::testing {

ScratchFolder::ScratchFolder(const std::string& tag) {
  // The counter keeps folders of one process apart and the pid keeps concurrent test processes
  // apart. For example, the second folder made in process 4321 with tag "help" is
  // mizuto-help-4321-2.
  static int counter = 0;
  path_ = std::filesystem::temp_directory_path() /
          ("mizuto-" + tag + "-" + std::to_string(getpid()) + "-" + std::to_string(++counter));
  // Clears anything left under the same name by an earlier process that had the same pid.
  std::filesystem::remove_all(path_);
  std::filesystem::create_directories(path_);
}

ScratchFolder::~ScratchFolder() {
  // The error_code overload keeps the destructor from throwing when removal fails.
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

int RunGenerator(const std::filesystem::path& folder, const std::string& steps) {
  // Both the executable and the folder are wrapped in single quotes so that paths with spaces
  // reach the generator as one argument each.
  std::string command = std::string("'") + MIZUTO_GENERATOR_EXE + "' '" + folder.string() + "'";
  if (!steps.empty()) command += " --steps " + steps;
  command += " > /dev/null";
  const int status = std::system(command.c_str());
  // A run ended by a signal has no exit status, so it is reported as -1.
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace mizuto::testing
