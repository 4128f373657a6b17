#include <gmock/gmock.h>

#include "base/file.h"
#include "base/text.h"
#include "formats/error_log.h"
#include "formats/instruction_file.h"
#include "formats/path_names.h"
#include "formats/prb.h"
#include "formats/text_file.h"
#include "testing/error_of.h"
#include "testing/scratch_folder.h"

namespace formats {
namespace {

using base::ErrorCode;
using test::errorOf;
using testing::ElementsAre;
using testing::Optional;

constexpr auto page = base::CodePage::Oem850;

TEST(TextFile, OptionWordsAndEmptyFields) {
    const std::pair<const char*, int> cases[]{{" b100", 4}, {"B11000011111", 1567}, {"b", 0}, {"b102", 4}, {"2.5", 2},
                                              {"x", 0}};
    for (const auto& [text, value] : cases) EXPECT_EQ(fntonum(text), value) << text;
    EXPECT_EQ(parseBitLiteral("b1x2").illegalDigits, 2);
    EXPECT_EQ(errorOf([] { fntonum("b1000000000000000"); }), ErrorCode::Overflow);

    base::FieldReader reader(" 1,,,2 \r\n");
    const std::string line = ReadCsvLine(reader);
    EXPECT_THAT(Tokens(line, ",").all(), ElementsAre("1", "\"\"", "\"\"", "2"));
    EXPECT_THAT(Tokens(line).all(), ElementsAre("1", "2"));
    EXPECT_EQ(makeFullPath(" a ", "d\\") + makeFullPath("/b", "d\\") + makeFullPath(" ", "d\\"), "d\\a/b");
}

TEST(PathNames, NameWhatTheSuiteCannotCarryAsTheSpellingOfThePathHasIt) {
    using enum PathSpelling;
    const struct {
        const char* path;
        std::optional<base::CodePage> page;
        PathSpelling spelling;
        const char* named;
    } cases[]{
        {"/media/x\\y", page, Host, "\\"},
        {"/media/x\\y\\", page, Suite, ""},
        {"a\"b;c\\", page, Suite, "\""},
        {"\"/opt/my editor/ed\" -w", page, CommandLine, ""},
        {"Łódź/\x7f\n\tŁ", page, CommandLine, "Ł ź U+007F U+000A U+0009"},
        {"Łódź/a\"b\\c", std::nullopt, Host, "\" \\"},
    };
    for (const auto& each : cases)
        EXPECT_EQ(unstorableLetters(each.path, each.page, each.spelling), each.named) << each.path;
    EXPECT_EQ(unstorablePathMessage("/media/Łódź", page, false),
              "The suite's files cannot hold these characters of "
              "the path: Ł ź\n/media/Łódź\nPlease choose a path "
              "without them.");
    EXPECT_EQ(unstorablePathMessage("/media/Lodz", page, true), "");
}

TEST(Instruction, BlocksFollowTheSecondSectionLine) {
    const std::string text = "*\n**\ntexts\n**\n***\n#w mouse\n#D keys\n\n*\n1,2\n***\nunclosed\n";
    EXPECT_THAT(instructionBlock(text, 1), Optional(ElementsAre()));
    EXPECT_THAT(instructionBlock(text, 2), Optional(ElementsAre("mouse", "")));
    EXPECT_THAT(instructionBlock(text, 2, ProgramKind::Older), Optional(ElementsAre("keys", "")));
    EXPECT_EQ(instructionBlock(text, 3), std::nullopt);
    EXPECT_EQ(instructionBlock(text, 4), std::nullopt);
}

TEST(Instruction, IsHandedOverAsTextOrAsReference) {
    const test::ScratchFolder folder;
    const InstructionRequest request{folder / "ABC  ", 1, ProgramKind::Current, "Übung", "Compass  ", "Easy "};
    folder.write("ABC",
                 "**\r\n**\r\nDr\x81"
                 "cken\r\n*\r\n");
    EXPECT_TRUE(WriteExinfo(request, folder / "", page));
    EXPECT_EQ(folder.read("INSTRU"),
              "\r\n \x9A"
              "bung Compass: Easy\r\n" +
                  std::string(80, '\xCD') +
                  "\r\n Dr\x81"
                  "cken\r\n");
    folder.write("ABC", "\xFF\xFE");
    EXPECT_TRUE(WriteExinfo(request, folder / "", page));
    EXPECT_EQ(folder.read("Exinfo"), "01Compass Easy " + std::string(30, ' ') +
                                         "\x9A"
                                         "bung\r\n");
}

TEST(Prb, ReadersByFieldAndByLineFindTheSamePositions) {
    const test::ScratchFolder folder;
    std::vector<std::string> lines{"Practice, run",
                                   "2",
                                   "s\xA1",
                                   "no",
                                   "5",
                                   "\xAD"
                                   "Bien!"};
    for (int number = 7; number <= 73; ++number) lines.push_back('"' + std::to_string(number) + '"');
    lines.push_back("\"32, 107\"");
    folder.write("prb", base::joinLines(lines));
    EXPECT_EQ(prbinput(folder / "prb", page).secondsLeftText, "");
    EXPECT_EQ(errorOf([&] { prbinput(folder / "prb", page, PrbReading::Lines); }), ErrorCode::InputPastEnd);

    folder.write("prb", base::joinLines(lines) + "75\n76\n77\n78\n");
    for (const PrbReading reading : {PrbReading::Fields, PrbReading::Lines}) {
        const PrbTexts texts = prbinput(folder / "PRB", page, reading);
        EXPECT_THAT((std::vector{texts.practiceTitle, texts.praiseText(), texts.timeLead, texts.waitText,
                                 texts.continueCaption, texts.startExerciseCaption}),
                    ElementsAre("Practice, run", "Bien", "11", "30", "73", "78"));
        EXPECT_EQ(texts.yesKey(), U'S');
        EXPECT_TRUE(texts.isContinueKey(107));
        EXPECT_FALSE(texts.isContinueKey(10));
    }
}

TEST(Prb, TheScoreUnitAfterOneIsTheSingularWhereTheFileHasOne) {
    const test::ScratchFolder folder;
    std::vector<std::string> lines(10, "-");
    for (int number = 11; number <= 78; ++number) lines.push_back('"' + std::to_string(number) + '"');
    lines[13] = "\" points\"";
    lines[32] = "\" point\"";
    folder.write("prb", base::joinLines(lines));
    const PrbTexts texts = prbinput(folder / "prb", page);
    EXPECT_THAT((std::vector{texts.scoreUnitFor(1), texts.scoreUnitFor(0), texts.scoreUnitFor(2)}),
                ElementsAre(" point", " points", " points"));

    lines[32] = "\"-\"";
    folder.write("prb", base::joinLines(lines));
    EXPECT_EQ(prbinput(folder / "prb", page).scoreUnitFor(1), " points");
}

TEST(ErrorLog, HasALineFormForEachKindOfProgram) {
    const test::ScratchFolder folder;
    const base::DateTime when{2007, 3, 5, 9, 4, 2};
    const base::Error error(ErrorCode::BadFileName, "ii\\R.DAT");
    for (const std::string& line :
         {mainLogLine(when, "ä", 7), logLine(LogLineForm::DayFirst, when, couldNotCreateMessage(error)),
          logLine(LogLineForm::MonthFirst, when, missingFileMessage("6sage", "form1:load", "VVOR")),
          logLine(LogLineForm::MonthFirstJoined, when, trappedErrorMessage("6sage", "a:b", error, "f"))}) {
        appendLogLine(folder / "", line, page);
    }
    EXPECT_EQ(folder.read("errwin.dat"),
              "05-03-2007,09:04:02,\xE4 ENO0007\r\n"
              "05-03-2007,09:04:02,File ii\\R.DAT could not be created (All or part of the path is invalid.)\n\r\n"
              "03-05-2007,09:04:02,6sage,form1:load,Datei nicht gefunden,VVOR\r\n"
              "03-05-200709:04:026sage,a:b, 52,Bad file name or number,bzw. Datei nicht gefunden,Datei: f\r\n");
}

TEST(ErrorLog, AFileFailureIsToldByItsCauseInEitherLanguage) {
    const test::ScratchFolder folder;
    // The drive takes no name longer than 255 bytes.
    const std::string longest = folder / (std::string(251, 'n') + ".lst");
    const auto writing = [](const std::string& path) {
        try {
            base::writeFile(path, "x");
        } catch (const base::Error& error) {
            return error;
        }
        return base::Error(ErrorCode::Internal, "written");
    };
    const struct {
        base::Error error;
        const char* german;
        const char* english;
    } cases[]{
        {base::Error(ErrorCode::DiskFull, "a", ENOSPC), "Der Datenträger ist voll.", "The drive is full."},
        {base::Error(ErrorCode::PathAccess, "a", EBUSY), "Ein anderes Programm hält die Datei.",
         "Another program holds the file."},
        {base::Error(ErrorCode::PermissionDenied, "a", EACCES),
         "Der Zugriff wurde verweigert: Die Datei oder ihr Ordner ist schreibgeschützt.",
         "Access was denied: the file or its folder is write-protected."},
        {base::Error(ErrorCode::PathNotFound, "a", ENOENT), "Der Ordner ist nicht vorhanden.",
         "The folder does not exist."},
        {base::Error(ErrorCode::PathAccess, "a", EXDEV), "Systemfehler 18: Invalid cross-device link.",
         "System error 18: Invalid cross-device link."},
        {writing(longest + "n"), "Der Name ist zu lang.", "The name is too long."},
    };
    for (const auto& each : cases) {
        EXPECT_EQ(fileFailureCause(each.error, true), each.german) << each.error.what();
        EXPECT_EQ(fileFailureCause(each.error, false), each.english) << each.error.what();
    }
}

}  // namespace
}  // namespace formats
