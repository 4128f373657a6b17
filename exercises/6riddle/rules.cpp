#include "exercises/6riddle/rules.h"

#include <algorithm>
#include <cmath>

#include "base/number.h"
#include "base/text.h"
#include "formats/result_records.h"
#include "runtime/run/tally.h"

namespace riddle {
namespace {

constexpr char32_t space = U' ';
constexpr char32_t hyphen = U'-';

/// Capital letters: A to Z and the umlauts, in the code pages that the suite's files and keyboards use.
bool isCapital(char32_t c) {
    return (c >= U'A' && c <= U'Z') || c == 142 || c == 153 || c == 154 || c == U'Ä' || c == U'Ö' || c == U'Ü';
}

/// Small letters: a to z and the accented letters of the DOS code page's places.
bool isSmall(char32_t c) {
    return (c >= U'a' && c <= U'z') || (c >= 128 && c <= 164);
}

char32_t upper(char32_t c) {
    if ((c >= U'a' && c <= U'z') || (c >= U'à' && c <= U'þ' && c != U'÷')) return c - 32;
    return c;
}

char32_t lower(char32_t c) {
    if ((c >= U'A' && c <= U'Z') || (c >= U'À' && c <= U'Þ' && c != U'×')) return c + 32;
    return c;
}

}  // namespace

char32_t convertCase(char32_t typed, const Parameters& parameters) {
    if (parameters.has(Option::AsTyped)) return typed;
    return parameters.has(Option::LowerCase) ? lower(typed) : upper(typed);
}

bool isAllowed(char32_t c, const Parameters& parameters) {
    const bool lowerCase = parameters.has(Option::LowerCase);
    const bool asTyped = parameters.has(Option::AsTyped);
    const bool others = parameters.has(Option::OtherCharacters);
    if (c == space) return parameters.has(Option::Space);
    if (c == hyphen) return parameters.has(Option::Hyphen);
    if (isCapital(c)) return !lowerCase || asTyped || others;
    if (isSmall(c)) return lowerCase || asTyped || others;
    if (c == 21 || (c >= 33 && c <= 253)) return others;
    return false;
}

Guess::Guess(const std::string& word) : word_(base::codePoints(word)), revealed_(word_.size(), hiddenMark) {}

bool Guess::type(char32_t character) {
    bool hit = false;
    for (size_t place = 0; place < word_.size(); ++place) {
        if (word_[place] != character) continue;
        if (revealed_[place] != character) hit = true;
        revealed_[place] = character;
    }
    return hit;
}

std::string Guess::revealed() const {
    return base::toUtf8(revealed_);
}
std::string Guess::word() const {
    return base::toUtf8(word_);
}

int penaltyLetters(double seconds, int letters, double secondsPerLetter, int limit) {
    if (!(secondsPerLetter > limit)) return 0;
    return static_cast<int>(std::nearbyint((seconds - letters * static_cast<double>(limit)) / limit));
}

RunSums RunSums::of(const runtime::Totals& totals) {
    return {.letters = static_cast<int>(totals.counts[lettersCount]),
            .hits = static_cast<int>(totals.counts[hitsCount]),
            .seconds = totals.seconds};
}

double RunSums::secondsPerLetter() const {
    return letters > 0 ? std::min(runtime::longestStoredTime, seconds / letters) : 0;
}

WordResult wordResult(const RunSums& all, const std::optional<RunSums>& firstHalf, int limit) {
    constexpr double notMeasured = formats::notMeasured;
    constexpr double notMeasuredReal = formats::notMeasuredReal;
    const double perLetter = all.secondsPerLetter();
    const int penalty = penaltyLetters(all.seconds, all.letters, perLetter, limit);

    // A run too short for a first half is all second half; the first half's values stay unmeasured.
    const RunSums first = firstHalf.value_or(RunSums{});
    const RunSums second{
        .letters = all.letters - first.letters, .hits = all.hits - first.hits, .seconds = all.seconds - first.seconds};
    const double secondPerLetter = second.letters > 0 ? second.seconds / second.letters : 0;
    const int secondPenalty = penaltyLetters(second.seconds, second.letters, secondPerLetter, limit);
    const auto perSecondHit = [&](double value) { return second.hits > 0 ? value / second.hits : notMeasuredReal; };

    WordResult result{
        .score = all.hits > 0 ? (all.letters + penalty) / static_cast<double>(all.hits) : notMeasured,
        .firstHalfScore = notMeasured,
        .secondHalfScore =
            second.hits > 0 ? (second.letters + secondPenalty) / static_cast<double>(second.hits) : notMeasured,
        .secondsPerLetter = perLetter,
        .secondsPerHit = all.hits > 0 ? std::min(runtime::longestStoredTime, all.seconds / all.hits) : notMeasured,
        .penalty = penalty,
        .firstHalfPenalty = formats::notMeasured,
        .firstHalfLetters = formats::notMeasuredCount,
        .secondHalfLetters = second.letters,
        .firstHalfPerHit = notMeasuredReal,
        .secondHalfPerHit = perSecondHit(second.seconds),
        .firstHalfLettersPerHit = notMeasuredReal,
        .secondHalfLettersPerHit = perSecondHit(second.letters),
    };
    if (firstHalf && first.hits > 0) {
        const int firstPenalty = penaltyLetters(first.seconds, first.letters, first.secondsPerLetter(), limit);
        result.firstHalfScore = (first.letters + firstPenalty) / static_cast<double>(first.hits);
        result.firstHalfPenalty = firstPenalty;
        result.firstHalfLetters = first.letters;
        result.firstHalfPerHit = first.seconds / first.hits;
        result.firstHalfLettersPerHit = first.letters / static_cast<double>(first.hits);
    }
    return result;
}

bool belongsInEstimate(char32_t c) {
    return (c >= U'0' && c <= U'9') || c == U'.' || c == U',' || c == U'o' || c == U'O';
}

int estimateValue(std::string_view typed) {
    size_t end = 0;
    bool point = false;
    while (end < typed.size() && (base::isDigit(typed[end]) || (typed[end] == '.' && !point))) {
        point = point || typed[end] == '.';
        ++end;
    }
    const std::string number(typed.substr(0, end));
    if (number.empty() || number == ".") return 0;
    return static_cast<int>(std::nearbyint(base::val(number)));
}

}  // namespace riddle
