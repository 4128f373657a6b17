#include "exercises/6lore/protocol.h"

#include "base/file.h"
#include "base/text.h"

namespace lore {
namespace {

using Lines = std::vector<std::string>;

std::string rule() {
    return std::string(60, '-');
}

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

Lines countLines(const MarkCounts& counts) {
    const auto line = [](const char* kind, SideCounts sides) {
        return base::format("%-7s marks left, right: %3d%3d", kind, sides.left, sides.right);
    };
    return {line("correct", counts.correct), line("missing", counts.missing), line("false", counts.wrong), ""};
}

}  // namespace

void Protocol::add(const std::string& instruction, const Grid<Verdict>& verdicts) {
    if (!person_) person_ = runtime::readPerson(session_);
    MarkCounts counts;
    counts.add(verdicts);
    totals_.add(verdicts);

    const runtime::Phase& phase = session_.phase;
    std::string block =
        base::joinLines(heading()) + base::joinLines({instruction}) + base::joinLines(gridLines(verdicts));
    if (phase.taskNo == 1) block += base::joinLines(legend());
    block += base::joinLines(countLines(counts));
    if (phase.lastTask()) {
        block += base::joinLines({base::format("TOTALS of %d tasks:", phase.taskCount)}) +
                 base::joinLines(countLines(totals_)) + base::joinLines({rule()});
    }
    base::appendFile(runtime::fnpersonalpfad(session_, *person_) + "LATERAL.DAT",
                     base::encode(block, session_.codePage()));
}

Lines Protocol::heading() const {
    const formats::GeneralResultRecord& general = session_.results.general;
    return {rule(), runtime::personLine(*person_),
            base::format("ExerciseNo %d, Alternative %d, Variant %s, Mode %d", session_.commandLine.exerciseNumber,
                         session_.commandLine.alternativeNumber, general.variantLetter.c_str(), general.modeWord),
            base::format("Task %d of %d", session_.phase.taskNo, session_.phase.taskCount)};
}

}  // namespace lore
