#include "main/reports/exercise_legend.h"

#include <algorithm>

#include "base/file.h"
#include "base/path.h"
#include "formats/catalogue.h"
#include "formats/legend.h"
#include "main/state/messages.h"
#include "main/state/tables.h"

namespace hub {

namespace {

using formats::Path;
using Lines = std::vector<std::string>;

std::optional<formats::DbfTable> openForLegend(ProgramState& state, const std::string& path) {
    auto table = OpenDbfTable(state, path);
    if (!table) showMessage(state, "MAIN:Could not read DBF-File\n" + path);
    return table;
}

Lines description(const ProgramState& state, const std::string& fileName) {
    const std::string path = state.settings.textDir() + base::trim(fileName);
    if (!base::fileExists(path)) return {path + " not found!"};
    try {
        return formats::legendDescription(base::readLines(path, state.codePage()), {});
    } catch (const base::Error&) {
        return {path + " could not be opened"};
    }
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

    Lines lines;
    for (const formats::LegendEntry& entry : formats::legendEntries(*names, *alternatives, state.languageIndex(), {}))
        std::ranges::copy(formats::legendBlock(entry, description(state, entry.fileName), {}),
                          std::back_inserter(lines));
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
