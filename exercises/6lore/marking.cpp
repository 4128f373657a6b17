#include "exercises/6lore/marking.h"

#include <algorithm>

#include "base/text.h"
#include "formats/text_file.h"
#include "runtime/run/errors.h"

namespace lore {

Criterion Criterion::parse(std::string_view text) {
    return {text.empty() ? '\0' : text.front(), formats::fntonum(base::replace(text, "!", "b"))};
}

bool Criterion::fits(int code) const {
    const int common = mask & code;
    if (kind == '!') return common == 0;
    return kind == 'B' ? common == mask : common != 0;
}

MarkingInstruction MarkingInstruction::parse(std::string_view line) {
    const size_t point = line.find('.');
    runtime::require(point != std::string_view::npos, "A line of the marking list has no point");
    const std::string_view code = line.substr(0, point);
    MarkingInstruction instruction{.needsAll = !base::contains(code, ","), .text = std::string(line.substr(point + 1))};
    const size_t joint = code.find(instruction.needsAll ? '+' : ',');
    instruction.criteria.push_back(Criterion::parse(code.substr(0, joint)));
    if (joint != std::string_view::npos) instruction.criteria.push_back(Criterion::parse(code.substr(joint + 1)));
    return instruction;
}

bool MarkingInstruction::fits(int code) const {
    const auto fitting = [code](const Criterion& criterion) { return criterion.fits(code); };
    return needsAll ? std::ranges::all_of(criteria, fitting) : std::ranges::any_of(criteria, fitting);
}

int pickListEntry(int entryCount, int previous, base::Random& random) {
    int entry = 0;
    do {
        entry = random.between(1, entryCount);
    } while (entryCount > 1 && entry == previous);
    return entry;
}

Grid<Verdict> judgeMarks(const MarkingInstruction& instruction, const Grid<int>& codes, const Grid<bool>& marks) {
    Grid<Verdict> verdicts(codes.size());
    for (const Cell cell : codes.size().cells()) {
        if (instruction.fits(codes[cell])) {
            verdicts[cell] = marks[cell] ? Verdict::Correct : Verdict::Missing;
        } else {
            verdicts[cell] = marks[cell] ? Verdict::False : Verdict::LeftAlone;
        }
    }
    return verdicts;
}

}  // namespace lore
