#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/canvas.h"
#include "platform/input.h"

namespace platform {
class Control;
class Form;
}  // namespace platform

namespace test {

/// A piece of text on the screen, printed on a canvas or shown by a control.
struct ScreenText {
    std::string text;
    platform::Rect bounds;  ///< in screen pixels
    platform::Colour colour;
    bool clipped = false;  ///< too large for its control, or partly off the screen
    bool ofControl = false;
};

struct PlayerSetup {
    platform::Size screen{640, 480};
    std::string startTime = "2026-03-09 10:00:00";  ///< the virtual local date and time
    /// On the real display, in real time, at the display's size: for measuring, never in a test. The setup's screen
    /// and start time are then not used.
    bool onDisplay = false;
};

/// A stretch of the program's work between two sleeps, when it runs on the display.
struct Awake {
    double start = 0;    ///< seconds on the monotonic clock
    double seconds = 0;  ///< its own work, without the time spent showing what it has drawn
    /// It slept until the time it had asked for. Otherwise input woke it, or it had not slept at all.
    bool onTime = false;
    /// It drew on a form.
    bool drew = false;
};

/// Runs a real program off-screen on a virtual clock, and plays the client.
///
///     test::Player player(installation.folder(), argumentText);
///     EXPECT_TRUE(player.shows("Click the picture")) << player.screenText();
///     player.wait(2.5);
///     player.click("apple");
///
/// The program runs only inside the player's calls, each until it waits again, and time passes only in the wait...
/// calls. Input given while the program holds (an animation) is served once enough time has passed. An exception that
/// leaves the program is thrown from the call. One player at a time.
class Player {
public:
    /// Starts the program that this test was built with, in `folder`.
    Player(const std::string& folder, const std::string& argumentText, const PlayerSetup& setup = {});
    /// Starts `body` inside platform::runProgram: for testing forms without a whole program.
    explicit Player(std::function<void()> body, const PlayerSetup& setup = {});
    ~Player();

    // Keys: platform::key::enter, 'A', ... A press gives the character that the key would give.
    void press(int key, platform::Modifiers held = {});
    /// Again without keyUp: an auto-repeat.
    void keyDown(int key, platform::Modifiers held = {});
    void keyUp(int key, platform::Modifiers held = {});
    /// Presses a key for each character; "\n" is Enter.
    void type(std::string_view text);

    // The mouse, in screen pixels.
    void click(platform::Point position, platform::MouseButton button = platform::MouseButton::Left);
    /// Clicks the middle of what find(text) gives; throws when there is no such text.
    void click(std::string_view text);
    void doubleClick(platform::Point position);
    void mouseDown(platform::Point position, platform::MouseButton button = platform::MouseButton::Left);
    void mouseUp(platform::Point position, platform::MouseButton button = platform::MouseButton::Left);
    void moveMouse(platform::Point position);
    /// As the window manager's close button would.
    void requestClose();

    // Time. The waits end early when the program ends; those with a limit say whether the awaited thing happened.
    void wait(double seconds);
    bool waitUntil(const std::function<bool()>& done, double limit = 120);
    bool waitFor(std::string_view text, double limit = 120);
    bool waitForEnd(double limit = 120);
    /// Seconds since the start.
    double elapsed() const;

    // What the client sees and hears.
    std::vector<ScreenText> texts() const;
    /// All texts from top to bottom, a line each.
    std::string screenText() const;
    /// Whether some text on the screen contains `text`.
    bool shows(std::string_view text) const;
    /// The topmost text that equals `text` but for outer blanks, or else one that contains it.
    std::optional<ScreenText> find(std::string_view text) const;
    /// The visible controls of the top form, in the form's pixels.
    std::vector<const platform::Control*> controls() const;
    /// The form that takes the input now, if any.
    const platform::Form* topForm() const;
    /// The title and text of the message box now shown, joined by a line feed. Enter closes it.
    std::optional<std::string> messageBox() const;
    /// The screen as a picture, with the controls.
    platform::Canvas screen() const;
    /// A part of the screen as a picture, with the controls.
    platform::Canvas screen(platform::Rect part) const;
    platform::Colour pixel(platform::Point position) const;
    void saveScreenshot(const std::string& file) const;
    /// The file names (in small letters, without folder) of the sounds started since the last call.
    std::vector<std::string> takeSounds();

    bool ended() const;
    int exitCode() const;

    /// On the display: how the program has worked since the last call, a stretch from each wake-up to the next sleep.
    std::vector<Awake> takeAwakes();

private:
    struct Run;
    Player(std::function<int()> program, const std::string& folder, const PlayerSetup& setup);

    std::unique_ptr<Run> run_;
};

}  // namespace test
