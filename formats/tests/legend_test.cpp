#include <gmock/gmock.h>

#include <limits>

#include "base/code_page.h"
#include "base/file.h"
#include "base/text.h"
#include "formats/catalogue.h"
#include "formats/legend.h"
#include "testing/scratch_folder.h"

namespace formats {
namespace {

using testing::ElementsAre;

constexpr base::CodePage page = base::CodePage::Oem850;

/// An exercise table of `rows`, each a name per language field, and the alternatives table of the exercises' files.
struct Tables {
    test::ScratchFolder folder;
    DbfTable names;
    DbfTable alternatives;
    Tables(const std::vector<std::vector<std::string>>& rows, const std::vector<std::string>& files)
        : names(write("table.dbf", buildDbfTable(fields(), rows, page))),
          alternatives(write("al5.dbf", alternativesOf(files))) {}

    static std::vector<DbfField> fields() {
        std::vector<DbfField> fields;
        for (int language = 1; language <= 12; ++language) fields.push_back({"N" + std::to_string(language), 'C', 20});
        return fields;
    }
    static std::string alternativesOf(const std::vector<std::string>& files) {
        std::vector<AlternativeRecord> records;
        for (size_t i = 0; i < files.size(); ++i) {
            if (files[i].empty()) continue;
            records.push_back({.name = "A", .code = static_cast<int>(i + 1) * 100 + 1, .exerciseFile = files[i]});
        }
        return buildAlternativesTable(records, page);
    }
    DbfTable write(const std::string& name, const std::string& bytes) {
        folder.write(name, bytes);
        return DbfTable(folder / name, page);
    }
};

TEST(Legend, HeadingsBeginWithTheCurrentLanguageAndSortByTheirCharacters) {
    Tables tables(
        {{"Zahlen", "sums"}, {"Kompass", "Compass"}, {}, {"Uhr", "Clock", "", "", "", "", "", "", "", "Reloj"}},
        {"sums1", "compa", "", "clock"});
    EXPECT_THAT(legendEntries(tables.names, tables.alternatives, 1, {}),
                ElementsAre(testing::Field(&LegendEntry::heading, "Kompass Compass    file: COMPA"),
                            testing::Field(&LegendEntry::heading, "Uhr Clock    file: CLOCK"),
                            testing::Field(&LegendEntry::heading, "Zahlen sums    file: SUMS1")));
    // Spanish is field 10; a small letter sorts after every capital.
    const std::vector<LegendEntry> spanish =
        legendEntries(tables.names, tables.alternatives, 10, {.everyNumber = true});
    ASSERT_EQ(spanish.size(), 4u) << "every number the table holds, the empty one too";
    EXPECT_EQ(spanish[0].heading, "      file: ");
    EXPECT_EQ(spanish[1].heading, " Kompass Compass    file: COMPA");
    EXPECT_EQ(spanish[2].heading, " Zahlen sums    file: SUMS1");
    EXPECT_EQ(spanish[3].heading, "Reloj Uhr Clock    file: CLOCK");
    EXPECT_EQ(spanish[3].fileName, "CLOCK");
}

TEST(Catalogue, AnExerciseNumberFarBeyondTheTableHasNoAlternative) {
    const Tables tables({{"Zahlen"}}, {"sums1"});
    EXPECT_EQ(readAlternative(tables.alternatives, 1, 1).exerciseFile, "sums1");
    // A damaged series or menu can name any number; these once came round to the first records.
    for (const int exercise : {1 << 30 | 1, std::numeric_limits<int>::max()}) {
        EXPECT_TRUE(readAlternative(tables.alternatives, exercise, 1).empty()) << exercise;
    }
}

TEST(Legend, TheDescriptionIsWhatFollowsTheMark) {
    struct Case {
        std::vector<std::string> lines;
        std::vector<std::string> main;
        std::vector<std::string> service;
    };
    for (const Case& c : std::vector<Case>{
             {{"title", "///", "///  Finds the way. ", "  More.", ""},
              {"Finds the way.", "  More.", ""},
              {"Finds the way.", "  More.", ""}},
             {{"no mark", "at all"}, {}, {}},
             {{"a", "/// last"}, {"last"}, {"last", ""}},
             {{"a", "///"}, {}, {""}},
             {{"/// one", "two", "/// three", "four"},
              {"one", "two", "three", "four"},
              {"one", "two", "three", "four"}},
         }) {
        EXPECT_EQ(legendDescription(c.lines, {}), c.main) << c.lines.back();
        EXPECT_EQ(legendDescription(c.lines, {.lineAfterFinalMark = true}), c.service) << c.lines.back();
    }
    EXPECT_THAT(legendBlock({"H", "F"}, {"text"}, {.rule = "─"}),
                ElementsAre(base::repeat("─", 76), "H", base::repeat("─", 76), "text"));
    EXPECT_EQ(base::encode(base::repeat("─", 76), page), std::string(76, '\xC4')) << "the rule of the OEM files";
}

}  // namespace
}  // namespace formats
