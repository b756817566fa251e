// Finding a listed layout's file.
#include "ui/chooser_files.h"

#include <system_error>

#include "ui/form_component.h"

namespace mizuto::ui {

std::filesystem::path LayoutFilePath(const std::filesystem::path& folder, const std::string& name) {
  const std::filesystem::path exact = folder / (name + ".lay");
  std::error_code error;
  // Errors from exists or the directory walk end the search quietly, and the exact path is
  // returned as the fallback.
  if (std::filesystem::exists(exact, error)) return exact;
  for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end;
       it.increment(error)) {
    const std::filesystem::path& file = it->path();
    // Only the extension is compared loosely; the stem must equal name exactly.
    if (file.stem().string() == name && SameName(file.extension().string(), ".lay")) return file;
  }
  return exact;
}

}  // namespace mizuto::ui
