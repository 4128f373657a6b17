#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/field_reader.h"
#include "runtime/run/session.h"

namespace runtime {

/// The tasks that went wrong, each as its numbers one a line, if the settings ask for a repeat. The exchange files "X"
/// and "XX" take turns: a repeat pass reads the one and writes the other.
class ItemLog {
public:
    /// Which of the two files the first pass writes.
    enum class FirstFile { X, XX };

    /// `readPlace` is what the report of an error names if the log cannot be read back.
    ItemLog(const Session& session, std::string_view readPlace, FirstFile first = FirstFile::X);

    void addTask(const std::vector<int>& items);
    /// A task in a record format of the program's own: its lines, each ended by a line break, go into the log as they
    /// stand, in the page of the exchange files. The program reads them back from `earlier()`.
    void addRecord(const std::vector<std::string>& lines);
    /// The tasks added in this pass.
    int taskCount() const { return taskCount_; }

    /// Turns what this pass has written into what the next one reads.
    void startRepeat();
    /// Nothing when the log has run out.
    std::optional<std::vector<int>> nextTask(int itemCount);
    /// The log of the pass before, for a program that reads its own records; at its end before the first repeat.
    base::FieldReader& earlier() { return earlier_; }

private:
    void openItemLog();

    const Session& session_;
    std::string_view readPlace_;
    std::string name_;
    int taskCount_ = 0;
    base::FieldReader earlier_{""};
};

}  // namespace runtime
