#pragma once

#include <filesystem>

namespace test {

/// The top of the build that the running test belongs to. It is looked up rather than compiled in, so that
/// checkouts can share the compiler cache.
std::filesystem::path buildFolder();
/// The checkout that this build was made from.
std::filesystem::path sourceFolder();

}  // namespace test
