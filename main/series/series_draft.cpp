#include "main/series/series_draft.h"

#include <algorithm>

#include "base/file.h"
#include "base/number.h"
#include "formats/error_log.h"
#include "main/state/messages.h"

namespace hub {

namespace {

using Kind = SeriesEntry::Kind;

std::string codeLine(SeriesCode code) {
    return std::to_string(static_cast<int>(code));
}

std::string withDecimalPoint(const std::string& number) {
    return base::replace(number, ",", ".");
}

}  // namespace

std::string SeriesEntryText(ProgramState& state, const SeriesEntry& entry, bool fixedParameters) {
    if (entry.kind == Kind::AddOn) return state.menu.addOns.at(entry.addOn).name();
    if (entry.kind == Kind::Break) return "Break";
    if (!entry.isRunnable()) return {};

    const auto field = [&](size_t number) { return number <= entry.fields.size() ? entry.fields[number - 1] : ""; };
    const std::string exercise = state.exerciseName(entry.exercise);
    const auto alternative = LoadAlternativeInfo(state, entry.exercise, entry.alternative);
    const std::string taskCount = fixedParameters ? "\tN=" + std::to_string(entry.taskCount) : "";
    if (entry.kind == Kind::Exercise) {
        return exercise + '\t' + (alternative ? alternative->title() : field(2)) + taskCount;
    }
    return "K=" + field(2) + " Nrep=" + field(3) + ' ' + exercise + '\t' +
           (alternative ? alternative->title() : field(5)) + taskCount;
}

std::optional<SeriesDraft> readSeriesDraft(ProgramState& state, const std::string& path) {
    const auto file = ReadSeriesFile(state, path, ReportFailure::No);
    if (!file) return std::nullopt;
    SeriesDraft draft{.header = file->header, .name = file->name(state.languageIndex()), .end = file->endCode()};
    for (const std::string& line : file->lines) {
        const SeriesEntry entry = SeriesEntry::parse(line, state.menu);
        if (entry.kind == Kind::Shuffle) draft.shuffled = true;
        if (entry.kind == Kind::FixedParameters) draft.fixedParameters = line;
        const std::string text = SeriesEntryText(state, entry, !draft.fixedParameters.empty());
        if (!text.empty()) draft.rows.push_back({line, text});
    }
    return draft;
}

void SaveSeriesFile(ProgramState& state, const std::string& path, const SeriesDraft& draft) {
    if (draft.rows.empty()) return deleteSeries(state, path);
    const std::string name = base::left(draft.name, SeriesDraft::maxNameLength);
    SeriesFile file;
    file.header.fill(name);
    if (draft.header) file.header = *draft.header;
    file.header[SeriesFile::headerLine(state.languageIndex())] = name;
    if (!draft.fixedParameters.empty()) file.lines.push_back(draft.fixedParameters);
    if (draft.shuffled) file.lines.push_back(codeLine(SeriesCode::Shuffle));
    for (const SeriesRow& row : draft.rows) file.lines.push_back(row.line);
    file.lines.push_back(codeLine(draft.end));
    writeOrEnd(state, [&] { writeSeriesFile(state, path, file); });
}

void deleteSeries(ProgramState& state, const std::string& path) {
    try {
        base::removeFile(path);
    } catch (const base::Error& error) {
        reportError(state, state.texts[LanguageText::notDeleted] + '\n' + path + '\n' + formats::FileErrorText(error));
    }
}

RunSettings standardRunSettings(const formats::VvorSettings& settings) {
    constexpr auto kept = formats::RunMode::PreferCurrentProgram;
    RunSettings standard{formats::standardRunMode, formats::standardOutput, formats::VariantMode::InTurn,
                         formats::standardFeedback};
    standard.runModeFlags.set(kept, settings.runModeFlags.has(kept));
    return standard;
}

std::string SeriesNoticeText(ProgramState& state, const std::string& path) {
    const auto file = ReadSeriesFile(state, path, ReportFailure::Yes);
    if (!file) return {};
    std::vector<SeriesEntry> entries;
    for (const std::string& line : file->lines) entries.push_back(SeriesEntry::parse(line, state.menu));
    if (std::ranges::any_of(entries, &SeriesEntry::isRunnable)) return {};
    const auto stop = std::ranges::find_if(
        entries, [](const SeriesEntry& entry) { return entry.kind == Kind::Break || entry.kind == Kind::End; });
    return stop == entries.end() ? "" : stop->breakText;
}

platform::LineDocument seriesPrintout(const ProgramState& state, const std::string& path, const SeriesDraft& draft) {
    const std::string heading = productName + ' ' + state.texts[MenuText::series] + "   " + path;
    platform::LineDocument document{
        .title = "VELMORA Serie", .lines = {"", "", "", heading, "", draft.name, ""}, .indent = 10};
    int firstColumn = 0;
    for (const SeriesRow& row : draft.rows) {
        document.lines.push_back(row.text);
        firstColumn = std::max(firstColumn, base::indexOf(row.text, "\t") + 2);
    }
    constexpr int alternativeColumn = 25;
    document.tabStops = {firstColumn, firstColumn + alternativeColumn};
    return document;
}

bool ExerciseEntryInput::hasValidTaskCount() const {
    return !taskCount || (!taskCount->empty() && base::leadingInt(*taskCount) >= -1);
}

bool ExerciseEntryInput::hasValidRepeatBlock() const {
    if (goal.empty() && repeats.empty()) return true;
    return base::leadingNumber(withDecimalPoint(goal)) > 0 && !repeats.empty();
}

std::string ExerciseEntryInput::line() const {
    std::vector<std::string> fields;
    if (!goal.empty()) fields = {codeLine(SeriesCode::Repeat), withDecimalPoint(goal), repeats};
    fields.insert(fields.end(), {std::to_string(exercise), std::to_string(alternative)});
    if (taskCount) fields.push_back(std::to_string(base::leadingInt(*taskCount)));
    return base::join(fields, ",");
}

}  // namespace hub
