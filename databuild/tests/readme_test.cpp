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

/// The text from the line that begins with `start` up to the first line that begins with `end`, or to the first empty
/// line where `end` is empty.
std::string section(const std::string& text, const std::string& start, const std::string& end) {
    std::string found;
    bool in = false;
    for (const std::string& line : base::splitLines(text)) {
        if (in && (end.empty() ? base::trim(line).empty() : line.starts_with(end))) break;
        in = in || base::trim(line).starts_with(start);
        if (in) found += line + ' ';
    }
    return found;
}

// On a file system that tells letter cases apart, a therapist finds a data folder's files only by the names that
// the set-up gives them, so the README and both manuals name them alike, and say that persons stay behind.
TEST(Readme, AndTheManualsNameTheFilesOfADataFolderAlike) {
    const std::filesystem::path source = VELMORA_SOURCE_DIR;
    const std::map<std::string, std::string> texts{
        {"README", section(base::readFile((source / "README.md").string()), "**Settings > New data folder**", "")},
        {"VHELPUSA",
         section(base::readFile((source / "main/data/top/VHELPUSA.html").string()), "<h3><a name=\"45\">", "<h3>")},
        {"VHELPD",
         section(base::readFile((source / "main/data/top/VHELPD.html").string()), "<h3><a name=\"45\">", "<h3>")},
    };
    for (const auto& [name, text] : texts) {
        ASSERT_FALSE(text.empty()) << name;
        for (const char* file : {"results/gw.dbf", "results/ew.dbf", "results/sw.dbf", "results/IntakeJ.dbf",
                                 "results/r/", "codes", "series"}) {
            EXPECT_TRUE(base::contains(text, file)) << name << " does not name " << file;
        }
    }
}

}  // namespace
}  // namespace databuild
