#pragma once

#include <cerrno>

#include "base/text.h"

namespace test {

/// The program into whose tests this code has been linked.
inline std::string testedProgram() {
    return base::replace(program_invocation_short_name, "_tests", "");
}

/// Whether random play can be expected to finish a run now and then. A program whose client steers along a way,
/// which chance never does, defines it as false in its own tests; every run then ends in a cancel record.
bool randomPlayFinishes();

}  // namespace test
