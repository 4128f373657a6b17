#pragma once

#include <functional>
#include <set>
#include <string>

#include "testing/installation.h"

namespace test {

/// The files of the installation, by their names in it, that are read while `run` runs.
std::set<std::string> filesReadDuring(const Installation& installation, const std::function<void()>& run);

}  // namespace test
