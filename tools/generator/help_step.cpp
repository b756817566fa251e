// The "help" step: every help page is checked first, then all are written into "Help/".
#include "generator/help_step.h"

#include <algorithm>
#include <map>
#include <system_error>
#include <vector>

#include "persist/lang.h"
#include "persist/quick_ini.h"
#include "platform/atomic_file.h"
#include "ui/rtf_reader.h"

namespace mizuto::generator {

namespace fs = std::filesystem;

namespace {

std::vector<fs::path> SortedEntries(const fs::path& folder, bool folders) {
  std::vector<fs::path> entries;
  std::error_code error;
  for (const auto& entry : fs::directory_iterator(folder, error)) {
    if (folders ? entry.is_directory() : entry.path().extension() == ".rtf")
      entries.push_back(entry.path());
  }
  std::sort(entries.begin(), entries.end());
  return entries;
}

// Every page to ship, by its name in "Help/": the English ones, then each language folder's.
std::map<std::string, fs::path> HelpSources(const fs::path& help) {
  std::map<std::string, fs::path> sources;
  for (std::string_view page : kHelpPages) {
    const fs::path english = help / (std::string(page) + ".rtf");
    if (!fs::is_regular_file(english))
      throw GenerationError("missing help page " + english.string());
    sources.emplace(english.filename().string(), english);
  }
  for (const fs::path& folder : SortedEntries(help, true)) {
    for (const fs::path& page : SortedEntries(folder, false)) {
      // The Help folder is flat: a second page of one name would silently replace the first.
      const auto [it, added] = sources.emplace(page.filename().string(), page);
      if (!added) {
        throw GenerationError(page.string() + " has the same name as " + it->second.string());
      }
    }
  }
  return sources;
}

// A language file may only send a tab to a page that ships; English stays the fallback.
void CheckLanguageMaps(const fs::path& languages, const std::map<std::string, fs::path>& pages) {
  std::error_code error;
  for (const auto& entry : fs::directory_iterator(languages, error)) {
    if (entry.path().extension() != ".txt") continue;
    persist::TQuickIni ini;
    if (!ini.LoadFromFile(entry.path()))
      throw GenerationError("cannot read " + entry.path().string());
    for (std::string_view page : kHelpPages) {
      const std::string english = std::string(page) + ".rtf";
      const std::string mapped = ini.ReadString(persist::kMessagesSection, english, english);
      if (!pages.contains(mapped)) {
        throw GenerationError(entry.path().filename().string() + " maps " + english + " to " +
                              mapped + ", which is not a help page");
      }
    }
  }
}

}  // namespace

std::string HelpPageProblem(std::string_view text) {
  if (!text.starts_with("{\\rtf1")) return "does not start with {\\rtf1";
  const auto raw = std::find_if(text.begin(), text.end(),
                                [](char c) { return static_cast<unsigned char>(c) >= 0x80; });
  if (raw != text.end()) {
    return "has a raw non-ASCII byte at offset " + std::to_string(raw - text.begin()) +
           "; write it as \\'xx";
  }
  // A stray brace would show the reader's raw control words or cut the page short.
  int depth = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\\') {
      ++i;  // an escaped brace or backslash is text
    } else if (text[i] == '{') {
      ++depth;
    } else if (text[i] == '}' && --depth == 0 &&
               text.find_first_not_of(" \r\n", i + 1) != std::string_view::npos) {
      return "has text after its closing brace at offset " + std::to_string(i);
    }
    if (depth < 0) return "closes a group it never opened at offset " + std::to_string(i);
  }
  if (depth != 0) return "leaves " + std::to_string(depth) + " group(s) open";
  const ui::RtfDocument document = ui::ReadRtf(text);
  if (document.damaged) return "is read as damaged";
  if (document.Text().find_first_not_of(" \n") == std::string::npos) return "shows no text";
  return {};
}

void GenerateHelp(const GeneratorContext& context) {
  const std::map<std::string, fs::path> sources = HelpSources(context.content / "help");
  std::map<std::string, std::string> pages;
  for (const auto& [name, source] : sources) {
    std::string text;
    if (!platform::ReadWholeFile(source, text))
      throw GenerationError("cannot read " + source.string());
    if (const std::string problem = HelpPageProblem(text); !problem.empty()) {
      throw GenerationError(source.string() + " " + problem);
    }
    pages.emplace(name, std::move(text));
  }
  CheckLanguageMaps(context.content / "languages", sources);
  for (const auto& [name, text] : pages) {
    WriteOutputFile(context, fs::path("Help") / name, text);
  }
}

}  // namespace mizuto::generator
