#include "exercises/6seek/score.h"

#include "base/code_page.h"

namespace seek {

double runningScore(const runtime::Tally& tally, double secondsPerPoint) {
    return searchPoints.score(tally.all(), secondsPerPoint, searchPoints.start);
}

void storeLoneSecondHalf(runtime::Legend& legend, const runtime::Tally& tally, double secondsPerPoint) {
    if (tally.halves() || tally.all().tasks == 0) return;
    const double second = searchPoints.start / 2 + searchPoints.points(tally.all(), secondsPerPoint);
    legend.setHalfScores(formats::notMeasured, second);
    legend.setScore(searchPoints.start / 2 + second);
}

void storeSymbolLegend(runtime::Legend& legend, const SymbolParameters& parameters, const runtime::Tally& tally,
                       char lastTarget, base::CodePage page) {
    const int rows = parameters.fieldRows();
    legend.set(symbolPlaces, rows * parameters.columns);
    legend.set(letterPlaces, parameters.has(SymbolOption::LetterLines) ? parameters.letterLineWidth / 8 * rows
                                                                       : rows * parameters.columns);
    // Values 13 and 14 hold no half times here: 14 is the pause after an answer.
    legend.setHalfTimes(formats::notMeasuredReal, parameters.pause);
    if (lastTarget != 0) legend.setScoreLabel(base::decode(std::string(1, lastTarget), page));
    storeLoneSecondHalf(legend, tally, parameters.secondsPerPoint);
}

}  // namespace seek
