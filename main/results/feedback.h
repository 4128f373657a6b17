#pragma once

#include <string>
#include <vector>

#include "main/state/program_state.h"

namespace hub {

/// What the person is told about a run.
struct FeedbackPage {
    std::string heading;
    /// An empty line leaves a gap.
    std::vector<std::string> lines;
    /// The offer to compare the result; empty when there is none.
    std::string question;

    /// Nothing to read and nothing to answer: such a page is not shown.
    bool empty() const;
};

FeedbackPage buildFeedback(ProgramState& state);

}  // namespace hub
