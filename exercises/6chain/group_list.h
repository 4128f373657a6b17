#pragma once

#include <string>
#include <vector>

#include "exercises/6chain/parameters.h"

namespace chain {

/// The groups in use, for the lines under the instruction: each name with its members after it, and lines that run
/// longer than the play area continued under the first member.
std::vector<std::string> groupLines(const std::vector<Group>& groups, int first, int last);

}  // namespace chain
