// The single-instance guard: an exclusive lock on a file named MizutoMutex, held for the run.
#pragma once

#include <filesystem>
#include <string>

namespace mizuto::platform {

class SingleInstanceLock {
 public:
  // Where the lock file lives: the user's runtime folder, else a per-user folder under /tmp.
  static std::filesystem::path DefaultFolder();

  // Tries to take the lock named `name` in `folder`. Opening the lock file is the only file
  // access; a second instance finds the lock held and owns nothing.
  SingleInstanceLock(const std::filesystem::path& folder, const std::string& name);
  ~SingleInstanceLock();
  SingleInstanceLock(const SingleInstanceLock&) = delete;
  SingleInstanceLock& operator=(const SingleInstanceLock&) = delete;

  // True when this process holds the lock; false when another instance does.
  bool Owned() const { return owned_; }

 private:
  int fd_ = -1;
  bool owned_ = false;
};

}  // namespace mizuto::platform
