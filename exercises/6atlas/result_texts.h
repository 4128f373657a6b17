#pragma once

#include <string>

#include "exercises/6atlas/pass_score.h"

namespace atlas {

/// The help column of a task in the result lists: "-" when help is not allowed, the steps used as one digit, "9"
/// for ten or more.
char helpMark(bool helpAllowed, int helpUsed);

/// The feedback of a distance answer: the text with each " /" replaced by the rounded distance.
std::string distanceFeedback(const std::string& text, double distanceKm);

/// The texts that sum up a pass.
struct SummaryTexts {
    /// The praise without its exclamation marks (hit mode).
    std::string praise;
    /// The distance summary's lead (distance mode).
    std::string distanceLead;
    /// "Points" or its like, before the total of a first pass.
    std::string scoreLabel;
};

/// Per cent of hits or mean km, to two decimals: the first line of "FB.DAT" and the summary line.
std::string meanLine(ScoreMode mode, const SummaryTexts& texts, double mean);
/// The summary shown after the last task; the first pass adds its total score.
std::string summaryLine(ScoreMode mode, const SummaryTexts& texts, double mean, bool firstPass, double totalScore);
/// The second line of "FB.DAT" after free practice: the text with each " /" replaced by its seconds.
std::string practiceLine(const std::string& text, double demoSeconds);

}  // namespace atlas
