// The player's folder beside the program's own content: listed together, the player's copy
// first, and every write sent to the player's folder.
#include "persist/content_roots.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>

#include "persist/content_names.h"
#include "persist/settings_paths.h"

namespace mizuto::persist {
namespace {

namespace fs = std::filesystem;

// Makes any missing parent folders, then writes the text.
void Touch(const fs::path& path, const std::string& text = "x") {
  fs::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary) << text;
}

// Roots are set program first, player second, each with a trailing slash; the player's folder
// repeats "Arena.lay" as "ARENA.lay" and has its own "Default.txt". The destructor clears the
// roots so later tests see none.
class ContentRootsTest : public ::testing::Test {
 protected:
  ContentRootsTest() {
    Touch(program_ / "Layouts" / "Arena.lay");
    Touch(program_ / "Themes" / "Default.txt", "program");
    Touch(user_ / "Layouts" / "Mine.lay");
    Touch(user_ / "Layouts" / "ARENA.lay");
    Touch(user_ / "Themes" / "Default.txt", "player");
    SetContentRoots({program_.string() + "/", user_.string() + "/"});
  }
  ~ContentRootsTest() override {
    SetContentRoots({});
    fs::remove_all(root_);
  }

  // The process id keeps runs in parallel from sharing a folder.
  fs::path root_ = fs::temp_directory_path() / ("mizuto-roots-" + std::to_string(::getpid()));
  fs::path program_ = root_ / "share" / "mizuto";
  fs::path user_ = root_ / "home" / "Mizuto";
};

// Listing the program's folder merges both roots; Arena appears once, spelled as in the player's
// copy.
TEST_F(ContentRootsTest, BothFoldersAreListedEachNameOnce) {
  std::vector<std::string> files = FilesIn(program_ / "Layouts");
  SortNoCase(files);
  EXPECT_EQ(files, (std::vector<std::string>{"ARENA.lay", "Mine.lay"}));
}

// Lookups ignore case and find the player's file first; once it is gone the program's copy is
// found.
TEST_F(ContentRootsTest, ThePlayersCopyStandsInFrontOfTheProgramsOwn) {
  EXPECT_EQ(ExistingFile(program_ / "Themes", "default.txt"), user_ / "Themes" / "Default.txt");
  EXPECT_EQ(ExistingFile(program_ / "Layouts", "Mine.lay"), user_ / "Layouts" / "Mine.lay");
  fs::remove(user_ / "Themes" / "Default.txt");
  EXPECT_EQ(FindPathNoCase(program_, "themes/default.txt"), program_ / "Themes" / "Default.txt");
}

// A path inside the program folder is mapped into the player's folder, whose subfolders are
// created; the program folder itself maps to the player's with a trailing separator; paths outside
// are unchanged.
TEST_F(ContentRootsTest, WritesToTheProgramsContentGoToThePlayersFolderMadeOnTheWay) {
  const fs::path target = WritablePath(program_ / "Skins" / "new.jpg");
  EXPECT_EQ(target, user_ / "Skins" / "new.jpg");
  EXPECT_TRUE(fs::is_directory(user_ / "Skins"));
  EXPECT_EQ(WritablePath(program_), user_ / "");
  EXPECT_EQ(WritablePath("/elsewhere/file.lay"), fs::path("/elsewhere/file.lay"));
  // A folder whose name merely begins like the program's is not inside it.
  EXPECT_EQ(WritablePath(program_.string() + "-old/x"), fs::path(program_.string() + "-old/x"));
}

// With both roots alike nothing is listed twice and writes stay where they are.
TEST_F(ContentRootsTest, AProgramFolderIsItsOwnPlayersFolder) {
  SetContentRoots({program_.string() + "/", program_.string() + "/"});
  EXPECT_EQ(FilesIn(program_ / "Layouts"), std::vector<std::string>{"Arena.lay"});
  EXPECT_EQ(WritablePath(program_ / "Themes" / "Default.txt"), program_ / "Themes" / "Default.txt");
}

}  // namespace
}  // namespace mizuto::persist
