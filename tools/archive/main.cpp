// mizuto-archive: builds, lists and extracts data archives from the command line.
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

#include "persist/vtdb_unit.h"

namespace {

using mizuto::persist::TVTDb;
using mizuto::persist::TVTDbEntry;

// The usage text is also the message of the Failure thrown on bad arguments, so main prints it to
// stderr and exits with 1.
constexpr const char* kUsage =
    "usage: mizuto-archive [--library FILE] COMMAND ARCHIVE ...\n"
    "  create ARCHIVE [--secure] NAME=FILE... | @LIST   new archive with these entries\n"
    "  add ARCHIVE NAME=FILE... | @LIST                 add or replace entries\n"
    "  list ARCHIVE                                     entry names and sizes\n"
    "  extract ARCHIVE NAME OUTFILE                     write one entry's bytes\n"
    "A LIST file holds one NAME=FILE a line. Secured archives take their password from the\n"
    "environment variable MIZUTO_ARCHIVE_PASSWORD, never from the command line.\n";

// Every error in the tool is thrown as this type, and main reports it as a single line.
struct Failure : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Reads the whole file as bytes; an empty file gives an empty vector, and a file that cannot be
// opened throws.
std::vector<std::uint8_t> Load(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw Failure("cannot read " + path);
  return {std::istreambuf_iterator<char>(in), {}};
}

// Any result other than vtdbOk becomes a Failure that names the step and the numeric result.
void Check(int rc, const std::string& what) {
  if (rc != mizuto::persist::vtdbOk)
    throw Failure(what + " failed with result " + std::to_string(rc));
}

// NAME=FILE arguments, with @LIST expanded to the lines of LIST.
std::vector<std::pair<std::string, std::string>> Entries(const std::vector<std::string>& args) {
  std::vector<std::pair<std::string, std::string>> out;
  // The item is split at the first '=', so FILE may itself contain '='. NAME must not be empty,
  // but FILE may be; an empty FILE then fails later in Load.
  const auto take = [&](const std::string& item) {
    const auto eq = item.find('=');
    if (eq == std::string::npos || eq == 0) throw Failure("expected NAME=FILE, got '" + item + "'");
    out.emplace_back(item.substr(0, eq), item.substr(eq + 1));
  };
  for (const auto& a : args) {
    // Lines of a list file are taken as NAME=FILE as they stand, so an '@' inside a list is not
    // expanded again. Trailing CRs are stripped and blank lines are skipped.
    if (a.starts_with("@")) {
      std::ifstream list(a.substr(1));
      if (!list) throw Failure("cannot read " + a.substr(1));
      for (std::string line; std::getline(list, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (!line.empty()) take(line);
      }
    } else {
      take(a);
    }
  }
  return out;
}

// Opens the archive, adds each entry and then closes it, and the close writes the directory. Any
// failure throws before Close is reached.
void Write(TVTDb& db, const std::vector<std::string>& args) {
  Check(db.Open(), "opening " + db.FileName);
  for (const auto& [name, file] : Entries(args))
    Check(db.AddEntry(name, Load(file)), "adding " + name);
  Check(db.Close(), "writing the directory of " + db.FileName);
}

int Run(std::vector<std::string> args) {
  TVTDb db;
  db.LibraryPath = MIZUTO_PDRAWEX_PATH;
  // --library is only recognised as the first two arguments, before the command.
  if (args.size() >= 2 && args[0] == "--library") {
    db.LibraryPath = args[1];
    args.erase(args.begin(), args.begin() + 2);
  }
  if (args.size() < 2) throw Failure(kUsage);
  const std::string command = args[0];
  db.FileName = args[1];
  args.erase(args.begin(), args.begin() + 2);
  // The password is taken from the environment for every command, not only for create.
  if (const char* pw = std::getenv("MIZUTO_ARCHIVE_PASSWORD")) db.Password = pw;

  if (command == "create") {
    db.OpenMode = mizuto::persist::opOverwrite;
    // --secure must come directly after the archive name.
    if (!args.empty() && args[0] == "--secure") {
      if (db.Password.empty()) throw Failure("--secure needs MIZUTO_ARCHIVE_PASSWORD");
      db.Secure = true;
      args.erase(args.begin());
    }
    Write(db, args);
  } else if (command == "add") {
    db.OpenMode = mizuto::persist::opUpdate;
    Write(db, args);
  } else if (command == "list" && args.empty()) {
    db.OpenMode = mizuto::persist::opReadOnly;
    Check(db.Open(), "opening " + db.FileName);
    for (int i = 0; i < db.Count(); ++i) {
      TVTDbEntry e;
      // Each entry is read in full to learn its size. A failed read is printed on that entry's
      // line, and the listing carries on.
      const int rc = db.ReadEntry(db.EntryName(i), e);
      std::printf("%-31s %10zu %s\n", db.EntryName(i).c_str(), e.Data.size(),
                  rc == 0 ? "ok" : ("result " + std::to_string(rc)).c_str());
    }
  } else if (command == "extract" && args.size() == 2) {
    db.OpenMode = mizuto::persist::opReadOnly;
    Check(db.Open(), "opening " + db.FileName);
    TVTDbEntry e;
    Check(db.ReadEntry(args[0], e), "reading " + args[0]);
    // The output file is truncated, and the stream state is checked only after the write.
    std::ofstream out(args[1], std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(e.Data.data()),
              static_cast<std::streamsize>(e.Data.size()));
    if (!out) throw Failure("cannot write " + args[1]);
  } else {
    throw Failure(kUsage);
  }
  return 0;
}

}  // namespace

// Arguments after the program name go to Run. Any std::exception is printed with the tool's prefix
// and turns into exit status 1.
int main(int argc, char** argv) {
  try {
    return Run(std::vector<std::string>(argv + 1, argv + argc));
  } catch (const std::exception& e) {
    std::fprintf(stderr, "mizuto-archive: %s\n", e.what());
    return 1;
  }
}
