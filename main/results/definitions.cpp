#include "main/results/definitions.h"

#include <algorithm>
#include <cstdlib>

#include "formats/catalogue.h"
#include "main/state/messages.h"
#include "main/state/settings.h"
#include "main/state/tables.h"

namespace hub {

namespace {

using formats::Path;

/// The names of the norm groups and the texts of the definitions have a field for each language. Polish needs another
/// code page, and so has tables of its own with a single one.
struct LanguageTable {
    std::string path;
    int languageField;
};

LanguageTable languageTable(const ProgramState& state, const std::string& name) {
    if (state.settings.languageCode == "PL") return {state.settings.file(Path::Tables, name + "2.DBF"), 1};
    return {state.settings.file(Path::Tables, name + ".DBF"), state.languageIndex()};
}

std::optional<std::vector<std::string>> ReadGrDefinition(ProgramState& state) {
    const auto [path, languageField] = languageTable(state, "GRDEF");
    const auto table = OpenDbfTable(state, path);
    if (!table) return std::nullopt;
    std::vector<std::string> names;
    for (int number = 1; number <= table->recordCount(); ++number) {
        const std::string name = table->record(number).field(languageField + 1);
        if (!formats::IsBlankText(name)) names.push_back(name);
    }
    return names;
}

std::string normLine(const NormGroup& group) {
    const auto valueOr = [](double value, const char* dashes) {
        return value <= formats::notMeasured ? dashes : base::format("% 9.4f", value);
    };
    return group.name + valueOr(group.minimum, " --------") + valueOr(group.maximum, "  -------") +
           base::format("%5d% 9.4f% 9.4f% 6.1f", group.count, group.mean, group.deviation, group.meanAge);
}

}  // namespace

ResultDefinition ReadGwDefinition(ProgramState& state, int definitionRecord) {
    std::optional<ResultDefinition> definition = tryReadGwDefinition(state, definitionRecord);
    if (!definition) endAfterError(state);
    return std::move(*definition);
}

std::optional<ResultDefinition> tryReadGwDefinition(ProgramState& state, int definitionRecord) {
    const auto [path, languageField] = languageTable(state, "GWDEF");
    const auto table = OpenDbfTable(state, path);
    if (!table) return std::nullopt;
    const Texts& texts = state.texts;
    const std::string text = table->record(std::max(definitionRecord, 2)).trimmed(languageField);
    const MenuText better = lowerIsBetter(definitionRecord) ? MenuText::resultHintLower : MenuText::resultHintHigher;
    return ResultDefinition{
        .text = text,
        .titleLine = texts[MenuText::resultTitle] + text,
        .hintLine = texts[MenuText::resultHintStart] + texts[better] + texts[MenuText::resultHintEnd]};
}

bool hasNormRecord(int alternativeCode) {
    const int exercise = alternativeCode / 100;
    const int alternative = alternativeCode % 100;
    return exercise >= 1 && exercise <= formats::maxExercises && alternative >= 1 &&
           alternative <= formats::alternativesPerExercise;
}

std::optional<std::vector<NormGroup>> readNorms(ProgramState& state, int alternativeCode) {
    const auto names = ReadGrDefinition(state);
    if (!names) return std::nullopt;
    const auto table = OpenDbfTable(state, DataFilePath(state, Path::Tables, state.settings.path(Path::NormsTable)));
    if (!table) return std::nullopt;

    std::vector<NormGroup> groups;
    int number = formats::alternativeRecordNumber(alternativeCode / 100, alternativeCode % 100);
    for (const std::string& name : *names) {
        const formats::DbfRecord record = table->record(number);
        groups.push_back(
            {name, record.integer(1), record.real(2), record.real(3), record.real(4), record.real(5), record.real(6)});
        number += formats::maxExercises * formats::alternativesPerExercise;
    }
    return groups;
}

std::vector<std::string> normLines(ProgramState& state, int alternativeCode) {
    if (!hasNormRecord(alternativeCode)) return {state.texts[MenuText::normsNotApplicable]};
    const auto groups = readNorms(state, alternativeCode);
    if (!groups) return {};
    std::vector<std::string> lines{state.texts[MenuText::normColumns]};
    for (const NormGroup& group : *groups) {
        if (group.count >= state.menu.minimumNormCount) lines.push_back(normLine(group));
    }
    lines.push_back(state.texts[lines.size() > 1 ? MenuText::normNote : MenuText::noNorms]);
    return lines;
}

}  // namespace hub
