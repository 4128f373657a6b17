#include "runtime/run/laterality.h"

#include "base/file.h"
#include "base/number.h"
#include "base/text.h"
#include "runtime/run/person.h"
#include "runtime/run/record.h"

namespace runtime {
namespace {

using Lines = std::vector<std::string>;

std::string rule() {
    return std::string(60, '-');
}

/// The rows of the grid and an empty line.
Lines gridLines(const Grid<Verdict>& verdicts) {
    Lines lines(verdicts.size().rows + 1);
    for (const Cell cell : verdicts.size().cells()) lines[cell.row] += static_cast<char>(verdicts[cell]);
    return lines;
}

Lines legend() {
    return {"Legenda: 0 not marked and not to mark", "         c marked and to mark",
            "         M not marked but to mark (missing mark error)",
            "         F marked but not to mark (false mark error)", ""};
}

}  // namespace

void MarkCounts::add(const Grid<Verdict>& verdicts) {
    for (const Cell cell : verdicts.size().cells()) {
        const Verdict verdict = verdicts[cell];
        if (verdict == Verdict::LeftAlone) continue;
        SideCounts& counts = verdict == Verdict::Correct ? correct : verdict == Verdict::Missing ? missing : wrong;
        ++(cell.column < verdicts.size().columns / 2 ? counts.left : counts.right);
    }
}

void LateralRecord::add(const Grid<Verdict>& verdicts, const std::string& instruction) {
    if (!person_) person_ = readPerson(session_);
    MarkCounts counts;
    counts.add(verdicts);
    totals_.add(verdicts);

    const Phase& phase = session_.phase;
    std::string block = base::joinLines(heading());
    if (layout_.instructionLine) block += base::joinLines({instruction});
    block += base::joinLines(gridLines(verdicts));
    if (phase.taskNo == 1) block += base::joinLines(legend());
    block += base::joinLines(countLines(counts));
    if (phase.lastTask()) {
        const std::string_view tasks = base::formForCount(phase.taskCount, "task", "tasks");
        block += base::joinLines({base::format("TOTALS of %d %.*s:", phase.taskCount, static_cast<int>(tasks.size()),
                                               tasks.data())}) +
                 base::joinLines(countLines(totals_)) + base::joinLines({rule()});
    }
    base::appendFile(fnpersonalpfad(session_, *person_) + "LATERAL.DAT", base::encode(block, session_.codePage()));
}

Lines LateralRecord::heading() const {
    const formats::GeneralResultRecord& general = record(session_).general;
    return {rule(), personLine(*person_),
            base::format("ExerciseNo %d, Alternative %d, Variant %s, Mode %d", session_.commandLine.exerciseNumber,
                         session_.commandLine.alternativeNumber, general.variantLetter.c_str(), general.modeWord),
            base::format("Task %d of %d", session_.phase.taskNo, session_.phase.taskCount)};
}

Lines LateralRecord::countLines(const MarkCounts& counts) const {
    const auto line = [this](const char* kind, SideCounts sides) {
        return base::format("%-7s marks left, right: %*d%*d", kind, layout_.countWidth, sides.left, layout_.countWidth,
                            sides.right);
    };
    return {line("correct", counts.correct), line("missing", counts.missing), line("false", counts.wrong), ""};
}

}  // namespace runtime
