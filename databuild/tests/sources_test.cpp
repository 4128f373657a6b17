#include <gmock/gmock.h>

#include "base/file.h"
#include "base/text.h"
#include "databuild/catalogue_tables.h"
#include "databuild/data_folder.h"
#include "databuild/layout.h"
#include "databuild/manifest.h"
#include "databuild/speech_source.h"
#include "databuild/table_source.h"
#include "databuild/text_source.h"
#include "testing/scratch_folder.h"

namespace databuild {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Key;
using testing::ThrowsMessage;
using testing::UnorderedElementsAre;

constexpr base::CodePage western = base::CodePage::Oem850;

SourceLines source(std::string_view text) {
    return sourceLines(text, "src");
}

TEST(TextSource, ConvertsAndResolvesMarkup) {
    EXPECT_EQ(encodeText(source("Tür\n{{#}} note\n{{FB}}x {{}}\r\n{{ansi}}ü\n{{exerciseCount}},{a}"), western, 15),
              "T\x81r\r\n\xFBx \r\n\xFC\r\n15,{a}\r\n");
}

TEST(TextSource, MistakesNameFileAndLine) {
    for (const auto& [text, message] : {std::pair{"ok\n5 €", "src:2: error: code page 850 has no \"€\""},
                                        {"{{nonsense}}", "src:1: error: unknown markup"},
                                        {"a\nb\nT\xFCr", "src:3: error: the line is not UTF-8"}}) {
        EXPECT_THAT([text = text] { encodeText(source(text), western); },
                    ThrowsMessage<SourceError>(HasSubstr(message)));
    }
}

TEST(DataFolder, PutsEachSourceInItsPlace) {
    const test::ScratchFolder data;
    for (const char* name : {"top/VVOR", "D/WORDS", "vec/sub/A.VEC", "catalogue.txt", "wav/x.speech"})
        data.write(name, "ä");
    data.write("PL/WORDS", "ł");
    data.write("top/help.html", "€\n");
    data.write("results/GW.DBF.table", "field NAME C 3");

    Output output;
    buildDataFolder(data.path(), 0, output);
    const auto& files = output.files();
    EXPECT_THAT(files,
                UnorderedElementsAre(Key("VVOR"), Key("VVOR.OK"), Key("ll/D/WORDS"), Key("ll/PL/WORDS"),
                                     Key("vec/sub/A.VEC"), Key("help.html"), Key("results/GW.DBF"), Key("dbf/gw.ler")));
    EXPECT_EQ(files.at("ll/PL/WORDS"), "\x88\r\n");
    EXPECT_EQ(files.at("help.html"), "€\n");

    data.write("english/WORDS", "");
    EXPECT_THROW(installedName(data.path(), data.path() / "english/WORDS"), SourceError);
}

TEST(TableSource, ListsAndFillsRecords) {
    const test::ScratchFolder folder;
    folder.write("t", buildTable(source("# note\nfield NAME C 5\nfield N N 4 1\nfill 3 | - | 0.0\n\n2 | Größe | 1.5")));
    const formats::DbfTable table((folder.path() / "t").string(), western);
    ASSERT_EQ(table.recordCount(), 3);
    EXPECT_THAT(table.record(2).values, ElementsAre("Größe", " 1.5"));
    EXPECT_THAT(table.record(3).values, ElementsAre("-    ", " 0.0"));

    for (const char* line : {"1 | longer", "1 | a | b", "1 | a\n1 | b", "one | a", "field X Q 1"}) {
        EXPECT_THROW(buildTable(source(std::string("field NAME C 5\n") + line)), SourceError) << line;
    }
}

TEST(SpeechSource, SpeaksAndPauses) {
    Output output;
    buildSpeech(source("voice = de\n[a.wav]\n-Tür\n[b.wav]\n-Tür {{pause 2}}\n[c.mp3]\nTür"), "wav/", output);
    const std::string& plain = output.files().at("wav/a.wav");
    EXPECT_GT(plain.size(), 10000u);
    EXPECT_EQ(output.files().at("wav/b.wav").size() - plain.size(), 2u * 22050 * 2);
    EXPECT_EQ(output.files().at("wav/c.mp3").front(), '\xFF');
}

constexpr std::string_view entry = R"([theme unused]
name.USA = Unused
name.D = Leer
[theme space]
name.USA = Space
name.D = Raum
[defaults]
legend.NR.USA = right
legend.NR.D = richtig
legend.TS.USA = time
legend.TS.D = Zeit
[exercise 3]
theme = space
file = COMPA
tasks = 10
measure = 1
name.USA = Compass
name.D = Kompass
description.USA = Directions.
description.D =
    Übt
    Richtungen.

    Leicht.
legend.TS.USA = turns
legend.TS.D = Drehungen
[alternative 7]
tasks = 40
flags = mouse, adaptive
lock = x
name.USA = Reading
name.D = Ablesen
memo.USA = North is up.
memo.D = Süden ist unten.
)";

