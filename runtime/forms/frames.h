#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "base/field_reader.h"
#include "runtime/run/session.h"

/// Facts that frame a run: they are shown before its tasks and asked for after them.
namespace runtime {

/// A question with its possible answers, one of which was drawn to be shown.
struct Frame {
    std::string question;
    std::vector<std::string> choices;
    int target = 0;

    const std::string& answer() const { return choices[target]; }
};

/// Each row has `columns` choices and then its question. Throws for more than 20 of either.
std::vector<Frame> readFrames(base::FieldReader& fields, int rows, int columns, base::Random& random);

/// Shows the answers, two to a line, until the client continues.
void showFrames(Session& session, std::span<const Frame> frames, std::string_view instruction, platform::Colour ink);

struct FrameRecall {
    platform::Colour ink;
    /// Otherwise the answers are chosen from a list.
    bool typed = false;
    /// What each frame adds to the list of items, in a run that keeps one.
    std::optional<int> item = {};
};

/// Asks for the frames and returns how many were right. Each is recorded as one more task behind those of the run, and
/// session.phase.taskNo ends up behind the last.
int recallFrames(Session& session, std::span<const Frame> frames, const FrameRecall& how);

}  // namespace runtime
