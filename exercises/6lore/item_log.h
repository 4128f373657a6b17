#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/field_reader.h"
#include "runtime/session.h"

namespace lore {

/// The items of the sorting tasks that went wrong, one a line, if the settings ask for a repeat. The files "X" and "XX"
/// take turns: a repeat pass reads the one and writes the other.
class ItemLog {
public:
    explicit ItemLog(const runtime::Session& session);

    void addTask(const std::vector<int>& items);
    /// The tasks added in this pass.
    int taskCount() const { return taskCount_; }

    /// Turns what this pass has written into what the next one reads.
    void startRepeat();
    /// Nothing when the log has run out.
    std::optional<std::vector<int>> nextTask(int itemCount);

private:
    void openItemLog();

    const runtime::Session& session_;
    std::string name_;
    int taskCount_ = 0;
    base::FieldReader earlier_{""};
};

}  // namespace lore
