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

double timePerTarget(const runtime::Totals& totals, double errorPenalty) {
    const double targets = totals.counts[cellsToMarkCount];
    if (targets == 0) return formats::notMeasured;
    return (totals.seconds + totals.wrong * errorPenalty) / targets;
}

}  // namespace grid
