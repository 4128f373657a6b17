#include "main/reports/exercise_legend.h"

#include <algorithm>

#include "base/file.h"
#include "base/path.h"
#include "formats/catalogue.h"
#include "main/state/messages.h"
#include "main/state/tables.h"

namespace hub {

namespace {

using formats::Path;
using Lines = std::vector<std::string>;

struct Entry {
    std::string heading;
    std::string fileName;
};

std::optional<formats::DbfTable> openForLegend(ProgramState& state, const std::string& path) {
    auto table = OpenDbfTable(state, path);
    if (!table) showMessage(state, "MAIN:Could not read DBF-File\n" + path);
    return table;
}

std::string namesOf(const formats::DbfRecord& record, int languageIndex) {
    constexpr int languagesListed = 5;
    std::string names = record.trimmed(languageIndex);
    for (int field = 1; field <= languagesListed; ++field) {
        if (field != languageIndex) names += ' ' + record.trimmed(field);
    }
    return names;
}

Lines description(const ProgramState& state, const std::string& fileName) {
    const std::string path = state.settings.textDir() + base::trim(fileName);
    if (!base::fileExists(path)) return {path + " not found!"};
    Lines text;
    try {
        bool begun = false;
        for (const std::string& line : base::readLines(path, state.codePage())) {
            const bool marked = line.starts_with("///");
            begun |= marked;
            const std::string kept = marked ? base::trim(base::mid(line, 4)) : line;
            if (begun && !(marked && kept.empty())) text.push_back(kept);
        }
    } catch (const base::Error&) {
        return {path + " could not be opened"};
    }
    return text;
}

}  // namespace

std::string legendExerciseTable(const ProgramState& state) {
    return state.settings.file(Path::Tables, "Table.dbf");
}

std::optional<Lines> exerciseLegendLines(ProgramState& state) {
    const auto names = openForLegend(state, legendExerciseTable(state));
    if (!names) return std::nullopt;
    const auto alternatives =
        openForLegend(state, state.settings.file(Path::Tables, "Al5" + state.settings.languageCode + ".dbf"));
    if (!alternatives) return std::nullopt;

    std::vector<Entry> entries;
    for (int exercise = 1; exercise <= formats::maxExercises; ++exercise) {
        const std::string file = base::upper(formats::readAlternative(*alternatives, exercise, 1).exerciseFile);
        const std::string heading = namesOf(names->record(exercise), state.languageIndex());
        // A number that no exercise has been given yet has nothing to list.
        if (!formats::IsBlankText(heading + file)) entries.push_back({heading + " file: " + file, file});
    }
    std::ranges::stable_sort(entries, {}, &Entry::heading);

    const std::string rule(76, '-');
    Lines lines;
    for (const Entry& entry : entries) {
        lines.insert(lines.end(), {rule, entry.heading, rule});
        std::ranges::copy(description(state, entry.fileName), std::back_inserter(lines));
    }
    return lines;
}

std::string ReadEditorTag(ProgramState& state, const std::string& path) {
    Lines lines;
    try {
        lines = base::readLines(path, state.codePage());
    } catch (const base::Error&) {
        showMessage(state, "Could not open\n" + path);
    }
    constexpr std::string_view tag = "<EDITOR=";
    const std::string line = lines.empty() ? "" : base::upper(lines.front());
    const size_t start = line.find(tag);
    const size_t end = line.find('>', start);
    if (end == std::string::npos) return {};
    const std::string name = base::replace(line.substr(start + tag.size(), end - start - tag.size()), "\"", "");
    const std::string program = state.settings.file(Path::Programs, name);
    return base::isPlainName(name) && base::fileExists(program) ? program : "";
}

}  // namespace hub
