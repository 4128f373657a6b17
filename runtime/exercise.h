#pragma once

#include <functional>

#include "runtime/session.h"

namespace runtime {

/// One whole run, from reading the parameters to writing the result. The program ends when it returns.
using Exercise = std::function<void(Session&)>;

/// The body of an exercise's main: starts up, runs `exercise`, and turns any error into a report and a cancel record.
int runExercise(int argc, char** argv, const Profile& profile, const Exercise& exercise);

}  // namespace runtime
