// The guard comes first so that a refused second start touches nothing.
#include "app/program_entry.h"

#include <SDL.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include "app/miz.h"
#include "app/sdl_host.h"
#include "platform/program_folder.h"
#include "platform/single_instance.h"
#include "platform/system_message_box.h"

namespace mizuto::app {

int RunProgram(int argc, char** argv) {
  platform::SingleInstanceLock lock(platform::SingleInstanceLock::DefaultFolder(), "MizutoMutex");
  if (!lock.Owned()) {
    platform::ShowSystemMessage(platform::SystemMessageKind::kError, "Application already running",
                                "Mizuto Devozidu is already running.");
    return 1;
  }
  // A file named on the command line is the one where the player typed it, if it is there;
  // other relative names keep meaning the program's own folder, as they always have.
  std::vector<std::string> arguments(argv + 1, argv + argc);
  for (std::string& argument : arguments) {
    std::error_code error;
    if (!argument.starts_with('-') && std::filesystem::path(argument).is_relative() &&
        std::filesystem::is_regular_file(argument, error)) {
      argument = std::filesystem::absolute(argument, error).string();
    }
  }
  platform::EnterFolder(platform::FindProgramPlaces().user);

  platform::WindowOptions options;
  options.title = kApplicationTitle;
  // Without a window the form still reads and writes its settings, then says why it stops.
  // Play outside a window is the default: the game's own caption is the only title bar.
  options.borderless = true;
  SdlHost host(options);
  TMz form(host);
  form.set_arguments(std::move(arguments));
  // Two copies on one machine, or a port the firewall leaves open: the port of network play.
  if (const char* port = std::getenv("MIZUTO_PORT")) {
    const int value = std::atoi(port);
    if (value > 0 && value <= 65535) form.set_network_port(static_cast<std::uint16_t>(value));
  }
  host.Attach(form);
  form.FormPaint();
  return host.Run();
}

}  // namespace mizuto::app
