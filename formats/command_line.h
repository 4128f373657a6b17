#pragma once

#include <string>
#include <string_view>

namespace formats {

/// The one argument with which the main program starts an exercise: fixed columns, then the folder of "VVOR".
struct ExerciseCommandLine {
    /// Five columns; reading drops the blanks that fill them.
    std::string exerciseFile;
    int exerciseNumber = 0;
    int alternativeNumber = 0;
    bool mousePresent = true;
    int taskCount = 0;
    int alternativeOption = 0;
    std::string vvorDirectory;

    /// Columns that are missing or hold no number give 0.
    static ExerciseCommandLine parse(std::string_view argument);
    std::string text() const;

    friend bool operator==(const ExerciseCommandLine&, const ExerciseCommandLine&) = default;
};

/// The two columns that tell exercises and tools whether there is a mouse.
std::string MouseFlagField(bool mousePresent);

/// A program's arguments as one text. The main program hands on exactly one; several are joined by blanks.
std::string argumentText(int argc, const char* const* argv);

}  // namespace formats
