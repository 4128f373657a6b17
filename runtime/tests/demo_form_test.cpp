#include "runtime/forms/demo_form.h"

#include "base/number.h"
#include "platform/clock.h"
#include "runtime/tests/toy_exercise.h"

namespace runtime {
namespace {

/// Three pages, each showing its number.
class ThreePages : public DemoForm {
public:
    ThreePages(Session& session, const DemoLayout& layout) : DemoForm(session, layout) {}

private:
    void drawPage() override {
        wipe();
        printAt({300, 200}, "page " + std::to_string(page_ + 1), platform::colours::white);
    }
    void turnPage(int direction) override { page_ = (page_ + direction + 3) % 3; }
    std::string secondsText(double seconds) const override { return base::str(std::round(seconds)) + " s"; }

    int page_ = 0;
};

class Demonstrating : public ToyExercise {
protected:
    test::Player& demonstrate(DemoLayout layout) {
        return play({.logId = "toy"}, [=, this](Session& session) {
            captions = {session.texts.pageForwardCaption, session.texts.pageBackCaption, session.texts.endDemoCaption};
            begun = platform::now();
            ThreePages form(session, layout);
            form.run();
            seconds = form.elapsed();
            timeIsUp = form.timeIsUp();
            ended = platform::now();
        });
    }

    static DemoLayout layout(double limit, std::string closing = "") {
        return {.forward = {.bounds = {80, 440, 120, 30}},
                .back = {.bounds = {260, 440, 120, 30}},
                .end = {.bounds = {440, 440, 120, 30}},
                .seconds = {.bounds = {450, 5, 150, 33}, .align = platform::Alignment::Right},
                .limit = limit,
                .endAtLimit = closing.empty(),
                .closingText = closing};
    }

    std::vector<std::string> captions;
    double seconds = -1;
    double begun = -1;
    double ended = -1;
    bool timeIsUp = false;
};

TEST_F(Demonstrating, PagesWrapBothWaysAndTheFirstLettersPressTheButtons) {
    test::Player& player = demonstrate(layout(0));
    ASSERT_TRUE(player.shows("page 1")) << player.screenText();
    player.click(captions[1]);
    EXPECT_TRUE(player.shows("page 3"));
    player.click(captions[0]);
    player.click(captions[0]);
    EXPECT_TRUE(player.shows("page 2"));
    player.press(captions[1][0]);
    EXPECT_TRUE(player.shows("page 1"));
    player.wait(4.2);
    EXPECT_TRUE(player.shows("4 s")) << player.screenText();
    player.press(captions[2][0]);
    ASSERT_TRUE(player.waitForEnd(0.1));
    EXPECT_FALSE(timeIsUp);
    EXPECT_NEAR(seconds, 4.2, 0.05);
}

TEST_F(Demonstrating, AReachedLimitClosesAtOnce) {
    test::Player& player = demonstrate(layout(3));
    ASSERT_TRUE(player.waitForEnd(3.5));
    EXPECT_TRUE(timeIsUp);
    EXPECT_NEAR(seconds, 3, 0.01);
}

TEST_F(Demonstrating, AClosingTextEndsOnceAfterThePassedLimit) {
    test::Player& player = demonstrate(layout(3, "The demonstration is over."));
    // At the limit it goes on; the first tick past it ends it.
    player.wait(3.5);
    EXPECT_TRUE(player.shows("page 1"));
    ASSERT_TRUE(player.waitFor("The demonstration is over.", 1));
    EXPECT_FALSE(player.shows("page 1"));
    EXPECT_FALSE(player.shows(captions[2]));
    // Neither the ticks nor the end key during the pause end it again.
    player.press(captions[2][0]);
    player.wait(1.5);
    ASSERT_TRUE(player.waitForEnd(1));
    EXPECT_TRUE(timeIsUp);
    EXPECT_NEAR(seconds, 4, 0.01);
    EXPECT_NEAR(ended - begun - seconds, 2, 0.05);
}

}  // namespace
}  // namespace runtime
