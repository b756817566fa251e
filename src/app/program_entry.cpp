// The guard comes first so that a refused second start touches nothing.
#include "app/program_entry.h"

#include <SDL.h>

#include <cstdlib>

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
  platform::EnterFolder(platform::ExecutableFolder());

  platform::WindowOptions options;
  options.title = kApplicationTitle;
  // Without a window the form still reads and writes its settings, then says why it stops.
  // Play outside a window is the default: the game's own caption is the only title bar.
  options.borderless = true;
  SdlHost host(options);
  TMz form(host);
  form.set_arguments(std::vector<std::string>(argv + 1, argv + argc));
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
