#pragma once

#include <functional>
#include <string>
#include <vector>

#include "base/date_time.h"
#include "base/flags.h"

namespace runtime {
struct Session;
}

namespace dates {

/// The bits of an alternative's mode word.
enum class Mode {
    ShortNames = 0,  ///< a typed weekday needs only its first three letters; the OK field stands on the right
    YesNo = 1,       ///< each statement is judged true or false
    Set = 2,         ///< each value is stepped until it is right
    DemoFirst = 3,   ///< the demonstration comes before the first task
    DemoRepeat = 4,  ///< and again after a task at or below the repeat threshold
};

/// What the exercise file says, and what the settings make of one alternative.
struct Parameters {
    std::vector<std::string> weekdays = std::vector<std::string>(7);  ///< Monday first
    std::vector<std::string> months = std::vector<std::string>(13);   ///< 1 to 12
    std::vector<std::string> dayWords = std::vector<std::string>(6);  ///< 1 the day before yesterday .. 5
    std::vector<std::string> phrases = std::vector<std::string>(7);   ///< 1 to 6
    std::vector<std::string> demoTexts = std::vector<std::string>(5);
    std::vector<std::string> hints = std::vector<std::string>(9);
    /// The sentence parts and notes, 1 to 35.
    std::vector<std::string> lines = std::vector<std::string>(36);

    base::Flags<Mode> modes;
    int rowsPerTask = 1;
    /// Candidates the window moves on per task; 0 for the window that moves when the first rows were right.
    int windowStep = 0;
    base::DateFormat format;
    double changeChance = 0;
    double repeatPercent = 0;
    double demoSeconds = 0;
    double timeLimit = 0;
    bool adaptive = false;

    bool has(Mode mode) const { return modes.has(mode); }
    bool yesNo() const { return has(Mode::YesNo); }
    /// With both bits the rows are laid out, answered and judged as yes/no rows.
    bool setting() const { return has(Mode::Set) && !yesNo(); }
    bool typed() const { return !has(Mode::YesNo) && !has(Mode::Set); }
    const std::string& line(int index) const { return lines.at(static_cast<size_t>(index)); }
};

/// The statement catalogue serves yes/no and set mode, the question catalogue typed mode.
inline constexpr int statementCandidates = 25;
inline constexpr int questionCandidates = 26;

/// Also fills the session's palette, after calling `described`. Refuses a file whose column heads are fewer than three
/// words, and an alternative whose rows would leave the catalogue or exceed what a result holds.
Parameters readParameters(runtime::Session& session, const std::function<void(const Parameters&)>& described);

}  // namespace dates
