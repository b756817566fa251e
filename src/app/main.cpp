// Program entry of Mizuto Devozidu.
#include "app/program_entry.h"

int main(int argc, char** argv) {
  return mizuto::app::RunProgram(argc, argv);
}