Catalogue catalogueOf(std::string_view text) {
    Catalogue catalogue;
    catalogue.add(source(text), "6bearing");
    catalogue.check();
    return catalogue;
}

TEST(Catalogue, BecomesTheTablesThatTheProgramsRead) {
    const test::ScratchFolder tree;
    Output output;
    buildCatalogueTables(catalogueOf(entry), output);
    commit(output, tree.path(), tree.path() / "step.files");
    const auto file = [&](const char* name) { return (tree.path() / name).string(); };

    const formats::DbfTable alternatives(file("dbf/AL5D.DBF"), western);
    EXPECT_EQ(alternatives.recordCount(), 1280);
    const formats::DbfRecord record = alternatives.record(47);
    EXPECT_THAT(record.values,
                ElementsAre("Ablesen                x", " 40", " 0", " 7", " 2", "b0010000000001000", " 307",
                            "            ", "COMPA", "6bearing    ", " ", " ", " ", " ", testing::_));
    EXPECT_EQ(formats::readDbfMemo(file("dbf/AL5D.DBT"), record.integer(15), western), "Süden ist unten.");
    EXPECT_EQ(formats::readAlternative(alternatives, 3, 7).optionBits.word(), 0x2008);
    EXPECT_TRUE(formats::readAlternative(alternatives, 3, 6).empty());

    EXPECT_THAT(formats::readExerciseNames({file("dbf/table.dbf"), western}, 2, 3), ElementsAre("", "", "", "Compass"));
    const formats::DbfRecord legend = formats::DbfTable(file("dbf/LEG5D.DBF"), western).record(3);
    EXPECT_EQ(legend.values.size(), 26u);
    EXPECT_EQ(legend.trimmed(2), "Drehungen");
    EXPECT_EQ(legend.trimmed(4), "richtig");
    EXPECT_THAT(formats::readThemes(file("ll/D/TH.INF"), western),
                ElementsAre(testing::FieldsAre("Raum", ElementsAre(3))));
    EXPECT_THAT(base::readLines(file("ll/D/3.INF"), western), ElementsAre("Übt Richtungen.", "", "Leicht."));
}

TEST(Catalogue, RefusesWhatTheProgramsWouldRefuse) {
    struct Case {
        const char *from, *to, *message;
    };
    for (const Case& mistake : {Case{"tasks = 40", "tasks = 41", "src:28: error: \"41\" is not a number from 0 to 40"},
                                {"= Space", "= Space, time", "must not hold"},
                                {"COMPA", "COMP", "exactly 5"},
                                {"Ablesen", "Ablesen von acht Strichen", "1 to 23"},
                                {"memo.D", "memo.F", "memo.D is missing"},
                                {"lock =", "lok =", "unknown key lok"},
                                {"theme = space", "theme = place", "unknown theme"},
                                {"alternative 7", "alternative 21", "1 to 20"},
                                {"[alternative 7]", "[exercise 3]", "taken"}}) {
        EXPECT_THAT([&] { catalogueOf(base::replace(entry, mistake.from, mistake.to)); },
                    ThrowsMessage<SourceError>(HasSubstr(mistake.message)));
    }
}

TEST(Catalogue, EveryAlternativeNeedsItsInstruction) {
    const test::ScratchFolder tree;
    const auto check = [&] { checkExerciseFiles(catalogueOf(entry), tree.path()); };
    tree.write("ll/D/COMPA", "**\n***\n" + base::repeat("text\n***\n", 7));
    EXPECT_THAT(check, ThrowsMessage<SourceError>(HasSubstr("USA/COMPA does not exist")));
    tree.write("ll/USA/COMPA", "**\n***\n" + base::repeat("text\n***\n", 6));
    EXPECT_THAT(check, ThrowsMessage<SourceError>(HasSubstr("USA/COMPA has no instruction 7")));
    tree.write("ll/USA/COMPA", tree.read("ll/D/COMPA"));
    EXPECT_NO_THROW(check());
}

TEST(ContentTree, FollowsTheStepsAndRefusesTwoMakersOfAFile) {
    const test::ScratchFolder build;
    const auto tree = build.path() / "content";
    const auto step = [&](const char* manifest, const std::vector<std::string>& names) {
        Output output;
        for (const std::string& name : names) output.writeBytes(name, manifest);
        commit(output, tree, build.path() / manifest);
    };
    step("a.files", {"kept", "moved", "dropped"});
    step("b.files", {"moved"});
    step("a.files", {"kept"});
    EXPECT_THAT(filesBelow(tree), ElementsAre("kept", "moved"));

    tidyContentTree(tree, {build.path() / "a.files"});
    EXPECT_THAT(filesBelow(tree), ElementsAre("kept"));

    step("b.files", {"KEPT"});
    EXPECT_THAT(
        [&] {
            tidyContentTree(tree, {build.path() / "a.files", build.path() / "b.files"});
        },
        ThrowsMessage<std::runtime_error>(HasSubstr("KEPT is made by both a and b")));
}

}  // namespace
}  // namespace databuild
