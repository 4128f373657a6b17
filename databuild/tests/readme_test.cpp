// The README is where a new user learns what there is to train, so its list of exercises must grow with the
// catalogue: a new program with a catalogue entry and no row there fails here.
#include <gmock/gmock.h>

#include <filesystem>
#include <map>
#include <regex>

#include "base/file.h"
#include "base/text.h"
#include "databuild/catalogue.h"

namespace databuild {
namespace {

struct Row {
    std::string name;
    std::string trains;
    std::string program;
};

/// The rows of the README's exercise table, by number.
std::map<int, Row> readmeRows(const std::string& readme) {
    const std::regex row(R"(^\| (\d+) \| ([^|]+?) \| ([^|]*?) \| `([^`]+)` \|$)");
    std::map<int, Row> rows;
    bool inTable = false;
    for (const std::string& line : base::splitLines(readme)) {
        if (line.starts_with("## ")) inTable = line == "## The exercises";
        std::smatch match;
        if (!inTable || !std::regex_match(line, match, row)) continue;
        const int number = std::stoi(match[1]);
        EXPECT_FALSE(rows.contains(number)) << "exercise " << number << " has two rows";
        rows[number] = {match[2], match[3], match[4]};
    }
    return rows;
}

/// The catalogue of the programs that the build makes.
Catalogue builtCatalogue(const std::filesystem::path& source) {
    std::vector<std::string> files{(source / "data" / "catalogue.txt").string()};
    for (const std::string& program : base::splitLines(base::readFile(VELMORA_PROGRAM_LIST))) {
        if (program.empty()) continue;
        for (const auto& folder : std::filesystem::directory_iterator(source)) {
            const std::filesystem::path file = folder.path() / program / "data" / "catalogue.txt";
            if (std::filesystem::exists(file)) files.push_back(file.string());
        }
    }
    return readCatalogue(files);
}

TEST(Readme, ListsEveryExerciseWithWhatItTrainsAndItsProgram) {
    const std::filesystem::path source = VELMORA_SOURCE_DIR;
    const Catalogue catalogue = builtCatalogue(source);
    ASSERT_FALSE(catalogue.exercises.empty());
    std::map<int, Row> rows = readmeRows(base::readFile((source / "README.md").string()));
    for (const auto& [number, exercise] : catalogue.exercises) {
        const auto found = rows.find(number);
        if (found == rows.end()) {
            ADD_FAILURE() << "the README lists no exercise " << number << ", " << exercise.name.at("USA");
            continue;
        }
        const Row& row = found->second;
        EXPECT_EQ(row.name, exercise.name.at("USA")) << "exercise " << number;
        EXPECT_FALSE(base::trim(row.trains).empty()) << "exercise " << number << " says nothing of what it trains";
        ASSERT_FALSE(exercise.alternatives.empty()) << "exercise " << number;
        EXPECT_EQ(row.program, base::trim(exercise.alternatives.front().record.program)) << "exercise " << number;
        rows.erase(found);
    }
    for (const auto& [number, row] : rows)
        ADD_FAILURE() << "the README lists exercise " << number << ", " << row.name << ", which is not built";
}

}  // namespace
}  // namespace databuild
