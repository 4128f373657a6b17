#include <gmock/gmock.h>

#include <string>

#include "base/text.h"
#include "platform/controls.h"
#include "platform/font.h"
#include "platform/message_box.h"
#include "platform/message_form.h"
#include "testing/player.h"

namespace platform {
namespace {

using testing::EndsWith;

/// A full path of `length` characters, of folders of ten letters each, that ends in the name of a file.
std::string longPath(std::size_t length) {
    std::string path;
    while (path.size() + 19 < length) path += "/Behandlun";
    return path + std::string(length - 8 - path.size(), 'x') + "/LAB.DAT";
}

std::string withoutBreaks(std::string text) {
    std::erase_if(text, [](char c) { return c == ' ' || c == '\n'; });
    return text;
}

/// What the box shows of a message at a screen size, and whether it all lies within the screen.
struct Shown {
    std::vector<std::string> lines;
    Font font;
    Rect box;
    bool okOnScreen = false;
    bool clipped = false;
    bool linesFit = true;
};

Shown show(const std::string& text, Size screen) {
    test::Player player([&] { messageBox(text, "Fehler"); }, {.screen = screen});
    const auto* form = dynamic_cast<const MessageForm*>(player.topForm());
    if (!form) throw std::logic_error("no message box");
    Shown shown{.lines = form->lines(), .font = form->textFont(), .box = form->bounds()};
    const Rect whole = Rect::at({}, screen);
    for (const Control* control : player.controls()) {
        if (control->text() == "OK")
            shown.okOnScreen = whole.contains(control->bounds().translated(shown.box.topLeft()));
    }
    for (const test::ScreenText& seen : player.texts()) shown.clipped |= seen.clipped;
    for (const std::string& line : shown.lines)
        shown.linesFit &= textWidth(shown.font, line) <= form->textBounds().width;
    shown.linesFit &= static_cast<int>(shown.lines.size()) * textHeight(shown.font) <= form->textBounds().height;
    player.press(key::enter);
    return shown;
}

struct Case {
    const char* name;
    std::string text;
};

// Every message shows all its lines, within its box and the screen, with its OK button, at either size of screen.
TEST(MessageBox, ShowsTheWholeTextAndItsButtonOnTheScreen) {
    const std::string word(250, 'n');
    const std::vector<Case> cases{
        {"ordinary", "Disk full"},
        {"a word of 250 bytes", word},
        {"the word in a sentence", "The name " + word + ".txt is too long.\nChoose another."},
        {"letters of two bytes", base::repeat("\xc3\xa4", 125)},
        {"a path of 4,000 characters", "This file was not found:\n" + longPath(4000) + "\nCheck the folder."},
    };
    for (const Size screen : {Size{1024, 768}, Size{1920, 1080}}) {
        for (const Case& each : cases) {
            SCOPED_TRACE(std::string(each.name) + " at " + std::to_string(screen.width));
            const Shown shown = show(each.text, screen);
            EXPECT_TRUE(Rect::at({}, screen).contains(shown.box));
            EXPECT_TRUE(shown.okOnScreen);
            EXPECT_FALSE(shown.clipped);
            EXPECT_TRUE(shown.linesFit);
            EXPECT_EQ(withoutBreaks(base::join(shown.lines, "")), withoutBreaks(each.text)) << "every letter, in order";
            EXPECT_THAT(each.text, EndsWith(shown.lines.back())) << "the last line is shown";
        }
    }
}

// On a screen of 1024 x 768, 15 pixels make a unit: the box is 18 units wide for its text with a unit and a half on
// either side, and 7 units high besides its lines, in letters of a unit.
TEST(MessageBox, AnOrdinaryMessageKeepsItsLook) {
    const Shown shown = show("Disk full", {1024, 768});
    EXPECT_EQ(shown.font, Font{}.withCharacterHeight(15));
    EXPECT_EQ(shown.box, Rect::at({(1024 - 315) / 2, (768 - shown.box.height) / 2},
                                  {315, 7 * 15 + textHeight(Font{}.withCharacterHeight(15))}));
}

// A text too high for the screen takes wider lines first, then smaller letters down to those of ordinary controls, and
// past that leaves out lines from its middle, keeping its start and the end of the path.
TEST(MessageBox, ATextTooHighForTheScreenGrowsWiderThenSmallerThenLosesItsMiddle) {
    const Font unit = Font{}.withCharacterHeight(15);
    const std::string found = "This file was not found:\n";

    const Shown wider = show(found + longPath(4000), {1024, 768});
    EXPECT_EQ(wider.font, unit);
    EXPECT_GT(wider.box.width, 768 + 45) << "wider than three quarters of the screen";
    EXPECT_THAT(wider.lines.back(), EndsWith("/LAB.DAT"));

    const Shown smaller = show(found + longPath(4000) + longPath(4000), {1024, 768});
    EXPECT_EQ(smaller.box.width, 1024);
    EXPECT_LT(smaller.font.pointSize, unit.pointSize);
    EXPECT_GE(smaller.font.pointSize, Font{}.pointSize);
    EXPECT_THAT(smaller.lines.back(), EndsWith("/LAB.DAT"));
    EXPECT_EQ(withoutBreaks(base::join(smaller.lines, "")), withoutBreaks(found + longPath(4000) + longPath(4000)));

    // So on the smallest screen too, where a path of 4,000 characters is too long even in the smaller letters.
    for (const auto& [text, screen] :
         {std::pair(found + base::repeat(longPath(4000), 5) + "\nCheck the folder.", Size{1024, 768}),
          std::pair(found + longPath(4000) + "\nCheck the folder.", Size{640, 480})}) {
        SCOPED_TRACE(screen.width);
        const Shown shortened = show(text, screen);
        EXPECT_EQ(shortened.font, Font{});
        EXPECT_TRUE(Rect::at({}, screen).contains(shortened.box));
        EXPECT_TRUE(shortened.okOnScreen);
        EXPECT_FALSE(shortened.clipped);
        EXPECT_TRUE(shortened.linesFit);
        ASSERT_GE(shortened.lines.size(), 4u);
        EXPECT_EQ(shortened.lines.front(), "This file was not found:");
        EXPECT_THAT(shortened.lines.end()[-2], EndsWith("/LAB.DAT"));
        EXPECT_EQ(shortened.lines.back(), "Check the folder.");
        EXPECT_THAT(shortened.lines, testing::Contains(std::string(leftOutMark)));
    }
}

}  // namespace
}  // namespace platform
