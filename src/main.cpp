/*
 * Passes the arguments after the program name to core::runApp.
 */
#include <string>
#include <vector>

#include "core/app.h"

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    return core::runApp(args);
}
