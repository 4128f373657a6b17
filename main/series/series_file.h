#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "formats/vvor.h"

namespace hub {

struct MenuDefinition;
struct ProgramState;

/// The leading numbers of the lines that steer a series.
enum class SeriesCode {
    None = 0,
    Shuffle = 91,
    Repeat = 93,
    EndWithText = 94,
    EndWithMenu = 95,
    FixedParameters = 96,
    Break = 97,
    EndWithQuit = 98,
};

/// Add-on k has the code k + addOnCodeBase.
inline constexpr int addOnCodeBase = 64;
inline constexpr int maxSeriesEntries = 600;
/// The standard series are the files "S" + one of these.
inline constexpr std::string_view seriesKeyCharacters = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ@$#&";

/// The settings that a series can fix for all its exercises.
struct RunSettings {
    base::Flags<formats::RunMode> runModeFlags;
    base::Flags<formats::Output> outputFlags;
    formats::VariantMode runModeSelection = formats::VariantMode::InTurn;
    base::Flags<formats::Feedback> feedbackFlags;

    static RunSettings of(const formats::VvorSettings& settings);
    void applyTo(formats::VvorSettings& settings) const;
    /// The line of a series file that fixes them.
    std::string line() const;
};

/// One line of a series, taken apart.
struct SeriesEntry {
    enum class Kind { Exercise, AddOn, Shuffle, Repeat, End, FixedParameters, Break, Unknown };

    Kind kind = Kind::Unknown;
    int code = 0;
    int exercise = 0;
    int alternative = 0;
    /// Counts only while parameters are fixed.
    int taskCount = 0;
    /// Counted from 0.
    int addOn = 0;
    double threshold = 0;
    int maxRepeats = 0;
    std::string breakText;
    /// The line's fields as written, the code first.
    std::vector<std::string> fields;

    static SeriesEntry parse(std::string_view line, const MenuDefinition& menu);
    bool isRunnable() const { return kind == Kind::Exercise || kind == Kind::AddOn || kind == Kind::Repeat; }
};

/// The settings of a FixedParameters entry.
RunSettings fixedSettings(ProgramState& state, const SeriesEntry& entry);

/// A series as its file holds it.
struct SeriesFile {
    /// The name in each of the first ten languages.
    std::array<std::string, 10> header;
    /// The body. After reading, its last line is always an end code.
    std::vector<std::string> lines;

    /// A language without a header line gets the first.
    static size_t headerLine(int languageIndex);
    const std::string& name(int languageIndex) const { return header[headerLine(languageIndex)]; }
    SeriesCode endCode() const;
    bool has(SeriesCode code) const;
};

enum class ReportFailure { No, Yes };

std::optional<SeriesFile> ReadSeriesFile(ProgramState& state, const std::string& path, ReportFailure report);
/// Only the names; nothing, and no message, when the file cannot be read.
std::optional<SeriesFile> readSeriesHeader(const ProgramState& state, const std::string& path);
/// Throws base::Error.
void writeSeriesFile(const ProgramState& state, const std::string& path, const SeriesFile& series);

std::string standardSeriesPath(const ProgramState& state, char keyCharacter);
/// The path of the first standard series whose key follows a blank in `commandRest`.
std::optional<std::string> FindSeriesKey(const ProgramState& state, std::string_view commandRest);

}  // namespace hub
