#pragma once

#include <optional>

#include "main/series/series_file.h"

namespace hub {

/// Where a series came from decides where its rest is kept and whether it is deleted at its end.
enum class SeriesOrigin { Standard, Personal, OpenFile };

/// The series that is being worked through.
struct SeriesRun {
    bool active = false;
    SeriesOrigin origin = SeriesOrigin::Standard;
    SeriesFile file;
    /// The line to take next.
    size_t position = 0;
    /// The entry that was started last.
    SeriesEntry current;
    /// How often the repeat block has run; 0 outside one.
    int repeatRuns = 0;
    /// The user's own settings, while the series has fixed others.
    std::optional<RunSettings> savedSettings;

    bool fixedParameters() const { return savedSettings.has_value(); }
    bool fromOpenFile() const { return active && origin == SeriesOrigin::OpenFile; }
};

}  // namespace hub
