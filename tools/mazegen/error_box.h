#pragma once

#include <exception>
#include <string>

namespace mazegen {

/// The message of an error that the program cannot go on after, in a box; the tool keeps no error log.
std::string errorMessage(const std::string& place, const std::exception& error, const std::string& currentFile);
void reportError(const std::string& place, const std::exception& error, const std::string& currentFile);

}  // namespace mazegen
