#pragma once

#include <string>
#include <vector>

namespace hub {

struct ProgramState;

/// The text of a list file that names these pictures of `folder`, a full host path. Below the picture folder of the
/// settings they are named from there.
std::string pictureListText(const ProgramState& state, const std::string& folder,
                            const std::vector<std::string>& pictures);

}  // namespace hub
