#include "runtime/parts/countdown.h"

#include "platform/clock.h"
#include "runtime/tests/toy_exercise.h"

namespace runtime {
namespace {

using End = CountdownRule::End;
using Shown = CountdownRule::Shown;
using Figures = CountdownRule::Figures;

/// Starts its countdown when it is shown, and notes what the label says every second and when time is up.
class CountdownForm : public ExerciseForm {
public:
    CountdownForm(Session& session, const CountdownRule& rule, double limit, std::vector<std::string>& shown,
                  double& upAt)
        : ExerciseForm(session),
          countdown_(*this, {.bounds = {0, 0, 200, 20}, .text = "left /"}, rule),
          limit_(limit),
          shown_(shown) {
        countdown_.onTimeOut = [this, &upAt] { upAt = platform::now() - start_; };
    }

private:
    void onActivate() override {
        start_ = platform::now();
        countdown_.start(limit_);
        firstSample_.startOnce(750);
    }

    void note() {
        const platform::Label& label = countdown_.label();
        shown_.push_back(label.visible() ? label.text() : "");
    }

    Countdown countdown_;
    double limit_;
    std::vector<std::string>& shown_;
    double start_ = 0;
    // Between the ticks, so that the order of the timers does not matter.
    platform::Timer firstSample_{[this] {
        note();
        sample_.start(1000);
    }};
    platform::Timer sample_{[this] { note(); }};
};

struct Case {
    const char* what;
    CountdownRule rule;
    double limit;
    std::vector<std::string> shown;  ///< at 0.75, 1.75, ... seconds
    double upAt;
};

TEST_F(ToyExercise, ACountdownShowsAndEndsByItsRule) {
    const Case cases[] = {
        {"a third hidden, up a second early",
         {},
         10,
         {"", "", "", "", "left 6", "left 5", "left 4", "left 3", "left 2", ""},
         9},
        {"to the moment of a fractional limit",
         {.hiddenPart = 0, .end = End::AtLimit, .earlyBy = 0},
         2.5,
         {"", "left 1", ""},
         2.5},
        {"from the start, not waiting for the last fraction",
         {.shown = Shown::FromStart, .end = End::LastWholeSecond, .figures = Figures::Rounded, .countsTicks = true},
         2.5,
         {"left  2", "left  2", ""},
         2},
        {"with its fraction",
         {.shown = Shown::FromStart, .end = End::LastWholeSecond, .figures = Figures::Exact},
         1.5,
         {"left 1.5", ""},
         1},
        {"a second late",
         {.shown = Shown::FromFirstTick, .end = End::LastWholeSecond},
         2,
         {"", "left 2", "left 1", ""},
         3},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.what);
        std::vector<std::string> shown;
        double upAt = -1;
        test::Player& player = play({.logId = "toy"}, [&](Session& session) {
            CountdownForm(session, each.rule, each.limit, shown, upAt).run();
        });
        player.wait(each.shown.size());
        EXPECT_THAT(shown, testing::ElementsAreArray(each.shown));
        EXPECT_NEAR(upAt, each.upAt, 1e-6);
    }
}

}  // namespace
}  // namespace runtime

namespace runtime {
namespace {

TEST(LastSeconds, SilentUntil21AreLeftAndAShortLimitCountsItsWholeLength) {
    LastSeconds long_;
    long_.start(25, 0);
    for (int second = 0; second <= 4; ++second) EXPECT_EQ(long_.tick(second), std::nullopt) << second;
    for (int second = 5; second <= 25; ++second) EXPECT_EQ(long_.tick(second), 25 - second) << second;
    EXPECT_TRUE(long_.over());
    LastSeconds short_;
    short_.start(3, 0);
    EXPECT_EQ(short_.tick(0), 3);
    EXPECT_FALSE(short_.over());
    EXPECT_EQ(short_.tick(1), 2);
    EXPECT_EQ(short_.tick(2), 1);
    EXPECT_EQ(short_.tick(3), 0);
    EXPECT_TRUE(short_.over());
}

}  // namespace
}  // namespace runtime
