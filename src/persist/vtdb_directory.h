// Reading and checking an archive's header and directory from an open file.
#pragma once

#include <cstdint>
#include <vector>

#include "persist/vtdb_file.h"
#include "persist/vtdb_format.h"

namespace mizuto::persist::vtdb {

// Reads the header and checks signature and reader version: 0, -26, -20 or -27.
int LoadHeader(const File& file, std::uint32_t signature, Header& out);

// Reads the directory the header points at: 0, or -17 when it does not lie within the file.
int LoadDirectory(const File& file, const Header& header, std::vector<Record>& out);

}  // namespace mizuto::persist::vtdb
