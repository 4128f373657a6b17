#include "main/series/series_file.h"

#include <algorithm>

#include "base/error.h"
#include "base/file.h"
#include "base/number.h"
#include "base/text.h"
#include "formats/error_log.h"
#include "formats/text_file.h"
#include "main/state/messages.h"
#include "main/state/program_state.h"

namespace hub {

namespace {

SeriesCode codeOf(std::string_view line) {
    return static_cast<SeriesCode>(base::leadingInt(line));
}

bool isEnd(SeriesCode code) {
    return code == SeriesCode::EndWithText || code == SeriesCode::EndWithMenu || code == SeriesCode::EndWithQuit;
}

SeriesEntry::Kind kindOf(int code, const MenuDefinition& menu) {
    using enum SeriesEntry::Kind;
    if (code >= 1 && code <= menu.exerciseCount) return Exercise;
    if (code > addOnCodeBase && code <= addOnCodeBase + std::ssize(menu.addOns)) return AddOn;
    switch (static_cast<SeriesCode>(code)) {
        case SeriesCode::Shuffle:
            return Shuffle;
        case SeriesCode::Repeat:
            return Repeat;
        case SeriesCode::FixedParameters:
            return FixedParameters;
        case SeriesCode::Break:
            return Break;
        default:
            return isEnd(static_cast<SeriesCode>(code)) ? End : Unknown;
    }
}

SeriesFile splitSeries(const std::vector<std::string>& lines) {
    SeriesFile series;
    const size_t headerSize = std::min(lines.size(), series.header.size());
    std::copy_n(lines.begin(), headerSize, series.header.begin());
    for (size_t i = headerSize; i < lines.size() && codeOf(lines[i]) != SeriesCode::None; ++i) {
        series.lines.push_back(lines[i]);
    }
    return series;
}

}  // namespace

RunSettings RunSettings::of(const formats::VvorSettings& settings) {
    return {settings.runModeFlags, settings.outputFlags, settings.runModeSelection, settings.feedbackFlags};
}

void RunSettings::applyTo(formats::VvorSettings& settings) const {
    settings.runModeFlags = runModeFlags;
    settings.outputFlags = outputFlags;
    settings.runModeSelection = runModeSelection;
    settings.feedbackFlags = feedbackFlags;
}

std::string RunSettings::line() const {
    return base::format("%d,%d,%d,%d,%d", static_cast<int>(SeriesCode::FixedParameters), runModeFlags.word(),
                        outputFlags.word(), static_cast<int>(runModeSelection), feedbackFlags.word());
}

SeriesEntry SeriesEntry::parse(std::string_view line, const MenuDefinition& menu) {
    formats::Tokens fields(line, ",");
    SeriesEntry entry{.code = fields.integer(), .fields = fields.all()};
    entry.kind = kindOf(entry.code, menu);
    if (entry.kind == Kind::AddOn) entry.addOn = entry.code - addOnCodeBase - 1;
    if (entry.kind == Kind::Break) entry.breakText = fields.text();
    if (entry.kind == Kind::Exercise) entry.exercise = entry.code;
    if (entry.kind == Kind::Repeat) {
        entry.threshold = fields.number();
        entry.maxRepeats = fields.integer();
        entry.exercise = fields.integer();
    }
    if (entry.kind == Kind::Exercise || entry.kind == Kind::Repeat) {
        entry.alternative = fields.integer();
        entry.taskCount = fields.integer();
    }
    return entry;
}

RunSettings fixedSettings(ProgramState& state, const SeriesEntry& entry) {
    // Older files have one more field behind the code.
    constexpr size_t usualFieldCount = 5;
    size_t next = entry.fields.size() > usualFieldCount ? 2 : 1;
    const auto word = [&] { return next < entry.fields.size() ? ParseNumber(state, entry.fields[next++]) : 0; };
    return {base::Flags<formats::RunMode>(word()), base::Flags<formats::Output>(word()),
            static_cast<formats::VariantMode>(word()), base::Flags<formats::Feedback>(word())};
}

size_t SeriesFile::headerLine(int languageIndex) {
    constexpr int headerSize = std::tuple_size_v<decltype(header)>;
    return languageIndex >= 1 && languageIndex <= headerSize ? languageIndex - 1 : 0;
}

SeriesCode SeriesFile::endCode() const {
    return lines.empty() ? SeriesCode::None : codeOf(lines.back());
}

bool SeriesFile::has(SeriesCode code) const {
    return std::ranges::find(lines, code, codeOf) != lines.end();
}

std::optional<SeriesFile> ReadSeriesFile(ProgramState& state, const std::string& path, ReportFailure report) {
    SeriesFile series;
    try {
        series = splitSeries(base::readLines(path, state.codePage()));
    } catch (const base::Error& error) {
        if (report == ReportFailure::Yes) {
            reportError(state, "MAIN:Open Error Seriesfile: " + path + "\r\n" + formats::FileErrorText(error));
        }
        return std::nullopt;
    }
    if (std::ssize(series.lines) - (isEnd(series.endCode()) ? 1 : 0) > maxSeriesEntries) {
        showMessage(state,
                    base::format("more than %d exercises in seriesfile \r\n%s\r\nRest will be ignored",
                                 maxSeriesEntries, path.c_str()),
                    "Error");
        series.lines.resize(maxSeriesEntries);
    }
    if (!isEnd(series.endCode())) series.lines.push_back(std::to_string(static_cast<int>(SeriesCode::EndWithMenu)));
    return series;
}

std::optional<SeriesFile> readSeriesHeader(const ProgramState& state, const std::string& path) {
    try {
        return SeriesFile{.header = splitSeries(base::readLines(path, state.codePage())).header};
    } catch (const base::Error&) {
        return std::nullopt;
    }
}

void writeSeriesFile(const ProgramState& state, const std::string& path, const SeriesFile& series) {
    std::vector<std::string> lines(series.header.begin(), series.header.end());
    lines.insert(lines.end(), series.lines.begin(), series.lines.end());
    base::writeLines(path, lines, state.codePage());
}

std::string standardSeriesPath(const ProgramState& state, char keyCharacter) {
    return state.settings.file(formats::Path::Series, std::string{'S', keyCharacter});
}

std::optional<std::string> FindSeriesKey(const ProgramState& state, std::string_view commandRest) {
    for (const char key : seriesKeyCharacters) {
        if (base::contains(commandRest, std::string{' ', 'S', key})) return standardSeriesPath(state, key);
    }
    return std::nullopt;
}

}  // namespace hub
