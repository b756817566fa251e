// An installed program is told from a program folder by the tree around its executable.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "platform/program_folder.h"

namespace mizuto::platform {
namespace {

namespace fs = std::filesystem;

// Sets an environment variable for one test and puts back what was there.
class ScopedEnvironment {
 public:
  // The old value is saved before the change, so the destructor can put it back. A null value
  // unsets the variable, which is how a test covers the unset case.
  ScopedEnvironment(const char* name, const char* value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    if (value) {
      setenv(name, value, 1);
    } else {
      unsetenv(name);
    }
  }
  // A variable that was absent before is unset again rather than left holding the test's value.
  ~ScopedEnvironment() {
    if (old_) {
      setenv(name_, old_->c_str(), 1);
    } else {
      unsetenv(name_);
    }
  }

 private:
  // Only the caller's pointer is kept, so the name must outlive this object; the string literals
  // used in these tests do.
  const char* name_;
  std::optional<std::string> old_;
};

class ProgramPlacesTest : public ::testing::Test {
 protected:
  // In this tree usr/bin has share/mizuto beside it under usr, but opt/bin has nothing beside it.
  // That lets the tests tell the installed layout from a bare bin folder.
  ProgramPlacesTest() {
    fs::create_directories(root_ / "usr" / "bin");
    fs::create_directories(root_ / "usr" / "share" / "mizuto");
    fs::create_directories(root_ / "opt" / "bin");  // a bin without the content beside it
    fs::create_directories(root_ / "build");
  }
  ~ProgramPlacesTest() override { fs::remove_all(root_); }
  std::string Root() const { return root_.string(); }

  // The process id in the name keeps test processes running at the same time from sharing one
  // tree.
  fs::path root_ = fs::temp_directory_path() / ("mizuto-places-" + std::to_string(::getpid()));
};

TEST_F(ProgramPlacesTest, AnExecutableBesideTheSharedContentRunsInstalled) {
  ScopedEnvironment data("XDG_DATA_HOME", "/home/ann/data");
  // The empty last component gives the path a trailing separator. The expected folders sit under
  // the parent of bin as share/mizuto and lib/mizuto, each ending in a slash.
  const ProgramPlaces places = PlacesOf(root_ / "usr" / "bin" / "");
  EXPECT_TRUE(places.installed());
  EXPECT_EQ(places.content, Root() + "/usr/share/mizuto/");
  EXPECT_EQ(places.libraries, Root() + "/usr/lib/mizuto/");
  EXPECT_EQ(places.user, "/home/ann/data/Hoshin/Mizuto/");
}

TEST_F(ProgramPlacesTest, TheDataHomeFallsBackToTheHomeFolderWhenUnsetOrRelative) {
  ScopedEnvironment home("HOME", "/home/bo");
  // An unset, empty or relative data home each falls back to HOME plus .local/share. The same
  // company and program subfolders are appended in every case.
  for (const char* data : {static_cast<const char*>(nullptr), "", "relative/data"}) {
    ScopedEnvironment unset("XDG_DATA_HOME", data);
    EXPECT_EQ(PlacesOf(root_ / "usr" / "bin").user, "/home/bo/.local/share/Hoshin/Mizuto/")
        << (data ? data : "unset");
  }
}

TEST_F(ProgramPlacesTest, AnyOtherFolderIsAProgramFolderThatHoldsEverything) {
  // build has no bin around it and opt/bin lacks the content folder. So each counts as a program
  // folder, where content, user data and libraries are one folder with a trailing slash.
  for (const fs::path& folder : {root_ / "build", root_ / "opt" / "bin"}) {
    const ProgramPlaces places = PlacesOf(folder);
    EXPECT_FALSE(places.installed()) << folder;
    EXPECT_EQ(places.content, folder.string() + "/");
    EXPECT_EQ(places.user, places.content);
    EXPECT_EQ(places.libraries, places.content);
  }
}

}  // namespace
}  // namespace mizuto::platform
