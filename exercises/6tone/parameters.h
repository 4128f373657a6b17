#pragma once

#include <string>
#include <vector>

#include "base/flags.h"
#include "runtime/run/text_block.h"

namespace runtime {
struct Session;
}

namespace tone {

/// The bits of an alternative's option word.
enum class Option {
    DemoOnlyWhenAsked = 0,  ///< the scale is played first only where the settings offer a demonstration
    NoDemo = 1,
    NoEscButton = 2,  ///< Esc still ends the demonstration
    Replay = 3,       ///< also where the settings offer help
};

/// The texts of the exercise file. The colour list is the last.
enum class Text {
    Title = 1,
    DemoComment = 2,
    EscHint = 3,
    TestCaption = 4,
    Listen = 5,
    Question = 6,
    ReplayHint = 7,
    DemoHint = 8,
    NoteHeading = 9,
    StepHeading = 10,
};

/// What the slots of the palette are used for.
enum class Slot {
    Background = 0,
    Heading = 1,
    Comment = 2,
    Row = 3,
    Selection = 4,
    Solution = 5,
    TaskNumber = 9,
};

/// The file that every task plays first, in the shared sound folder.
inline constexpr std::string_view referenceSound = "o1C.WAV";

/// The scale has at most this many rows.
inline constexpr int maxRows = 13;

/// A row of the scale: one line "name,unused,step,file" of the alternative.
struct NoteRow {
    std::string line;

    std::string name() const;
    /// Semitones above the reference.
    double step() const;
    /// In the shared sound folder.
    std::string soundFile() const;
};

/// The n-th field of a line that ends with a comma, blanks kept; empty where the line has no such field.
std::string fnpart(std::string_view line, int n);

struct Parameters {
    runtime::TextBlock texts;
    base::Flags<Option> options;
    /// Row 1 is the reference; at most maxRows.
    std::vector<NoteRow> rows;
    /// The note lines of the alternative, before the cut to maxRows.
    int linesRead = 0;

    bool has(Option option) const { return options.has(option); }
    int rowCount() const { return static_cast<int>(rows.size()); }
    const NoteRow& row(int number) const;
};

/// Also fills the session's palette.
Parameters readParameters(runtime::Session& session);

/// How the run is set up by the option word and the settings.
struct Offers {
    bool demonstration = false;
    bool escButton = false;
    bool replay = false;
};
Offers offersOf(const runtime::Session& session, const Parameters& parameters);

}  // namespace tone
