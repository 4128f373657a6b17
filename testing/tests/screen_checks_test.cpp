#include "testing/screen_checks.h"

#include <gmock/gmock.h>

#include <functional>
#include <optional>

#include "platform/controls.h"
#include "platform/form.h"

namespace test {
namespace {

using platform::Rect;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

constexpr platform::Colour paper{250, 245, 225};
constexpr platform::Colour ink{40, 40, 40};
const platform::Font font{.pointSize = 12};

/// An exercise screen with the usual corner and a button, in a 640 x 480 play area.
struct Scene : platform::Form {
    Scene() { setBackColour(paper); }

    platform::Label number{
        *this, {.bounds = {560, 4, 50, 20}, .text = "3/10", .textColour = ink, .align = platform::Alignment::Right}};
    platform::PictureBox cancel{*this, {.bounds = {619, 4, 16, 14}, .backColour = platform::colours::buttonFace}};
    platform::Label button{*this,
                           {.bounds = {270, 420, 100, 33},
                            .text = "Next",
                            .textColour = ink,
                            .backColour = platform::colours::buttonFace,
                            .align = platform::Alignment::Centre,
                            .middle = true,
                            .border = true}};
    std::optional<platform::Label> note;
};

std::vector<std::string> faultsOf(const std::function<void(Scene&)>& change, platform::Size screen = {640, 480},
                                  platform::Size playArea = {640, 480}) {
    Player player(
        [&] {
            Scene scene;
            change(scene);
            scene.showModal();
        },
        {.screen = screen});
    player.wait(0.1);
    ScreenChecks checks(screen, playArea);
    checks.look(player);
    return checks.faults();
}

TEST(ScreenChecks, PassATidyScreen) {
    EXPECT_THAT(
        faultsOf([](Scene& scene) {
            scene.canvas().fillRect({40, 40, 500, 360}, platform::colours::white);
            // Lines on a text grid of 16 units share only the empty top and bottom of their cells.
            scene.canvas().drawText({50, 410}, "First line", font, ink);
            scene.canvas().drawText({50, 426}, "Second line", font, ink);
            // A label's box may reach past the edge, where its line has nothing to show.
            scene.note.emplace(scene, platform::Look{.bounds = {10, 460, 200, 24}, .text = "Note", .textColour = ink});
            // Four units under the task number's letters, and two beside and under the cancel button.
            scene.canvas().frameRect({500, 20, 138, 100}, ink);
        }),
        IsEmpty());
}

// A full-screen exercise shows the cancel button on its own picture, which need not have the form's colour.
TEST(ScreenChecks, LetTheCancelButtonStandOnAPictureOfOneColour) {
    constexpr platform::Colour night{16, 32, 72};
    const auto picture = [](Scene& scene) {
        scene.canvas().fillRect({0, 0, 640, 480}, night);
        scene.number.hide();
    };
    EXPECT_THAT(faultsOf(picture), IsEmpty());
    EXPECT_THAT(faultsOf([&](Scene& scene) {
                    picture(scene);
                    scene.canvas().line({600, 18}, {640, 18}, platform::colours::white);
                }),
                ElementsAre(HasSubstr("cancel button")));
}

TEST(ScreenChecks, FindWhatCrowdsTheCornerOrLeavesThePlayArea) {
    const struct {
        const char* what;
        std::function<void(Scene&)> change;
        const char* fault;
    } cases[] = {
        {"a picture under the cancel button",
         [](Scene& scene) {
             scene.canvas().fillRect({615, 10, 25, 30}, platform::colours::red);
         },
         "cancel button"},
        {"a picture touching it",
         [](Scene& scene) {
             scene.canvas().fillRect({615, 18, 25, 40}, ink);
         },
         "cancel button"},
        {"a line under the task number",
         [](Scene& scene) {
             scene.canvas().line({500, 14}, {600, 14}, platform::colours::blue);
         },
         "task number"},
        {"a line two units under its letters, as if it underlined them",
         [](Scene& scene) {
             scene.canvas().line({500, 17}, {600, 17}, platform::colours::blue);
         },
         "task number"},
        {"a task number in a colour too pale for its ground",
         [](Scene& scene) {
             scene.number.setTextColour({255, 216, 58});
         },
         "hardly stands out"},
        {"a button cut off at the bottom",
         [](Scene& scene) {
             scene.button.moveTo({270, 460});
         },
         "reaches out of the play area"},
        {"a button cut off at the right",
         [](Scene& scene) {
             scene.button.moveTo({580, 300});
         },
         "reaches out of the play area"},
        {"a text printed over another",
         [](Scene& scene) {
             scene.canvas().drawText({50, 200}, "Fourteen", font, ink);
             scene.canvas().drawText({60, 206}, "Fifteen", font, ink);
         },
         "overlaps"},
        {"a text printed over a label",
         [](Scene& scene) {
             scene.canvas().drawText({280, 425}, "Wait", font, ink);
         },
         "overlaps"},
    };
    for (const auto& [what, change, fault] : cases) {
        EXPECT_THAT(faultsOf(change), ElementsAre(HasSubstr(fault))) << what;
    }
}

TEST(ScreenChecks, KeepAWholeUnitOfRoomWhereAUnitIsMoreThanWholePixels) {
    // At 1920 x 1080 a unit is 3 pixels across and 2.25 down: the cancel button's 14 units down take 32 pixels, and a
    // line a unit below them comes 2 pixels below.
    const auto underCancel = [](int gap) {
        return [gap](Scene& scene) {
            scene.number.hide();
            scene.button.hide();
            scene.cancel.setBounds({1857, 9, 48, 32});
            scene.canvas().line({1700, 41 + gap}, {1910, 41 + gap}, ink);
        };
    };
    const platform::Size screen{1920, 1080};
    EXPECT_THAT(faultsOf(underCancel(2), screen, screen), ElementsAre(HasSubstr("cancel button")));
    EXPECT_THAT(faultsOf(underCancel(3), screen, screen), IsEmpty());
}

TEST(ScreenChecks, FindWhatIsDrawnBesideASmallerPlayArea) {
    // The scene's design coordinates, unmapped, land in the top left part of a larger screen.
    const platform::Size screen{1024, 768};
    const auto frame = [](Scene& scene) {
        scene.number.hide();
        scene.cancel.hide();
        scene.button.hide();
        scene.canvas().frameRect({191, 143, 642, 482}, ink);
    };
    EXPECT_THAT(faultsOf(frame, screen), IsEmpty());
    EXPECT_THAT(faultsOf(
                    [&](Scene& scene) {
                        frame(scene);
                        scene.canvas().drawText({20, 20}, "Please wait", font, ink);
                    },
                    screen),
                ElementsAre(HasSubstr("beside the play area")));
}

}  // namespace
}  // namespace test
