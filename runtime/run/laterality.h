#pragma once

#include <optional>
#include <string>

#include "formats/person.h"
#include "runtime/run/grid.h"
#include "runtime/run/session.h"

/// Marking tasks judged cell by cell, and the record that shows whether a side of the grid is neglected.
namespace runtime {

/// What became of a cell. The values are the letters of the record.
enum class Verdict : char { LeftAlone = '0', Correct = 'c', Missing = 'M', False = 'F' };

struct SideCounts {
    int left = 0;
    int right = 0;

    int both() const { return left + right; }
};

/// The marks of one or more tasks, by the half of the grid. A middle column counts as right.
struct MarkCounts {
    SideCounts correct;
    SideCounts missing;
    SideCounts wrong;

    void add(const Grid<Verdict>& verdicts);
    int errors() const { return missing.both() + wrong.both(); }
};

/// How a program's blocks of "LATERAL.DAT" look.
struct LateralLayout {
    /// The task's instruction follows the task's number.
    bool instructionLine = true;
    /// The width of each count's field in the count lines.
    int countWidth = 3;
};

/// "LATERAL.DAT" in the client's folder: each task appends its grid of verdicts and its counts by side. The first
/// task of a block adds a legend, the last one the block's totals.
class LateralRecord {
public:
    explicit LateralRecord(const Session& session, LateralLayout layout = {}) : session_(session), layout_(layout) {}

    /// Appends the block of the current task of `session.phase`. The person is read at the first call.
    void add(const Grid<Verdict>& verdicts, const std::string& instruction = {});
    /// The totals start again, for a new block of tasks.
    void startBlock() { totals_ = {}; }

private:
    std::vector<std::string> heading() const;
    std::vector<std::string> countLines(const MarkCounts& counts) const;

    const Session& session_;
    LateralLayout layout_;
    std::optional<formats::PersonData> person_;
    MarkCounts totals_;
};

}  // namespace runtime
