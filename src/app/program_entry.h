// Program entry: the single-instance guard, the program folder, the window and the loop.
#pragma once

namespace mizuto::app {

// Returns the process exit status.
int RunProgram(int argc, char** argv);

}  // namespace mizuto::app
