#pragma once

#include <optional>
#include <string>
#include <vector>

#include "main/series/series_file.h"
#include "platform/printer.h"

/// A series as a therapist reads and edits it.
namespace hub {

/// An entry as the file stores it and as a list shows it; tabs divide the text into columns.
struct SeriesRow {
    std::string line;
    std::string text;
};

/// The entries of a series, with its control lines turned into choices.
struct SeriesDraft {
    static constexpr int maxNameLength = 33;

    /// The names in all languages; a new series has none yet.
    std::optional<decltype(SeriesFile::header)> header;
    std::string name;
    /// The line that fixes the parameters, or empty.
    std::string fixedParameters;
    bool shuffled = false;
    SeriesCode end = SeriesCode::EndWithMenu;
    std::vector<SeriesRow> rows;
};

/// Empty for a control line.
std::string SeriesEntryText(ProgramState& state, const SeriesEntry& entry, bool fixedParameters);

/// Nothing, and no message, when the file cannot be opened.
std::optional<SeriesDraft> readSeriesDraft(ProgramState& state, const std::string& path);
/// A series without entries is deleted. Ends the program when the file cannot be written.
void SaveSeriesFile(ProgramState& state, const std::string& path, const SeriesDraft& draft);
void deleteSeries(ProgramState& state, const std::string& path);

/// The settings of the "Standard" buttons; which kind of program is preferred stays as it is.
RunSettings standardRunSettings(const formats::VvorSettings& settings);

/// For a series with nothing left to run: the text of the break that it waits at. Otherwise empty.
std::string SeriesNoticeText(ProgramState& state, const std::string& path);

platform::LineDocument seriesPrintout(const ProgramState& state, const std::string& path, const SeriesDraft& draft);

/// What was typed for an exercise entry. With a goal and a number of repeats it becomes a repeat block.
struct ExerciseEntryInput {
    int exercise = 0;
    int alternative = 0;
    /// Only a series with fixed parameters has one.
    std::optional<std::string> taskCount;
    std::string goal;
    std::string repeats;

    bool hasValidTaskCount() const;
    bool hasValidRepeatBlock() const;
    std::string line() const;
};

}  // namespace hub
