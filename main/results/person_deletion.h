#pragma once

#include <string>
#include <vector>

namespace hub {

struct ProgramState;

/// Deletes a person's code file, series, personal folder, reports and printouts, and what waits for them; the rows of
/// the result tables stay. In a data folder that shares the installation's persons, the person's files among the
/// installation's own results go too. Returns the paths that could not be deleted. A code that could mean anything but
/// one person is refused and returned itself.
std::vector<std::string> DeletePersonData(const ProgramState& state, const std::string& code);

}  // namespace hub
