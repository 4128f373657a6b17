#include <gmock/gmock.h>

#include <algorithm>
#include <set>

#include "base/text.h"
#include "testing/exercise_test.h"

namespace witness {
namespace {

using testing::ElementsAre;

/// A street with nothing but stars, perhaps, in its sky. Every question but the one on the stars has one answer, so
/// only that one can be answered wrongly; the sounds are "nothing", so no sound plays.
class Witness : public test::ExerciseTest {
protected:
    static constexpr platform::Colour starColour{255, 255, 64};

    Witness() {
        installation.settings().feedbackFlags = base::Flags<formats::Feedback>(
            {formats::Feedback::Praise, formats::Feedback::ErrorText, formats::Feedback::Solution,
             formats::Feedback::Score, formats::Feedback::FinalResult});
        installation.settings().runModeSelection = formats::VariantMode::InTurn;
        installation.writeText(installation.languageFile("WTEST"), exerciseFile());
        installation.writeText(installation.languageFile("WSCEN"), sceneFile(3));
        installation.writeText(installation.languageFile("WSAYS"), sayingsFile());
    }

    static std::string exerciseFile() {
        std::string text = "**\n\"Title\"\n\"Saying:\"\n\"Final:\"\n\"So far:\"\n\"Scene\"\n\"Question\"\n";
        text += "\"0,63,7,7,7,7,7,62,55,60,36,59,37,58,63,7\"\n\"@RGB0,255,255,255,1,0,0,0,3,200,0,0,4,0,150,0\"\n**\n";
        for (const std::string_view option : {"b0", "b1"}) {
            text += "Watch the street.\n*\n" + std::string(option) + ",3,5\n0\n8\n1,WSCEN,WSAYS,-1,0\n***\n";
        }
        return text;
    }

    static std::string sceneFile(int scenes, bool sounds = false) {
        std::string text = std::to_string(scenes) + ",19,4\n\"up\",\"down\",\"other\"\n";
        for (int item = 1; item <= 19; ++item) {
            if (item == 14) {
                text += "2\nWere there stars\nyes\nno\n";
            } else if (item == 11 && sounds) {
                text += "5\nWhat did you hear\nnothing\nsiren\nmelody\nsiren, melody\nmelody, siren\n";
            } else {
                text += "1\nItem " + std::to_string(item) + "\nthe one\n";
            }
        }
        for (int item = 31; item <= 35; ++item) text += "3\n\n\n\n\n";
        for (int scene = 0; scene < scenes; ++scene) {
            for (int placement = 1; placement <= 17; ++placement) text += "0 0 ";
            // One item of the scene's own, asked third.
            text += "\n1\n1\nWhich scene is this\nscene " + std::to_string(scene + 1) + "\n";
            text += "11 14 20 1 1 1 1 1 1 1\n";
            for (int line = 49; line <= 75; ++line) text += "t" + std::to_string(line) + "\n";
            text += "\n\n       house\n*\n";
        }
        return text;
    }

    /// Two blocks of tasks.
    static std::string sayingsFile(int tasks = 3) {
        std::string text = std::to_string(2 * tasks + 1) + "\n";
        for (int i = 1; i <= 2 * tasks + 17; ++i) {
            text += std::to_string(i) + "\nAuthor " + std::to_string(i) + "\nA saying\nin two lines\n";
        }
        return text;
    }

    bool starsShown(test::Player& player) const {
        const platform::Canvas screen = player.screen();
        for (int y = 0; y < screen.size().height / 4; ++y) {
            for (int x = 0; x < screen.size().width; ++x) {
                if (screen.pixel(platform::PointF(x, y)) == starColour) return true;
            }
        }
        return false;
    }

