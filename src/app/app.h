#pragma once

#include <string>
#include <vector>

namespace app {

// The desktop program: parses the command line and runs the game in a window or headless.
// Returns the process exit code.
int runApp(const std::vector<std::string>& args);

}  // namespace app
