#pragma once

#include <gmock/gmock.h>

#include <optional>

#include "testing/installation.h"
#include "testing/player.h"

namespace ddraw {

/// For tests that play one of the full-screen exercises.
class PlayTest : public testing::Test {
protected:
    static constexpr int continueKey = platform::key::space;

    explicit PlayTest(const std::string& language = "USA") : installation_(language) {}

    formats::VvorSettings& settings() { return installation_.settings(); }

    test::Player& start(const std::string& arguments, platform::Size screen = {640, 480}) {
        return player_.emplace(installation_.folder(), arguments, test::PlayerSetup{.screen = screen});
    }

    /// Writes an exercise file with one alternative, and returns the arguments that start it.
    std::string prepare(const std::string& texts, const std::string& parameters, int tasks, int practiceTasks = 0) {
        installation_.writeText("ll/USA/OWNEX", "**\n" + texts + "\n**\nWhat to do\n*\n" + parameters + "\n");
        return installation_.prepareRun(test::OwnAlternative{.file = "OWNEX", .tasks = tasks, .option = practiceTasks});
    }

    void cancel() {
        player_->press('X', {.alt = true});
        EXPECT_TRUE(player_->waitForEnd(1));
    }

    void expectNothingClipped() const {
        for (const test::ScreenText& text : player_->texts()) EXPECT_FALSE(text.clipped) << text.text;
    }

    void expectResultFile(const std::vector<std::string>& lines) {
        ASSERT_TRUE(player_->waitForEnd(5)) << player_->screenText();
        EXPECT_EQ(player_->exitCode(), 0);
        EXPECT_EQ(installation_.readLines("ii/R.DAT"), lines);
        EXPECT_THAT(installation_.errorLog(), testing::IsEmpty());
    }

    /// That the run has ended with a result which the main program can read.
    formats::GeneralResultRecord expectResult(int tasksDone) {
        EXPECT_TRUE(player_->waitForEnd(5)) << player_->screenText();
        EXPECT_THAT(installation_.errorLog(), testing::IsEmpty());
        const test::RunResult result = installation_.result();
        EXPECT_EQ(result.tasks.value().tasksDone, tasksDone);
        EXPECT_EQ(result.tasks.value().fault, formats::ListFault::None);
        return result.general.value();
    }

    /// A box with the message, the same in the log, exit code 1 and no result.
    void expectFatal(const std::string& message) {
        EXPECT_THAT(player_->messageBox().value_or("no box"), testing::HasSubstr(message));
        while (player_->messageBox()) player_->press(platform::key::enter);
        ASSERT_TRUE(player_->ended()) << message;
        EXPECT_EQ(player_->exitCode(), 1);
        EXPECT_THAT(installation_.errorLog(), testing::Contains(testing::AllOf(testing::StartsWith("09-03-2026,10:00:"),
                                                                               testing::HasSubstr(message))));
        EXPECT_FALSE(installation_.has("ii/R.DAT"));
        installation_.remove("ii/errwin.dat");
    }

    /// An error told by its box alone: no log line and no record.
    void expectBoxAlone(const std::string& box, int exitCode) {
        EXPECT_THAT(player_->messageBox().value_or("no box"), testing::HasSubstr(box));
        player_->press(platform::key::enter);
        ASSERT_TRUE(player_->ended()) << box;
        EXPECT_EQ(player_->exitCode(), exitCode);
        EXPECT_THAT(installation_.errorLog(), testing::IsEmpty());
        EXPECT_FALSE(installation_.has("ii/R.DAT"));
    }

    /// A display that cannot be set up is told by its two boxes alone.
    void expectDisplayFailure(const std::string& message) {
        EXPECT_THAT(player_->messageBox().value_or("no box"), testing::HasSubstr(message));
        player_->press(platform::key::enter);
        EXPECT_THAT(player_->messageBox().value_or("no box"), testing::HasSubstr("DirectDraw init failed."));
        player_->press(platform::key::enter);
        ASSERT_TRUE(player_->ended()) << message;
        EXPECT_EQ(player_->exitCode(), 0);
        EXPECT_THAT(installation_.errorLog(), testing::IsEmpty());
        EXPECT_FALSE(installation_.has("ii/R.DAT"));
    }

    test::Installation installation_;
    std::optional<test::Player> player_;
};

/// The same for each language of the shipped content.
class ShippedTest : public testing::WithParamInterface<const char*>, public PlayTest {
protected:
    ShippedTest() : PlayTest(GetParam()) { settings().runModeFlags.clear(formats::RunMode::OfferPractice); }

    /// Starts each alternative of `program`, cut down to `tasks`, and hands it to `play` behind the instruction.
    void playEachAlternative(std::string_view program, int tasks, const std::function<void(test::Player&)>& play) {
        const auto alternatives = installation_.alternatives(program);
        EXPECT_GE(alternatives.size(), 4U);
        for (formats::AlternativeRecord alternative : alternatives) {
            SCOPED_TRACE(alternative.name);
            alternative.taskCount = tasks;
            test::Player& player = start(installation_.prepareRun(alternative));
            expectNothingClipped();
            player.press(continueKey);
            play(player);
        }
    }
};

}  // namespace ddraw
