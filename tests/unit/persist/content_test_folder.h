// A throw-away program folder for the content tests, removed when the test ends.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

namespace mizuto::persist::testing {

class TestFolder {
 public:
  // The folder is named after the suite and test, with '/' from parameterized names replaced, and
  // anything left from a run before is removed first.
  TestFolder() {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name =
        "mizuto-content-" + std::string(info->test_suite_name()) + "-" + info->name();
    for (char& c : name) c = c == '/' ? '_' : c;
    root_ = std::filesystem::temp_directory_path() / name;
    std::filesystem::remove_all(root_);
    std::filesystem::create_directories(root_);
  }
  ~TestFolder() {
    // The error_code form keeps the destructor from throwing.
    std::error_code error;
    std::filesystem::remove_all(root_, error);
  }
  // A copy would remove the same folder when it went away.
  TestFolder(const TestFolder&) = delete;
  TestFolder& operator=(const TestFolder&) = delete;

  const std::filesystem::path& root() const { return root_; }
  // The program folder as the content code takes it, with a trailing separator.
  std::string program() const { return root_.string() + "/"; }
  // Folder paths keep the trailing separator the content code expects.
  std::string folder(std::string_view relative) const {
    return program() + std::string(relative) + "/";
  }

  // Parent folders are made first; the file holds "x" unless other bytes are given.
  void Write(std::string_view relative, std::string_view bytes = "x") const {
    const std::filesystem::path path = root_ / relative;
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
  }
  void MakeFolder(std::string_view relative) const {
    std::filesystem::create_directories(root_ / relative);
  }
  // The whole file as text, empty if it cannot be opened.
  std::string Read(std::string_view relative) const {
    std::ifstream in(root_ / relative, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }

 private:
  std::filesystem::path root_;
};

}  // namespace mizuto::persist::testing
