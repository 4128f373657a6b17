#include <gmock/gmock.h>

#include "base/text.h"
#include "ddraw/framework/instruction_window.h"
#include "runtime/run/errors.h"
#include "runtime/run/exercise_file.h"
#include "testing/installation.h"
#include "testing/player.h"

namespace ddraw {
namespace {

using testing::ElementsAre;

class Files : public testing::Test {
protected:
    Files() { installation_.useFullPaths(); }

    /// Runs `check` in a program whose exercise file is `text`.
    void withFile(std::string_view text, int alternative, const std::function<void(runtime::Session&)>& check) {
        installation_.writeText("ll/D/OWN", text);
        test::Player player([&] {
            const runtime::Profile profile = sessionProfile("files", {});
            runtime::Session session(profile, {.exerciseFile = "OWN", .alternativeNumber = alternative},
                                     installation_.settings());
            check(session);
        });
        EXPECT_TRUE(player.ended());
    }

    test::Installation installation_{"D"};
};

TEST_F(Files, TheExerciseFileGivesTextsColourLinesAndTheAlternativesFields) {
    constexpr std::string_view file =
        "head\n**\n\" Größe \"\nfirst\nlast\n**\none\n*\n1,2\n***\n#W two\n#D old\n*\n3,,4\n";
    withFile(file, 2, [](runtime::Session& session) {
        using runtime::Overlong;
        runtime::ExerciseFile plain = ddraw::openExerciseFile(session, {.capacity = 0});
        EXPECT_EQ(plain.texts[0], " Größe ");
        EXPECT_EQ(plain.texts[3], "");
        EXPECT_EQ(plain.texts[-1], "");
        EXPECT_THAT(runtime::parameterLine(plain).all(), ElementsAre("3", "4"));

        const runtime::ExerciseFile fromOne = ddraw::openExerciseFile(
            session, {.capacity = 3, .overlong = Overlong::Refused, .firstIndex = 1, .trimmed = true});
        EXPECT_EQ(fromOne.texts[1], "Größe");
        EXPECT_EQ(fromOne.texts.fromEnd(0), "last");
        EXPECT_EQ(fromOne.texts.fromEnd(-1), "first");
        EXPECT_THROW(ddraw::openExerciseFile(session, {.capacity = 2, .overlong = Overlong::Refused}),
                     runtime::WordedError);

        runtime::ExerciseFile cut = ddraw::openExerciseFile(session, {.capacity = 2, .overlong = Overlong::Cut});
        EXPECT_EQ(cut.texts.fromEnd(0), "first");
        EXPECT_THAT(runtime::parameterLine(cut).all(), ElementsAre("3", "4"));
        EXPECT_EQ(ddraw::openExerciseFile(session, {.capacity = 3, .overlong = Overlong::CutAndCountedFromStart})
                      .texts.fromEnd(1),
                  "first");
    });
}

TEST_F(Files, ABadDigitInAnOptionWordIsReportedAndCountsAsZero) {
    int word = 0;
    test::Player player([&] { word = runtime::fntonumReporting("b102") + runtime::fntonumReporting(" 100x"); });
    EXPECT_EQ(player.messageBox(), "error\nillegal character in binary number");
    player.press(platform::key::enter);
    EXPECT_EQ(word, 104);
}

TEST_F(Files, TheInstructionPageDrawsRulesAndAddsTheProgramsLines) {
    installation_.writeLines("ii/INSTRU", {"   Übung", base::repeat("═", 80), "below"});
    withFile("", 1, [](runtime::Session& session) {
        platform::Canvas page(designArea.size(), platform::colours::white);
        ReadInstru(page, session, {.caption = "", .trimsInstruction = true}, {"extra"});

        const int line = platform::textHeight({.pointSize = 12});
        std::vector<std::pair<std::string, int>> printed;
        for (const auto& text : page.texts()) printed.emplace_back(text.text, text.rect.y);
        EXPECT_THAT(printed, ElementsAre(std::pair(" Übung", 0), std::pair(" below", line + 30),
                                         std::pair(" extra", 2 * line + 30)));
        EXPECT_EQ(page.pixel({639, line + 10}), platform::colours::black);
    });
}

}  // namespace
}  // namespace ddraw
