#pragma once

#include <optional>
#include <string>
#include <vector>

#include "exercises/6riddle/parameters.h"
#include "runtime/run/tally.h"

namespace riddle {

/// The hidden places of a word as they are shown.
inline constexpr char32_t hiddenMark = U'~';

/// What a typed character becomes under the alternative's case rule.
char32_t convertCase(char32_t typed, const Parameters& parameters);
/// Whether the alternative lets the (converted) character be typed at all.
bool isAllowed(char32_t typed, const Parameters& parameters);

/// One word being guessed: each typed character uncovers every place that holds it.
class Guess {
public:
    explicit Guess(const std::string& word);

    /// Uncovers the character's places. True for a hit: it uncovered at least one place not yet uncovered.
    bool type(char32_t character);
    bool solved() const { return revealed_ == word_; }
    /// The word with a hiddenMark in every place not yet uncovered.
    std::string revealed() const;
    std::string word() const;

private:
    std::u32string word_;
    std::u32string revealed_;
};

/// Letters that slow typing costs: for `seconds` over `letters` above `limit` seconds a letter, the excess time over
/// the limit, rounded halves to even; otherwise none.
int penaltyLetters(double seconds, int letters, double secondsPerLetter, int limit);

/// The letters typed for a word and those of them that were hits, which the tally counts beside its seconds.
inline constexpr runtime::Counter lettersCount{"letters"};
inline constexpr runtime::Counter hitsCount{"hits"};

/// What the scored tasks of a run came to, and what the run's result is made from.
struct RunSums {
    int letters = 0;
    int hits = 0;
    double seconds = 0;

    /// The sums of tasks that the tally has counted.
    static RunSums of(const runtime::Totals& totals);
    /// min(9999, seconds / letters).
    double secondsPerLetter() const;
};

/// The values of the result record that word guessing fills, in the order of the record.
struct WordResult {
    double score;                    ///< 1: letters and penalty letters per hit
    double firstHalfScore;           ///< 2
    double secondHalfScore;          ///< 3
    double secondsPerLetter;         ///< 4
    double secondsPerHit;            ///< 5
    int penalty;                     ///< 7
    int firstHalfPenalty;            ///< 8
    int firstHalfLetters;            ///< 10
    int secondHalfLetters;           ///< 11
    double firstHalfPerHit;          ///< 13: seconds per hit
    double secondHalfPerHit;         ///< 14
    double firstHalfLettersPerHit;   ///< 15
    double secondHalfLettersPerHit;  ///< 28
};

/// The run's values from all scored tasks and from those of the first half, if the run had one.
WordResult wordResult(const RunSums& all, const std::optional<RunSums>& firstHalf, int limit);

/// The leading number of a typed estimate: digits with "." as the decimal point, read up to the first other character,
/// rounded halves to even; 0 if there is none.
int estimateValue(std::string_view typed);
/// The characters that an estimate may hold.
bool belongsInEstimate(char32_t character);

}  // namespace riddle
