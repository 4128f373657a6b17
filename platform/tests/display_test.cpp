#include "testing/display.h"

#include <gmock/gmock.h>

#include "platform/task_keys.h"

namespace platform {
namespace {

using testing::Each;
using testing::ElementsAre;
using Lines = std::vector<std::string>;

class RealDisplay : public testing::Test {
protected:
    void SetUp() override { display.xdotool({"mousemove", "600", "600"}); }

    void startProbe() {
        probe = display.start({PROBE});
        ASSERT_TRUE(test::eventually([&] { return display.activeProcess() == probe->id() && showsDrawing(); }));
        heard();
    }

    bool showsDrawing() { return display.screen().pixel({50, 150}) == colours::red; }

    /// What the probe has printed up to a marker key that is pressed now.
    Lines heard() {
        display.xdotool({"key", "F9"});
        Lines lines;
        for (std::string line; !(line = probe->readLine()).empty() && line != "up 120";) {
            if (line != "down 120") lines.push_back(line);
        }
        return lines;
    }

    Lines after(std::vector<std::string> actions) {
        display.xdotool(std::move(actions));
        return heard();
    }

    test::Display display;
    std::unique_ptr<test::Child> probe;
};

TEST_F(RealDisplay, KeysComeInOrderAndAHeldKeyHasOneKeyUp) {
    startProbe();
    EXPECT_THAT(after({"key", "a", "Tab", "Left", "KP_Add"}),
                ElementsAre("down 65", "text a", "up 65", "down 9", "up 9", "down 37", "up 37", "down 107", "text +a",
                            "up 107"));

    display.xdotool({"keydown", "Down"});
    EXPECT_EQ(probe->readLine(), "down 40");
    for (int repeat = 0; repeat < 5; ++repeat) EXPECT_EQ(probe->readLine(), "repeat 40");
    Lines rest = after({"keyup", "Down"});
    ASSERT_FALSE(rest.empty());
    EXPECT_EQ(rest.back(), "up 40");
    rest.pop_back();
    EXPECT_THAT(rest, Each("repeat 40"));
}

TEST_F(RealDisplay, ADoubleClickHasOnePressAndAWarpNoMove) {
    startProbe();
    const Lines doubleClick{"move 500", "mouse down", "mouse up", "double click", "mouse up"};
    // On a heavily loaded machine the display server now and then loses the end of the synthetic clicks, which shows
    // as a cut-off list; that is tried again. Events in another order or of another kind fail at once.
    Lines heardClick;
    for (int attempt = 0; attempt < 3; ++attempt) {
        display.xdotool({"mousemove", "600", "600"});
        heard();
        heardClick = after({"mousemove", "500", "500", "click", "--repeat", "2", "--delay", "1", "1"});
        const bool cutOff = heardClick.size() < doubleClick.size() &&
                            std::equal(heardClick.begin(), heardClick.end(), doubleClick.begin());
        if (!cutOff) break;
    }
    EXPECT_EQ(heardClick, doubleClick);
    EXPECT_THAT(after({"key", "F5"}), ElementsAre("down 116", "up 116"));
    EXPECT_TRUE(test::eventually([&] { return display.xdotool({"getmouselocation"}).starts_with("x:300 y:300"); }));
    EXPECT_THAT(heard(), ElementsAre());
}

TEST_F(RealDisplay, ComingBackKeepsTheDrawingAndActivatesNothing) {
    startProbe();
    const std::string window = display.xdotool({"getactivewindow"});
    display.xdotool({"windowminimize", window});
    ASSERT_TRUE(test::eventually([&] { return !showsDrawing(); }));
    display.xdotool({"windowactivate", window});
    ASSERT_TRUE(test::eventually([&] { return display.activeProcess() == probe->id() && showsDrawing(); }));
    EXPECT_THAT(heard(), Each(testing::StartsWith("move")));
}

TEST_F(RealDisplay, TheWindowManagersKeysWorkOnlyWhileNoExerciseHoldsTheKeyboard) {
    DisableTaskKeys(true);
    startProbe();
    DisableTaskKeys(false);
    EXPECT_THAT(after({"key", "alt+F4"}), testing::Contains("down 115"));

    probe->kill();
    startProbe();
    EXPECT_THAT(after({"key", "alt+F4"}), testing::Contains("close request"));
}

}  // namespace
}  // namespace platform
