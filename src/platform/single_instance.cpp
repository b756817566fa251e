// flock-based single-instance guard; the kernel drops the lock if the process dies.
#include "platform/single_instance.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cstdlib>
#include <system_error>

namespace mizuto::platform {

std::filesystem::path SingleInstanceLock::DefaultFolder() {
  if (const char* runtime = std::getenv("XDG_RUNTIME_DIR"); runtime && *runtime) {
    return runtime;
  }
  return std::filesystem::temp_directory_path() / ("mizuto-" + std::to_string(getuid()));
}

SingleInstanceLock::SingleInstanceLock(const std::filesystem::path& folder,
                                       const std::string& name) {
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  const std::filesystem::path path = folder / name;
  fd_ = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
  if (fd_ < 0) {
    // Without a lock file we cannot tell; letting the game run beats refusing to start.
    owned_ = true;
    return;
  }
  owned_ = ::flock(fd_, LOCK_EX | LOCK_NB) == 0;
}

SingleInstanceLock::~SingleInstanceLock() {
  if (fd_ >= 0) {
    ::close(fd_);  // closing releases the lock
  }
}

}  // namespace mizuto::platform
