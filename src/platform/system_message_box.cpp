// SDL's message box works without a window and without SDL_Init.
#include "platform/system_message_box.h"

#include <SDL.h>
#include <pthread.h>
#include <sys/prctl.h>
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <cstdio>
#include <mutex>

namespace mizuto::platform {

namespace {

// SDL's own handlers only post a quit event, which the box's loop never reads: while the box
// is up, SIGINT and SIGTERM end the process as they would any other. Callers write their files
// before they ask.
class DefaultTerminationSignals {
 public:
  DefaultTerminationSignals() {
    struct sigaction plain {};
    plain.sa_handler = SIG_DFL;
    sigemptyset(&plain.sa_mask);
    sigaction(SIGINT, &plain, &old_int_);
    sigaction(SIGTERM, &plain, &old_term_);
  }
  ~DefaultTerminationSignals() {
    sigaction(SIGINT, &old_int_, nullptr);
    sigaction(SIGTERM, &old_term_, nullptr);
  }
  DefaultTerminationSignals(const DefaultTerminationSignals&) = delete;
  DefaultTerminationSignals& operator=(const DefaultTerminationSignals&) = delete;

 private:
  struct sigaction old_int_ {};
  struct sigaction old_term_ {};
};

// SDL draws its box in a forked child. Were that child to outlive us (a termination signal while
// the box is up), the box would stay on the screen with nobody to answer it, holding our output
// open: the child is bound to end with us.
std::atomic<pid_t> box_owner{0};

void BindChildToBoxOwner() {
  const pid_t owner = box_owner.load();
  if (owner == 0) return;
  prctl(PR_SET_PDEATHSIG, SIGKILL);
  // The owner may have died before the line above took effect.
  if (getppid() != owner) _exit(1);
}

class BoxChildBinding {
 public:
  BoxChildBinding() {
    static std::once_flag registered;
    std::call_once(registered, [] { pthread_atfork(nullptr, nullptr, BindChildToBoxOwner); });
    box_owner = getpid();
  }
  ~BoxChildBinding() { box_owner = 0; }
  BoxChildBinding(const BoxChildBinding&) = delete;
  BoxChildBinding& operator=(const BoxChildBinding&) = delete;
};

}  // namespace

void ShowSystemMessage(SystemMessageKind kind, const std::string& title, const std::string& text) {
  Uint32 flags = SDL_MESSAGEBOX_ERROR;
  if (kind == SystemMessageKind::kWarning) flags = SDL_MESSAGEBOX_WARNING;
  if (kind == SystemMessageKind::kInformation) flags = SDL_MESSAGEBOX_INFORMATION;
  SDL_MessageBoxButtonData ok{};
  ok.flags = SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT | SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT;
  ok.buttonid = 0;
  ok.text = "OK";
  SDL_MessageBoxData data{};
  data.flags = flags;
  data.title = title.c_str();
  data.message = text.c_str();
  data.numbuttons = 1;
  data.buttons = &ok;
  // With video running SDL asks the window system directly instead of an outside helper.
  const bool started_video = !SDL_WasInit(SDL_INIT_VIDEO) && SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
  int pressed = -1;
  int result = 0;
  {
    const DefaultTerminationSignals signals;
    const BoxChildBinding binding;
    result = SDL_ShowMessageBox(&data, &pressed);
  }
  if (started_video) SDL_QuitSubSystem(SDL_INIT_VIDEO);
  if (result != 0) {
    std::fprintf(stderr, "%s: %s (%s)\n", title.c_str(), text.c_str(), SDL_GetError());
  }
}

}  // namespace mizuto::platform
