// Positioned reads and writes on the archive file, closed when the object goes away.
#include "persist/vtdb_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <utility>

namespace mizuto::persist::vtdb {

// The source is left holding -1, so its destructor closes nothing and the descriptor is closed
// exactly once.
File::File(File&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}

File& File::operator=(File&& other) noexcept {
  // Without this guard, a self-move would close its own descriptor and then take back -1.
  if (this != &other) {
    Close();
    fd_ = std::exchange(other.fd_, -1);
  }
  return *this;
}

File::~File() {
  Close();
}

// A descriptor already open is closed first. On failure fd_ is negative and IsOpen() is false; the
// 0644 permissions apply only when O_CREAT creates the file.
bool File::Open(const std::string& path, Mode mode) {
  Close();
  int flags = O_CLOEXEC;
  switch (mode) {
    case Mode::kRead:
      flags |= O_RDONLY;
      break;
    case Mode::kReadWrite:
      flags |= O_RDWR;
      break;
    case Mode::kCreateNew:
      flags |= O_RDWR | O_CREAT | O_EXCL;
      break;
    case Mode::kTruncate:
      flags |= O_RDWR | O_CREAT | O_TRUNC;
      break;
  }
  fd_ = ::open(path.c_str(), flags, 0644);
  return fd_ >= 0;
}

void File::Close() {
  if (fd_ >= 0) ::close(std::exchange(fd_, -1));
}

// pread may transfer fewer bytes than asked, so the loop continues from where it stopped. EINTR is
// retried, and a return of 0 (end of file) fails, so a file that is too short gives false. Bytes
// already read stay in the buffer.
bool File::ReadAt(std::uint64_t offset, void* data, std::size_t n) const {
  auto* p = static_cast<char*>(data);
  while (n > 0) {
    const ssize_t got = ::pread(fd_, p, n, static_cast<off_t>(offset));
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) return false;
    p += got;
    offset += static_cast<std::uint64_t>(got);
    n -= static_cast<std::size_t>(got);
  }
  return true;
}

// Same loop as ReadAt. A return of 0 counts as failure so the loop cannot spin forever.
bool File::WriteAt(std::uint64_t offset, const void* data, std::size_t n) {
  const auto* p = static_cast<const char*>(data);
  while (n > 0) {
    const ssize_t put = ::pwrite(fd_, p, n, static_cast<off_t>(offset));
    if (put < 0 && errno == EINTR) continue;
    if (put <= 0) return false;
    p += put;
    offset += static_cast<std::uint64_t>(put);
    n -= static_cast<std::size_t>(put);
  }
  return true;
}

// Also -1 when no file is open.
std::int64_t File::Size() const {
  struct stat st {};
  if (fd_ < 0 || ::fstat(fd_, &st) != 0) return -1;
  return static_cast<std::int64_t>(st.st_size);
}

bool File::Sync() {
  return fd_ >= 0 && ::fsync(fd_) == 0;
}

}  // namespace mizuto::persist::vtdb
