#include "exercises/6atlas/result_texts.h"

#include "base/number.h"
#include "base/text.h"

namespace atlas {

namespace {

// The number that replaces " /" keeps the blank that stands before a positive number.
std::string numberAfterBlank(double value) {
    return base::str(value);
}

}  // namespace

char helpMark(bool helpAllowed, int helpUsed) {
    if (!helpAllowed) return '-';
    return helpUsed >= 0 && helpUsed <= 9 ? static_cast<char>('0' + helpUsed) : '9';
}

std::string distanceFeedback(const std::string& text, double distanceKm) {
    return base::replace(text, " /", numberAfterBlank(base::roundHalfEven(distanceKm)));
}

std::string meanLine(ScoreMode mode, const SummaryTexts& texts, double mean) {
    const std::string rounded = base::str(base::ROUNDX(mean, 2));
    return mode == ScoreMode::Hit ? texts.praise + " " + rounded + "%" : texts.distanceLead + rounded + " km.";
}

std::string summaryLine(ScoreMode mode, const SummaryTexts& texts, double mean, bool firstPass, double totalScore) {
    std::string line = meanLine(mode, texts, mean);
    if (firstPass) line += "    " + texts.scoreLabel + " " + base::str(base::ROUNDX(totalScore, 2));
    return line;
}

std::string practiceLine(const std::string& text, double demoSeconds) {
    return base::replace(text, " /", numberAfterBlank(base::ROUNDX(demoSeconds, 2))) + ".";
}

}  // namespace atlas
