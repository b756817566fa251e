// Temporary file + fsync + rename: readers see the old file or the new one, never a mix.
#include "platform/atomic_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>

namespace mizuto::platform {

namespace {
// Reads errno as it stands, so callers build the message before close or unlink can change it.
std::string Failure(const std::filesystem::path& path, const char* what) {
  return std::string("Cannot ") + what + " \"" + path.string() + "\": " + std::strerror(errno);
}
}  // namespace

std::string WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes) {
  std::filesystem::path temp = path;
  // The process id keeps two programs saving the same file from sharing one temporary, e.g.
  // "options.ini.tmp4321".
  temp += ".tmp" + std::to_string(::getpid());
  const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) return Failure(temp, "create");
  size_t written = 0;
  // write may take fewer bytes than asked or be interrupted; the loop resumes at the first
  // unwritten byte.
  while (written < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.data() + written, bytes.size() - written);
    if (n < 0) {
      if (errno == EINTR) continue;
      std::string message = Failure(temp, "write");
      ::close(fd);
      ::unlink(temp.c_str());
      return message;
    }
    written += static_cast<size_t>(n);
  }
  // The data must be on disk before the rename makes it visible; on failure the temporary is
  // removed and the target file is untouched.
  if (::fsync(fd) != 0 || ::close(fd) != 0) {
    std::string message = Failure(temp, "flush");
    ::unlink(temp.c_str());
    return message;
  }
  if (::rename(temp.c_str(), path.c_str()) != 0) {
    std::string message = Failure(path, "replace");
    ::unlink(temp.c_str());
    return message;
  }
  return {};
}

// An empty file still returns true, with bytes empty.
bool ReadWholeFile(const std::filesystem::path& path, std::string& bytes) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  std::ostringstream buffer;
  buffer << in.rdbuf();
  bytes = buffer.str();
  return true;
}

}  // namespace mizuto::platform
