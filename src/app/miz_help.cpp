// TMz: the help viewer's commands, each opening it at its own page.
#include "app/miz.h"

namespace mizuto::app {

namespace {

constexpr int kContentsTab = 1;
constexpr int kWhatsNewTab = 4;
constexpr int kProblemsTab = 7;

}  // namespace

void TMz::ContentsClick() {
  dialogs_->ShowHelp(kContentsTab);
}

void TMz::WhatsNew1Click() {
  dialogs_->ShowHelp(kWhatsNewTab);
}

void TMz::Problems1Click() {
  dialogs_->ShowHelp(kProblemsTab);
}

}  // namespace mizuto::app
