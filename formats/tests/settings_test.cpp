#include <gmock/gmock.h>

#include <filesystem>

#include "base/file.h"
#include "base/text.h"
#include "formats/charset_file.h"
#include "formats/command_line.h"
#include "formats/delay_file.h"
#include "formats/gxx.h"
#include "formats/palette_file.h"
#include "formats/variant_file.h"
#include "formats/vvor.h"
#include "testing/error_of.h"
#include "testing/scratch_folder.h"

namespace formats {
namespace {

using base::ErrorCode;
using test::errorOf;
using testing::ElementsAre;

std::vector<std::string> vvorLines() {
    std::vector<std::string> lines{"800,-1,2056,4,1,1011,6911,16,2,2045",
                                   "    17.0000",
                                   "4294967295.0000",
                                   "\"A:\\\"",
                                   "1,2,3,4,5,6",
                                   "4,46",
                                   "7,0.500000",
                                   "\"x\"",
                                   "\"y\""};
    for (int i = 0; i < pathCount; ++i) lines.push_back("\x88 dir,," + std::to_string(i) + '\\');
    lines.insert(lines.end(), {"PL", "#", "0,USA,33", "T", "my sounds\\", " o@@3,, ", "31",
                               "1,0,0,0,0,0,0,0,0,0,0,0,0,0,0,16", "AB", "CD"});
    for (int i = 0; i < 6; ++i) lines.push_back("1,2," + std::to_string(i));
    lines.push_back("source\\");
    return lines;
}

VvorSettings firstLines(size_t count, VvorExtent extent = VvorExtent::Whole) {
    std::vector<std::string> lines = vvorLines();
    lines.resize(count);
    return parseVvor(base::joinLines(lines), extent);
}

TEST(Vvor, IsReadByPositionAndWrittenBackUnchanged) {
    const VvorSettings settings = firstLines(41);
    EXPECT_EQ(settings.screenWidth, 800);
    EXPECT_TRUE(settings.generalFlags.has(General::CancelButton));
    EXPECT_EQ(settings.runModeFlags, standardRunMode);
    EXPECT_EQ(settings.outputFlags, standardOutput);
    EXPECT_EQ(settings.runModeSelection, VariantMode::PersonChooses);
    EXPECT_EQ(settings.runSeed, 4294967295.0);
    EXPECT_EQ(settings.cancelKeyScanCode, 46);
    EXPECT_EQ(settings.exchangeFile("R.DAT"), "ł dir,,9\\R.DAT");
    EXPECT_EQ(settings.textDir(), "ł dir,,1\\PL\\");
    EXPECT_EQ(settings.sharedSound("warn.wav"), "my sounds\\all\\warn.wav");
    EXPECT_EQ(settings.settingsPassword, " Anna,, ");
    EXPECT_EQ(settings.windowColour(ColouredWindow::Feedback), (Rgb{1, 2, 4}));
    EXPECT_EQ(vvorBytes(settings), base::joinLines(vvorLines()));
}

TEST(Vvor, MayEndOnlyAtKnownPlaces) {
    EXPECT_THAT(firstLines(34).windowColours, testing::Each(white));
    EXPECT_EQ(firstLines(29, VvorExtent::ForExercises).toolFlags.word(), 33);
    for (const size_t count : {0, 33, 35, 40}) {
        EXPECT_EQ(errorOf([&] { firstLines(count); }), ErrorCode::InputPastEnd) << count;
    }
    EXPECT_EQ(errorOf([] { firstLines(28, VvorExtent::ForExercises); }), ErrorCode::InputPastEnd);
}

TEST(Vvor, KeepsCharactersThatTheCodePageLacks) {
    VvorSettings settings;
    settings.path(Path::Results) = "/home/Ж/€/";
    settings.settingsPassword = "€uro";
    EXPECT_EQ(parseVvor(vvorBytes(settings)), settings);
}

TEST(Vvor, PrintoutsGoToTheReportPatternsFolderOrBesideTheResultsWhenItNamesAPort) {
    VvorSettings settings;
    settings.path(Path::Results) = "results\\";
    for (const auto& [pattern, folder] : {std::pair{"LPT1:", "results\\R\\"},
                                          {"com9:", "results\\R\\"},
                                          {"reports\\*.TXT", "reports\\"},
                                          {"/home/a/out/*", "/home/a/out/"},
                                          {"LPT0:", "results\\R\\"},
                                          {"LPT1", "results\\R\\"}}) {
        settings.path(Path::ReportTarget) = pattern;
        EXPECT_EQ(settings.reportsFolder(), folder) << pattern;
    }
    // A data folder's reports' folder is made in lower case, and a message names it so.
    test::ScratchFolder scratch;
    const std::string results = scratch.path().string() + "/results/";
    settings.path(Path::Results) = results;
    settings.path(Path::ReportTarget) = "LPT1:";
    base::createFolder(results + "r");
    EXPECT_EQ(settings.reportsFolder(), results + "r\\");
    std::filesystem::rename(results + "r", results + "R");
    EXPECT_EQ(settings.reportsFolder(), results + "R\\");
    for (const char* name : {"LPT1:", "lpt9:", "COM1:"}) EXPECT_TRUE(isPortName(name)) << name;
    for (const char* name : {"LPT0:", "LPT1", "COM12:", "PRN1:"}) EXPECT_FALSE(isPortName(name)) << name;
}

TEST(CommandLine, HasFixedColumns) {
    const ExerciseCommandLine line{"ÄB12", 12, 3, true, 12, -1, "/My files/ii/"};
    EXPECT_EQ(line.text(), "ÄB12 12 3-2 12-1/My files/ii/");
    EXPECT_EQ(ExerciseCommandLine::parse(line.text()), line);
    EXPECT_EQ(ExerciseCommandLine::parse("ABCDE 12000"), (ExerciseCommandLine{"ABCDE", 1, 20, false, 0, 0, ""}));
}

TEST(Variants, AreTakenInTurnFromAFileThatMayNotExistYet) {
    const test::ScratchFolder folder;
    std::string letters;
    for (int run = 0; run < 4; ++run) {
        letters += variantLetter(chooseVariant(folder / "VAR", variantPosition(3, 2), VariantMode::InTurn, 3).value());
    }
    EXPECT_EQ(letters, "ABCA");
    EXPECT_EQ(chooseVariant(folder / "VAR", 2, VariantMode::Second, 3), 2);
    EXPECT_EQ(folder.read("VAR"), '\0' + ("B" + std::string(39, '\0')) + 'A');
}

TEST(Variants, FallBackToTheFirst) {
    const test::ScratchFolder folder;
    folder.write("VAR", "Z");
    const auto choose = [&](VariantMode mode, int count) { return chooseVariant(folder / "VAR", 1, mode, count); };
    EXPECT_EQ(choose(VariantMode::PersonChooses, 2), std::nullopt);
    EXPECT_EQ(folder.read("VAR"), "Z");
    EXPECT_EQ(choose(VariantMode::InTurn, 40), 1);
    EXPECT_EQ(choose(VariantMode::Second, 1), 1);
    EXPECT_EQ(choose(VariantMode::PersonChooses, 0), 1);
    EXPECT_EQ(choose(static_cast<VariantMode>(9), 5), 1);
}

TEST(Variants, CheckedFileTakesOnlyStoredLettersAndWarnsOfTheRest) {
    const test::ScratchFolder folder;
    std::vector<std::string> warnings;
    const VariantCheck check{[&](const std::string& text) { warnings.push_back(text); }};
    const auto choose = [&](int position, VariantMode mode, int count) {
        return chooseVariant(folder / "VAR", position, mode, count, &check);
    };
    // Byte 0 (never written), "[" (accepted though no variant has it), "C", "B".
    folder.write("VAR", std::string("\0[CB", 4));
    EXPECT_EQ(choose(1, VariantMode::InTurn, 3), 2);  // taken as "A", so "B" follows
    EXPECT_EQ(choose(2, VariantMode::InTurn, 3), 1);
    EXPECT_EQ(choose(3, VariantMode::InTurn, 3), 1);  // "C" was the last of three
    EXPECT_EQ(choose(4, VariantMode::InTurn, 3), 3);
    EXPECT_EQ(warnings, std::vector<std::string>{"Error readVar Value:  0 set to A"});
    EXPECT_EQ(folder.read("VAR"), "BAAC");

    warnings.clear();
    EXPECT_EQ(choose(1, static_cast<VariantMode>(7), 3), 1);
    EXPECT_EQ(choose(2, VariantMode::Second, 1), 1);
    EXPECT_EQ(choose(3, VariantMode::PersonChooses, 1), 1);
    EXPECT_EQ(choose(3, VariantMode::PersonChooses, 2), std::nullopt);
    EXPECT_EQ(choose(1121, VariantMode::InTurn, 3), 2);
    EXPECT_EQ(warnings, (std::vector<std::string>{"Error writeVar Value:  0 set to A", "Error readVar location:  1121",
                                                  "Error writeVar location:  1121"}));
    EXPECT_EQ(folder.read("VAR"), "AAAC");
}

TEST(Palette, ChecksItsRangeOnlyWhenAsked) {
    const test::ScratchFolder folder;
    folder.write("p", "300,2,3\r\n" + base::repeat("4, 5,6 5th grey\r\n", 15));
    const auto palette = readColourTable(folder / "p", 16, ColourRange::LowByte);
    EXPECT_EQ(palette[0], (Rgb{44, 2, 3}));
    EXPECT_EQ(palette[15], (Rgb{4, 5, 6}));
    EXPECT_EQ(errorOf([&] { readColourTable(folder / "p", 16); }), ErrorCode::Overflow);
    EXPECT_EQ(errorOf([&] { readpal64(folder / "p", ColourRange::LowByte); }), ErrorCode::InputPastEnd);
}

TEST(Charset, IsFoundRegardlessOfCase) {
    const test::ScratchFolder folder;
    folder.write("charset", "PL\r\nP,1\r\npl,238\r\n");
    EXPECT_EQ(ReadCharset(folder / "charset", "PL"), 238);
    EXPECT_EQ(ReadCharset(folder / "charset", "TR"), 0);
}

TEST(Gxx, ChangesOneListAndKeepsTheOthers) {
    const test::ScratchFolder folder;
    folder.write("GXX", "a\r\nb\r\n eu ,, ch\r\n");
    EXPECT_EQ(errorOf([&] { readGXX(folder / "GXX"); }), ErrorCode::InputPastEnd);
    Gxx gxx = readGXX(folder / "GXX", CodeList::PictureSets);
    EXPECT_THAT(gxx.codes(CodeList::PictureSets), ElementsAre("EU", "CH"));
    gxx.setCodes(CodeList::MedicationLists, {"DE", "EN"});
    writeGXX(folder / "GXX", gxx);
    EXPECT_EQ(folder.read("GXX"), "a\r\nb\r\n eu ,, ch\r\nDE,EN,\r\n");
}

TEST(Delay, AlwaysGetsAFactorAndRefusesAUselessOne) {
    const test::ScratchFolder folder;
    WriteDelay(folder / "delay", {}, 1.4127);
    EXPECT_EQ(ReadDelay(folder / "delay"), 1.41);
    WriteDelay(folder / "delay", {"0.5", "1", "kept"}, 0);
    EXPECT_EQ(folder.read("delay"), "0.5\r\n  0.00\r\nkept\r\n");
    EXPECT_EQ(errorOf([&] { ReadDelay(folder / "delay"); }), ErrorCode::InvalidFileFormat);
}

}  // namespace
}  // namespace formats
