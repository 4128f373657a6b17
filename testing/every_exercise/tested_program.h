#pragma once

#include <cerrno>

#include "base/text.h"

namespace test {

/// The program into whose tests this code has been linked.
inline std::string testedProgram() {
    return base::replace(program_invocation_short_name, "_tests", "");
}

}  // namespace test
