// mizuto-generate: writes the program's content into a program folder, step by step.
//
// Usage: mizuto-generate PROGRAM_FOLDER [--content DIR] [--steps NAME,NAME...] [--list]
#include <chrono>
#include <cstdio>
#include <exception>
#include <string>
#include <string_view>
#include <vector>

#include "generator/archive_step.h"
#include "generator/backgrounds.h"
#include "generator/generator_context.h"
#include "generator/help_step.h"
#include "generator/icon_step.h"
#include "generator/language_step.h"
#include "generator/layout_step.h"
#include "generator/music_step.h"
#include "generator/skins.h"
#include "generator/small_sets.h"
#include "generator/sound_step.h"
#include "generator/textures.h"
#include "generator/theme_step.h"
#include "generator/tileset_step.h"

namespace {

using mizuto::generator::GeneratorContext;

// Pairs the name used by --steps and --list with a plain function pointer, which lets kSteps stay
// a constexpr table.
struct Step {
  std::string_view name;
  void (*run)(const GeneratorContext&);
};

// Every generation step, in the order they run. A new kind of content is one line here.
constexpr Step kSteps[] = {
    {"layouts", mizuto::generator::GenerateLayouts},
    {"tilesets", mizuto::generator::GenerateTileSets},
    {"small", mizuto::generator::GenerateSmallSets},
    {"backgrounds", mizuto::generator::GenerateBackgrounds},
    {"skins", mizuto::generator::GenerateSkins},
    {"textures", mizuto::generator::GenerateTextures},
    {"archive", mizuto::generator::GenerateArchive},
    {"sounds", mizuto::generator::GenerateSounds},
    {"music", mizuto::generator::GenerateMusic},
    {"themes", mizuto::generator::GenerateThemes},
    {"help", mizuto::generator::GenerateHelp},
    {"languages", mizuto::generator::GenerateLanguages},
    {"icons", mizuto::generator::GenerateIcons},
};

// No trimming is done. "a,,b" keeps an empty name, which matches no step and is rejected later. A
// trailing comma adds nothing, because the loop ends once the text is empty.
std::vector<std::string> SplitList(std::string_view text) {
  std::vector<std::string> out;
  while (!text.empty()) {
    const auto comma = text.find(',');
    out.emplace_back(text.substr(0, comma));
    text = comma == std::string_view::npos ? std::string_view() : text.substr(comma + 1);
  }
  return out;
}

// An empty list means no step was named, so every step runs; an empty --steps value behaves the
// same.
bool Chosen(const std::vector<std::string>& chosen, std::string_view name) {
  if (chosen.empty()) return true;
  for (const auto& c : chosen)
    if (c == name) return true;
  return false;
}

int Run(int argc, char** argv) {
  GeneratorContext context;
  // These defaults are fixed when the tool is built; --content replaces the content folder.
  context.content = MIZUTO_CONTENT_SOURCE_DIR;
  context.pdrawex_library = MIZUTO_PDRAWEX_PATH;
  std::vector<std::string> chosen;
  bool have_out = false;
  // Arguments are read in order, and --list prints and exits at once, even with no folder given. A
  // --content or --steps with no value after it, an unknown option, or a second folder all end in
  // the usage message.
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (arg == "--list") {
      for (const Step& step : kSteps)
        std::printf("%.*s\n", int(step.name.size()), step.name.data());
      return 0;
    } else if (arg == "--content" && i + 1 < argc) {
      context.content = argv[++i];
    } else if (arg == "--steps" && i + 1 < argc) {
      chosen = SplitList(argv[++i]);
    } else if (!arg.starts_with("--") && !have_out) {
      context.out = std::string(arg);
      have_out = true;
    } else {
      std::fprintf(stderr,
                   "usage: mizuto-generate PROGRAM_FOLDER [--content DIR] "
                   "[--steps NAME,...] [--list]\n");
      return 2;
    }
  }
  if (!have_out) {
    std::fprintf(stderr, "mizuto-generate: no program folder given\n");
    return 2;
  }
  // Every name is checked before any step runs, so a misspelt name cannot leave a folder that only
  // the earlier steps have filled.
  for (const auto& name : chosen) {
    bool known = false;
    for (const Step& step : kSteps) known = known || step.name == name;
    if (!known) {
      std::fprintf(stderr, "mizuto-generate: no step named '%s' (see --list)\n", name.c_str());
      return 2;
    }
  }

  // Steps run in table order, whatever order --steps names them in. An exception from a step ends
  // the run, and the output of steps that already finished stays in place.
  for (const Step& step : kSteps) {
    if (!Chosen(chosen, step.name)) continue;
    const auto start = std::chrono::steady_clock::now();
    step.run(context);
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
    // The precision takes the name's length because a string_view need not end in a null. "-12"
    // pads it so the timings line up.
    std::printf("generated %-12.*s %6.2f s\n", int(step.name.size()), step.name.data(),
                took.count());
  }
  return 0;
}

}  // namespace

// Exit codes are 0 for success, 2 for a usage error and 1 for an exception thrown while
// generating.
int main(int argc, char** argv) {
  try {
    return Run(argc, argv);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "mizuto-generate: %s\n", e.what());
    return 1;
  }
}
