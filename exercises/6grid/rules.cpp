#include "exercises/6grid/rules.h"

#include <algorithm>

#include "base/number.h"
#include "base/text.h"

namespace grid {

char pickCharacter(const std::string& set, base::Random& random) {
    const int position = base::toInt(random.unit() * (base::length(set) - 1) + 1);
    return set[position - 1];
}

std::vector<int> chooseDifferent(int count, int range, base::Random& random) {
    std::vector<int> chosen;
    while (std::ssize(chosen) < count) {
        const int drawn = random.below(range);
        if (std::ranges::find(chosen, drawn) == chosen.end()) chosen.push_back(drawn);
    }
    return chosen;
}

Grid<char> dealGrid(const Parameters& parameters, const std::string& targets, const std::string& others,
                    base::Random& random) {
    const int cellCount = parameters.cellCount();
    const double share =
        parameters.minTargetShare + (parameters.maxTargetShare - parameters.minTargetShare) * random.unit();
    const int targetCount = std::clamp(base::toInt(share * cellCount), 0, cellCount);

    // Row by row, as the client reads them.
    std::vector<char> rowMajor(cellCount);
    for (char& character : rowMajor) character = pickCharacter(others, random);
    for (const int cell : chooseDifferent(targetCount, cellCount, random))
        rowMajor[cell] = pickCharacter(targets, random);

    Grid<char> cells(parameters.grid);
    for (int index = 0; index < cellCount; ++index)
        cells[{index % parameters.grid.columns, index / parameters.grid.columns}] = rowMajor[index];
    return cells;
}

Grid<Verdict> judgeMarks(const Grid<char>& cells, const std::string& targets, const Grid<bool>& marks) {
    Grid<Verdict> verdicts(cells.size());
    for (const Cell cell : cells.size().cells()) {
        const bool target = targets.find(cells[cell]) != std::string::npos;
        if (target) {
            verdicts[cell] = marks[cell] ? Verdict::Correct : Verdict::Missing;
        } else {
            verdicts[cell] = marks[cell] ? Verdict::False : Verdict::LeftAlone;
        }
    }
    return verdicts;
}

std::string spacedTargets(const std::string& targets) {
    if (targets.size() == 1) return targets;
    std::string spaced;
    for (const char character : targets) spaced += std::string{character, ' '};
    return spaced;
}

void BlockTotals::add(int taskNo, const MarkCounts& counts, double seconds) {
    all_.seconds += seconds;
    all_.correct += counts.correct.both();
    all_.errors += counts.errors();
    all_.targets += counts.correct.both() + counts.missing.both();
    if (taskNo <= taskCount_ / 2.0) firstHalf_ = all_;
}

double BlockTotals::timePerTarget(const Sums& sums) const {
    if (sums.targets == 0) return formats::notMeasured;
    return (sums.seconds + sums.errors * errorPenalty_) / sums.targets;
}

void BlockTotals::store(formats::GeneralResultRecord& general, int cellCount) const {
    general.score = timePerTarget(all_);
    general.rightCount = all_.correct;
    general.wrongCount = all_.errors;
    if (all_.targets > 0) general.meanTime = std::min(all_.seconds / all_.targets, 9999.0);
    if (all_.correct > 0) general.timePerRight = std::min(all_.seconds / all_.correct, 9999.0);
    general.count1 = cellCount * taskCount_;
    general.count2 = all_.targets;

    // Without a first half, as in a block of one task, the second half is the whole block.
    const Sums first = firstHalf_.value_or(Sums{});
    if (firstHalf_) {
        general.firstHalfScore = timePerTarget(first);
        general.firstHalfWrongCount = first.errors;
        general.count3 = first.targets;
        general.firstHalfTime = first.seconds;
        general.count4 = first.correct;
    }
    general.secondHalfTime = all_.seconds - first.seconds;
    general.secondHalfScore =
        timePerTarget({all_.seconds - first.seconds, 0, all_.errors - first.errors, all_.targets - first.targets});
}

}  // namespace grid
