#pragma once

#include <cstdio>
#include <exception>
#include <string>
#include <vector>

namespace databuild {

using Arguments = std::vector<std::string>;

/// The body of a build tool's main: checks the number of arguments, and turns an exception into a message.
inline int runCommand(int argc, char** argv, int fewestArguments, const char* usage, void (*body)(const Arguments&)) {
    if (argc <= fewestArguments) {
        std::fprintf(stderr, "usage: %s %s\n", argv[0], usage);
        return 2;
    }
    try {
        body(Arguments(argv + 1, argv + argc));
        return 0;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
}

}  // namespace databuild