    /// Watches the scene, then answers its questions: the first row, but on the stars the row that `rightOnStars`
    /// asks for. Returns whether stars were shown.
    bool playTask(test::Player& player, bool rightOnStars, int questions) {
        // The count-in takes three seconds, and the scene starts on the fourth.
        player.wait(4.5);
        const bool stars = starsShown(player);
        EXPECT_TRUE(player.waitFor("OK", 10)) << player.screenText();
        for (int question = 0; question < questions; ++question) {
            const bool onStars = player.shows("Were there stars?");
            if (onStars && stars != rightOnStars) player.press(platform::key::down);
            player.press(enter);
            player.press(space);
        }
        return stars;
    }
};

TEST_F(Witness, ThreeScenesAreWatchedAndAnsweredToTheResult) {
    test::Player& player = launch({.file = "WTEST", .tasks = 3, .exercise = 52, .alternative = 1});
    ASSERT_TRUE(player.shows("Watch the street.")) << player.screenText();
    player.press(space);
    playTask(player, true, 3);
    playTask(player, false, 3);
    playTask(player, true, 3);
    ASSERT_TRUE(player.waitForEnd(5)) << player.screenText();

    // Eight of nine right; the first half is the first scene, the second half the two others with their six answers.
    const formats::GeneralResultRecord result = general();
    EXPECT_FLOAT_EQ(result.score, 800 / 9.0F);
    EXPECT_FLOAT_EQ(result.firstHalfScore, 100);
    EXPECT_FLOAT_EQ(result.secondHalfScore, 500 / 6.0F);
    EXPECT_EQ(result.rightCount, 8);
    EXPECT_EQ(result.wrongCount, 1);
    EXPECT_EQ(result.firstHalfWrongCount, 0);
    EXPECT_EQ(result.count1, 3);
    // Three questions a scene offer 1, 2 and 1 answers.
    EXPECT_DOUBLE_EQ(result.firstHalfTime, 9 / 12.0);
    EXPECT_DOUBLE_EQ(result.real3, 5);
    EXPECT_EQ(result.taskNo, 4);
    EXPECT_EQ(result.definitionRecord, 5);
    EXPECT_EQ(result.variantLetter, "A");
    EXPECT_EQ(installation.result().tasks.value().tasksDone, 3);
    EXPECT_THAT(lists().values, ElementsAre(100, 67, 100));
    EXPECT_THAT(lists().times, ElementsAre(0.75, 0.75, 0.75));
}

TEST_F(Witness, TheSecondSoundFollowsTheFirstAndIsHeard) {
    installation.writeText(installation.languageFile("WSCEN"), sceneFile(6, true));
    installation.writeText(installation.languageFile("WSAYS"), sayingsFile(6));
    test::Player& player = launch({.file = "WTEST", .tasks = 6, .exercise = 52, .alternative = 1});
    player.press(space);
    std::set<int> heard;
    for (int task = 1; task <= 6; ++task) {
        player.takeSounds();
        player.wait(4.5);
        const bool stars = starsShown(player);
        ASSERT_TRUE(player.waitFor("OK", 10)) << player.screenText();
        std::string sounds;
        for (const std::string& path : player.takeSounds()) {
            sounds += path.find("sirene") != std::string::npos ? "s"
                      : path.find("melo") != std::string::npos ? "m"
                                                               : "?";
        }
        const std::vector<std::string> rows{"", "s", "m", "sm", "ms"};
        const auto row = std::find(rows.begin(), rows.end(), sounds) - rows.begin();
        ASSERT_LT(row, 5) << sounds;
        heard.insert(static_cast<int>(row));
        for (int i = 0; i < row; ++i) player.press(platform::key::down);
        player.press(enter);
        player.press(space);
        if (!stars) player.press(platform::key::down);
        player.press(enter);
        player.press(space);
        player.press(enter);
        player.press(space);
    }
    ASSERT_TRUE(player.waitForEnd(5));
    EXPECT_EQ(general().rightCount, 18);
    EXPECT_EQ(general().wrongCount, 0);
    // A second sound was heard in some scene of this run.
    EXPECT_TRUE(heard.contains(3) || heard.contains(4));
}

TEST_F(Witness, WithoutSoundTheQuestionOnItIsLeftOutAndTheSceneEndsOnTheTickAfterItsTime) {
    test::Player& player = launch({.file = "WTEST", .tasks = 1, .exercise = 52, .alternative = 2});
    player.press(space);
    // The scene starts on the fourth tick and is 5 seconds long: the tick at 9 seconds is not past it, that at 10 is.
    player.wait(9.5);
    EXPECT_FALSE(player.shows("OK"));
    player.wait(1);
    EXPECT_TRUE(player.shows("OK"));
    player.takeSounds();
    for (int question = 0; question < 2; ++question) {
        if (player.shows("Were there stars?")) player.press(platform::key::down);
        player.press(enter);
        player.press(space);
    }
    ASSERT_TRUE(player.waitForEnd(5)) << player.screenText();
    const formats::GeneralResultRecord result = general();
    EXPECT_EQ(result.count1, 2);
    EXPECT_EQ(result.rightCount + result.wrongCount, 2);
    // One task has no first half and is all second half.
    EXPECT_EQ(result.firstHalfScore, formats::notMeasured);
    EXPECT_FLOAT_EQ(result.secondHalfScore, result.rightCount * 50);
    EXPECT_EQ(result.modeWord, 1);
    EXPECT_THAT(lists().values, ElementsAre(result.rightCount * 50));
}

TEST_F(Witness, TheChosenVariantStartsAtItsOwnScenes) {
    installation.settings().runModeSelection = formats::VariantMode::PersonChooses;
    installation.writeText(installation.languageFile("WSCEN"), sceneFile(6));
    test::Player& player = launch({.file = "WTEST", .tasks = 3, .exercise = 52, .alternative = 1});
    // There is no third variant.
    player.press('C');
    player.press('B');
    player.wait(4.5);
    ASSERT_TRUE(player.waitFor("OK", 10)) << player.screenText();
    player.press(enter);
    player.press(space);
    player.press(enter);
    player.press(space);
    EXPECT_TRUE(player.shows("scene 4")) << player.screenText() << player.screenText();
    EXPECT_EQ(static_cast<unsigned char>(installation.readBytes("ii/VAR").at(51 * 20)), 'B');
}

TEST_F(Witness, TheCancelKeyDuringTheSecondSceneAsksNoMoreQuestions) {
    test::Player& player = launch({.file = "WTEST", .tasks = 3, .exercise = 52, .alternative = 1});
    player.press(space);
    playTask(player, true, 3);
    player.wait(6);
    player.press('X', {.alt = true});
    ASSERT_TRUE(player.waitForEnd(5)) << player.screenText();
    const formats::CancelRecord cancel = installation.result().cancel.value();
    EXPECT_EQ(cancel.tasksDone, 1);
    EXPECT_THAT(cancel.lists.values, ElementsAre(100));
    EXPECT_FALSE(installation.result().general.has_value());
}

TEST_F(Witness, FewerScenesThanTasksEndWithAReportEvenWhereTheVariantIsChosen) {
    installation.settings().runModeSelection = formats::VariantMode::PersonChooses;
    installation.writeText(installation.languageFile("WSCEN"), sceneFile(2));
    test::Player& player = launch({.file = "WTEST", .tasks = 3, .exercise = 52, .alternative = 1});
    EXPECT_THAT(player.messageBox().value_or(""),
                testing::AllOf(testing::HasSubstr("fewer scenes"), testing::HasSubstr("WSCEN")));
    player.press(enter);
    EXPECT_TRUE(player.waitForEnd(5)) << player.screenText();
    EXPECT_TRUE(installation.result().cancel.has_value());
}

}  // namespace
}  // namespace witness
