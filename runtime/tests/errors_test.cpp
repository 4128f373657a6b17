#include "runtime/run/errors.h"

#include <filesystem>
#include <span>

#include "runtime/run/palette.h"
#include "runtime/run/profile.h"
#include "runtime/tests/toy_exercise.h"

namespace runtime {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::StartsWith;

constexpr Profile profile{.logId = "toy"};

class Errors : public ToyExercise {
protected:
    /// Closes the message and returns the log line, after checking that the run ended as a cancel.
    std::string logLineOf(test::Player& player, std::string_view title) {
        EXPECT_THAT(player.messageBox().value_or("none"), StartsWith(std::string(title) + "\n"));
        player.press(platform::key::enter);
        EXPECT_TRUE(player.ended());
        EXPECT_TRUE(installation.result().cancel);
        const std::vector<std::string> log = installation.errorLog();
        return log.empty() ? "" : log.back();
    }

    struct MissingFile {
        std::string file, title, logged;
    };
    /// Takes the files away one after the other, and checks the box and the log line of each run.
    void expectEachMissingFileLogged(const Profile& checking, std::span<const MissingFile> cases) {
        prepare();
        for (const auto& [file, title, logged] : cases) {
            installation.remove(file);
            installation.writeText("ii/R.DAT", "");
            EXPECT_THAT(logLineOf(play(checking, digits()), title), StartsWith(logged)) << file;
        }
    }
};

TEST_F(Errors, EachMissingFileNamesItsPlace) {
    const MissingFile cases[] = {
        {"ii/INSTRU", "fehler", "03-09-2026,10:00:00,toy,form1:paint,Datei nicht gefunden,"},
        {"ll/USA/TOYEX", "fehler", "03-09-2026,10:00:00,toy,form1:load,Datei nicht gefunden,"},
        {"charset", "Fehler", "03-09-202610:00:00toy,module1:ReadCharset, 53,"},
        {"stdvga64", "fehler", "03-09-2026,10:00:00,toy,module1:readpal64,Datei nicht gefunden,"},
        {"ll/USA/prb", "Fehler", "03-09-202610:00:00toy,module1:prbinput, 53,"},
    };
    expectEachMissingFileLogged(profile, cases);
}

TEST_F(Errors, TheFilesOfTheLoadingFormCanBeLeftToTheirReaders) {
    // The exercise file then fails as its reader opens it; the instructions, read later, are still checked.
    constexpr Profile unchecked{.logId = "toy", .errors = {.missingFiles = MissingFiles::NotOpenedAtLoad}};
    const MissingFile cases[] = {
        {"ii/INSTRU", "fehler", "03-09-2026,10:00:00,toy,form1:paint,Datei nicht gefunden,"},
        {"ll/USA/TOYEX", "Fehler", "03-09-202610:00:00toy,form1:load, 53,File not found,Datei: "},
    };
    expectEachMissingFileLogged(unchecked, cases);
}

TEST_F(Errors, ARefusalCanBeItsBoxAlone) {
    test::Player& player = play(profile, [](Session&) { throw boxOnly("Mouse is missing!"); });
    EXPECT_EQ(player.messageBox().value_or("none"), "Velmora\nMouse is missing!");
    EXPECT_EQ(logLineOf(player, "Velmora"), "");
}

TEST_F(Errors, TheInnermostPlaceAndItsFileAreReported) {
    test::Player& player =
        play({.logId = "toy", .errors = {.errorLine = formats::LogLineForm::MonthFirst}}, [](Session& session) {
            const Place outer(session, "outer");
            { const Place finished(session, "finished"); }
            const Place inner(session, "inner", "ITEMS");
            require(false, "too few items");
        });
    EXPECT_EQ(logLineOf(player, "Fehler"), "03-09-2026,10:00:00,toy,inner, 5,too few items,Datei: ITEMS");
}

// The texts and paths of a forms-based program come in the OEM code page, and so its log lines are written.
TEST_F(Errors, TheLogIsInTheOemCodePageOfTheLanguage) {
    test::Player& player = play(profile, [](Session& session) {
        const Place place(session, "form1:load", "Übung");
        require(false, "grün");
    });
    logLineOf(player, "Fehler");
    EXPECT_EQ(installation.readBytes("ii/errwin.dat"),
              "03-09-202610:00:00toy,form1:load, 5,gr\x81n,Datei: \x9a"
              "bung\r\n");
}

TEST_F(Errors, AnAlternativeBeyondTheFileNamesTheFile) {
    prepare(2);
    argument.replace(7, 2, " 4");
    EXPECT_THAT(logLineOf(play(profile, digits()), "Fehler"),
                testing::AllOf(HasSubstr("toy,form1:load, 62,"), EndsWith("TOYEX")));
}

TEST_F(Errors, AWrongColourLineHasItsOwnMessage) {
    logLineOf(play(profile, [](Session& session) { GetEdateiColors(session, "1,2,3"); }), "Velmora");
    EXPECT_THAT(installation.errorLog(),
                ElementsAre("03-09-202610:00:00toy", "form1:GetEdateiColors", "Farbzeile in edatei falsch", "1,2,3,"));
}

TEST_F(Errors, AColourLineCanFillASecondPalette) {
    Palette second({.slots = 17, .reading = ColourReading::Lenient});
    std::optional<platform::Colour> ownSlot;
    play(profile, [&](Session& session) {
        GetEdateiColors(session, "@RGB3,10,20,30,16,1,2,3", second);
        ownSlot = session.palette[3];
        GetEdateiColors(session, "3,10,20,30", second);
    });
    EXPECT_EQ(second[3], platform::Colour(10, 20, 30));
    EXPECT_EQ(second[16], platform::Colour(1, 2, 3));
    EXPECT_EQ(second[4], platform::colours::black);
    EXPECT_EQ(ownSlot, platform::colours::black);
    EXPECT_THAT(installation.errorLog(), ElementsAre("03-09-202610:00:00toy", "form1:GetEdateiColors",
                                                     "Farbzeile in edatei falsch", "3,10,20,30,"));
}

TEST_F(Errors, AResultFileThatCannotBeWrittenIsWordedAsEverywhere) {
    test::Player& player = play(profile, [&](Session& session) {
        std::filesystem::create_directory(installation.path("ii/R.DAT"));
        writerdatcancel(session);
    });
    const std::string message = "R.DAT could not be created (The file could not be accessed.)";
    EXPECT_THAT(player.messageBox().value_or("none"),
                testing::AllOf(StartsWith("Fehler\nFile "), EndsWith(message + "\n")));
    player.press(platform::key::enter);
    EXPECT_TRUE(player.waitForEnd());
    EXPECT_THAT(installation.errorLog(),
                ElementsAre(testing::AllOf(StartsWith("03-09-202610:00:00File "), EndsWith(message)), ""));
}

TEST_F(Errors, AnErrorAfterTheResultDoesNotLoseIt) {
    test::Player& player = play(profile, [](Session& session) {
        session.phase.taskNo = 1;
        writeRdatOk(session);
        session.palette[17];
    });
    EXPECT_THAT(logLineOf(player, "Fehler"), HasSubstr(", 9,"));
    EXPECT_TRUE(installation.result().general);
}

TEST_F(Errors, AnExchangeFolderThatTakesNothingStillGivesTheFirstMessage) {
    prepare();
    installation.remove("ll/USA/TOYEX");
    std::filesystem::remove_all(installation.path("ii"));
    test::Player& player = play(profile, digits());
    EXPECT_THAT(player.messageBox().value_or(""), HasSubstr("TOYEX"));
    player.press(platform::key::enter);
    EXPECT_TRUE(player.ended());
}

}  // namespace
}  // namespace runtime
