#include "databuild/catalogue_tables.h"

#include <algorithm>
#include <set>

#include "base/file.h"
#include "base/path.h"
#include "base/text.h"
#include "formats/instruction_file.h"
#include "formats/language.h"

namespace databuild {
namespace {

using Rows = std::vector<std::vector<std::string>>;

std::string withCrLf(const std::string& text) {
    return base::replace(text, "\n", "\r\n");
}

std::string exerciseTable(const Catalogue& catalogue) {
    std::vector<formats::DbfField> fields;
    Rows rows(formats::maxExercises);
    for (const std::string_view code : formats::languageCodes) {
        const std::string language(code);
        fields.push_back({language, 'C', exerciseNameWidth});
        for (const auto& [number, exercise] : catalogue.exercises) {
            rows[number - 1].push_back(exercise.name.contains(language) ? exercise.name.at(language) : "");
        }
    }
    return formats::buildDbfTable(fields, rows, base::CodePage::Oem850);
}

std::string legendText(const Catalogue& catalogue, const Exercise& exercise, std::string_view value,
                       const std::string& language) {
    for (const Legend* legend : {&exercise.legend, &catalogue.usualLegend}) {
        if (const auto found = legend->find(value); found != legend->end()) return found->second.at(language);
    }
    return {};
}

std::string legendTable(const Catalogue& catalogue, const std::string& language) {
    std::vector<formats::DbfField> fields{{"EXERCISE", 'C', exerciseNameWidth}};
    for (const std::string_view value : legendValues) {
        // Field names must differ in more than letter case, and "HELP" and "help" do not.
        const std::string name = base::upper(value) + '_' + std::to_string(fields.size() + 1);
        fields.push_back({value.empty() ? "SPARE" + name : name, 'C', value.empty() ? 1 : legendWidth});
    }
    Rows rows(formats::maxExercises);
    for (const auto& [number, exercise] : catalogue.exercises) {
        auto& row = rows[number - 1] = {exercise.name.at(language)};
        for (const auto value : legendValues) row.push_back(legendText(catalogue, exercise, value, language));
    }
    return formats::buildDbfTable(fields, rows, base::oemPage(language));
}

void buildAlternatives(const Catalogue& catalogue, const std::string& language, Output& output) {
    const base::CodePage page = base::oemPage(language);
    formats::DbfMemoBuilder memos(page);
    std::vector<formats::AlternativeRecord> records;
    for (const auto& [number, exercise] : catalogue.exercises) {
        for (const Alternative& alternative : exercise.alternatives) {
            formats::AlternativeRecord& record = records.emplace_back(alternative.record);
            record.name = base::fit(alternative.name.at(language), record.nameWidth - 1) + alternative.lockMark;
            record.memoBlock = memos.add(withCrLf(alternative.memo.at(language)));
        }
    }
    output.writeBytes("dbf/AL5" + language + ".DBF", formats::buildAlternativesTable(records, page));
    output.writeBytes("dbf/AL5" + language + ".DBT", memos.bytes());
}

std::vector<formats::Theme> usedThemes(const Catalogue& catalogue, const std::string& language) {
    std::vector<formats::Theme> used;
    for (const Theme& theme : catalogue.themes) {
        std::vector<int> numbers;
        for (const auto& [number, exercise] : catalogue.exercises) {
            if (std::ranges::count(exercise.themes, theme.key) > 0) numbers.push_back(number);
        }
        if (!numbers.empty()) used.push_back({theme.name.at(language), numbers});
    }
    return used;
}

}  // namespace

void buildCatalogueTables(const Catalogue& catalogue, Output& output) {
    output.writeBytes("dbf/table.dbf", exerciseTable(catalogue));
    for (const std::string& language : shippedLanguages) {
        const std::string folder = "ll/" + language + '/';
        buildAlternatives(catalogue, language, output);
        output.writeBytes("dbf/LEG5" + language + ".DBF", legendTable(catalogue, language));
        output.writeText(folder + "TH.INF", formats::themeLines(usedThemes(catalogue, language)));
        for (const auto& [number, exercise] : catalogue.exercises) {
            output.writeText(folder + std::to_string(number) + ".INF", exercise.description.at(language));
        }
    }
}

void buildTextFileLists(const std::vector<std::string>& sources, Output& output) {
    constexpr int longestListedName = 12;
    for (const std::string& language : shippedLanguages) {
        std::vector<std::string> names{"TH.INF"};
        for (const std::filesystem::path source : sources) {
            const std::string name = source.filename();
            if (source.parent_path().filename() == language && base::length(name) <= longestListedName &&
                source.extension() != ".speech" && source.extension() != ".table") {
                names.push_back(name);
            }
        }
        std::ranges::sort(names, {}, [](const std::string& name) { return base::upper(name); });
        output.writeText("ll/" + language + "/txtfiles.lst", names);
    }
}

void checkExerciseFiles(const Catalogue& catalogue, const std::filesystem::path& contentTree) {
    for (const auto& [number, exercise] : catalogue.exercises) {
        for (const Alternative& alternative : exercise.alternatives) {
            for (const std::string& language : shippedLanguages) {
                const std::string name = language + '/' + alternative.record.exerciseFile;
                const std::string file = contentTree / "ll" / name;
                if (!base::fileExists(file)) throw SourceError(alternative.place, name + " does not exist");
                const int section = alternative.record.instructionSection;
                if (!formats::instructionBlock(base::readText(file, base::oemPage(language)), section)) {
                    throw SourceError(alternative.place, name + " has no instruction " + std::to_string(section));
                }
            }
        }
    }
}

}  // namespace databuild
