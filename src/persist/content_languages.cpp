// Language files found in the languages folder, and the user's default language.
#include "persist/content_languages.h"

#include "persist/content_names.h"

namespace mizuto::persist {

std::vector<std::string> ScanLanguages(const std::filesystem::path& folder) {
  std::vector<std::string> captions;
  for (const std::string& file : FilesIn(folder)) {
    if (HasExtension(file, ".txt")) captions.push_back(CaptionUpToFirstDot(file));
  }
  SortNoCase(captions);
  return captions;
}

std::filesystem::path LanguageFilePath(const std::filesystem::path& program_folder,
                                       std::string_view name) {
  // An empty result tells the caller the name was refused; no path under the program folder is
  // built for it.
  if (!IsPlainName(name)) return {};
  const std::string file = std::string(name) + ".txt";
  std::filesystem::path found = ExistingFile(program_folder / "Languages", file);
  // When no file of that name exists in any case, the path spelled from the name as given is
  // returned, so the caller always gets a path inside "Languages" even for a file still missing.
  return found.empty() ? program_folder / "Languages" / file : found;
}

namespace {

// Brace initialisation fills the unlisted places of `ids` with 0, so a language may list from one
// to five identifiers; the search below skips those zeros.
struct LanguageIds {
  const char* name;
  std::uint16_t ids[5];  // unused places are 0
};

constexpr LanguageIds kLanguages[] = {
    {"Afrikaans", {0x0436}},
    {"Catalan", {0x0403}},
    {"Chinese (Simplified)", {0x0804, 0x1004}},
    {"Chinese (Traditional)", {0x0404, 0x0C04}},
    {"Croatian", {0x041A}},
    {"Czech", {0x0405}},
    {"Danish", {0x0406}},
    {"Dutch", {0x0413, 0x0813}},
    {"Finnish", {0x040B}},
    {"French", {0x040C, 0x080C, 0x0C0C, 0x100C, 0x140C}},
    {"German", {0x0407, 0x0807, 0x0C07, 0x1007, 0x1407}},
    {"Greek", {0x0408}},
    {"Hebrew", {0x040D}},
    {"Hungarian", {0x040E}},
    {"Italian", {0x0410, 0x0810}},
    {"Japanese", {0x0411}},
    {"Korean", {0x0412, 0x0812}},
    {"Lithuanian", {0x0427}},
    {"Norwegian", {0x0414, 0x0814}},
    {"Polish", {0x0415}},
    {"Portuguese (Brazilian)", {0x0416}},
    {"Portuguese (Portugal)", {0x0816}},
    {"Romanian", {0x0418}},
    {"Russian", {0x0419}},
    {"Serbian", {0x081A, 0x0C1A}},
    {"Slovak", {0x041B}},
    {"Slovenian", {0x0424}},
    {"Swedish", {0x041D, 0x081D}},
    {"Turkish", {0x041F}},
    {"Ukrainian", {0x0422}},
};

// Spanish is every sub-language of primary language 0x0A from 0x040A to 0x500A.
bool IsSpanish(std::uint16_t id) {
  // The low ten bits hold the primary language: 0x0C0A & 0x03FF gives 0x000A and lies within the
  // range, so it counts; the bare 0x000A is below 0x040A and does not.
  return (id & 0x03FF) == 0x000A && id >= 0x040A && id <= 0x500A;
}

}  // namespace

std::string DefaultLanguageName(std::uint16_t language_id) {
  // Spanish goes by rule rather than the table; otherwise the first table entry holding the
  // identifier names it, and an identifier of 0 never matches because zero places are skipped.
  if (IsSpanish(language_id)) return "Spanish";
  for (const LanguageIds& language : kLanguages) {
    for (std::uint16_t id : language.ids) {
      if (id != 0 && id == language_id) return language.name;
    }
  }
  return "English";
}

}  // namespace mizuto::persist
