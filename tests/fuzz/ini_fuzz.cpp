// Fuzz target: any bytes load as an ini file and survive a write and a second read.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "persist/ini_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  mizuto::persist::IniFile ini;
  ini.LoadFromText(std::string_view(reinterpret_cast<const char*>(data), size));
  mizuto::persist::IniFile again;
  again.LoadFromText(ini.ToText());
  return 0;
}
