#include "exercises/6lore/tests/lore_test.h"
#include "testing/screen_checks.h"

namespace lore {
namespace {

using testing::IsEmpty;

struct Screen {
    platform::Size size;
    platform::Size playArea = size;
};

/// A unit of the design grid is a pixel, or less or more than a whole number of them.
constexpr Screen screens[] = {{{640, 480}}, {{1024, 768}}, {{1920, 1080}}, {{1920, 1080}, {1024, 768}}};

/// Grids of three columns and two rows, on those screens.
class Corner : public LoreTest {
protected:
    test::Player& startOn(Screen screen) {
        installation.settings().generalFlags.set(formats::General::CancelButton);
        installation.settings().runModeFlags.set(formats::RunMode::ShowTaskNumber);
        installation.settings().screenWidth = screen.playArea.width;
        installation.settings().screenHeight = screen.playArea.height;
        test::Player& player = launch({.file = "SMALL", .tasks = 2}, {.screen = screen.size});
        player.press(space);
        return player;
    }

    /// The middle of the top right cell of a grid of three columns and two rows.
    static platform::Point topRight(Screen screen) {
        const auto [width, height] = screen.playArea;
        return {(screen.size.width - width) / 2 + width * 530 / 640, (screen.size.height - height) / 2 + height / 4};
    }
};

TEST_F(Corner, TheFramesOfTheTopRightCellKeepClearOfTheTaskNumberAndTheCancelButton) {
    for (const Screen screen : screens) {
        SCOPED_TRACE(testing::Message() << screen.size.width << " x " << screen.size.height);
        // Marking: the client's own frame, then the verdict's frame inside it.
        writeLesson("b100000100000,12,0,3,0,0,10,2,1,", "", "b1.the odd ones\n");
        test::Player& marking = startOn(screen);
        test::ScreenChecks checks(screen.size, screen.playArea);
        marking.click(topRight(screen));
        checks.look(marking);
        marking.press(enter);
        EXPECT_TRUE(marking.shows("2 missed. "));
        checks.look(marking);
        EXPECT_THAT(checks.faults(), IsEmpty()) << "marking";

        // Clicking pictures: the frame of the click.
        writeLesson("b111,12,0,3,0,0,30,2,12,1T");
        test::Player& clicking = startOn(screen);
        test::ScreenChecks clickChecks(screen.size, screen.playArea);
        clicking.click(topRight(screen));
        EXPECT_TRUE(clicking.shows("+ >>"));
        clickChecks.look(clicking);
        EXPECT_THAT(clickChecks.faults(), IsEmpty()) << "clicking pictures";
    }
}

}  // namespace
}  // namespace lore
