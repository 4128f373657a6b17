#include <gmock/gmock.h>

#include "base/text.h"
#include "testing/exercise_test.h"

namespace quiz {
namespace {

namespace key = platform::key;
using formats::Feedback;
using formats::RunMode;
using testing::ElementsAre;

class Quiz : public test::ExerciseTest {
protected:
    Quiz() {
        installation.settings().runModeFlags = {};
        installation.settings().feedbackFlags = {Feedback::Praise, Feedback::ErrorText, Feedback::Solution};
    }

    /// Texts 1 to 4: the lead, the lead after an offer, the offer question and the ignored words.
    test::Player& start(std::string_view alternative, int tasks, std::vector<std::string> texts = {"Capital of"}) {
        texts.insert(texts.begin(), "Test");
        texts.push_back("18,8,8,1,2,4,1,0,0,0,0,0,0,0,0,0");
        return startOn({.name = "TQUIZ",
                        .heading = "Test",
                        .texts = texts,
                        .instruction = "Answer the questions.",
                        .alternative = std::string(alternative)},
                       {.tasks = tasks, .exercise = 61, .alternative = 1});
    }
};

TEST_F(Quiz, Smoke) {
    test::Player& player =
        start("b1,0,0,0,0,0,1,\"\",\"\",0,-1,1,0,0,0\n3\nF,France,Paris\nI,Italy,Rome\nS,Spain,Madrid", 2);
    ASSERT_TRUE(player.waitFor("?")) << player.screenText();
    std::cerr << player.screenText() << "\n";
    player.type("paris\n");
    std::cerr << player.screenText() << "\n";
    player.press(space);
    player.type("rome\n");
    player.press(space);
    ASSERT_TRUE(player.ended()) << player.screenText();
    for (const std::string& line : resultLines()) std::cerr << line << "\n";
}

}  // namespace
}  // namespace quiz
