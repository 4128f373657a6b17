#include "platform/controls.h"

#include <gmock/gmock.h>

#include <QWidget>

#include "platform/application.h"
#include "platform/pointer.h"
#include "platform/screen.h"
#include "platform/tests/recording_form.h"
#include "testing/player.h"

namespace platform {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// An idle program, to which each test adds its controls.
class Controls : public testing::Test {
protected:
    Controls() {
        form.show();
        player.wait(0);
        log.clear();
    }

    Log log;
    test::Player player{[] { wait(1000); }};
    RecordingForm form{log, "form"};
};

TEST_F(Controls, AKeyGivesDownCharacterUpAndRepeatsWithoutUps) {
    TextBox box(form, {.bounds = {10, 10, 200, 30}});
    box.onChar = [&](CharEvent&) { log.push_back("box char"); };
    player.keyDown('A');
    player.keyDown('A');
    player.keyUp('A');
    player.press(key::tab);
    player.press(key::left);
    EXPECT_THAT(log, ElementsAre("form down 65", "form char 97", "box char", "form repeat 65", "form char 97",
                                 "box char", "form up 65", "form down 9", "form char 9", "box char", "form up 9",
                                 "form down 37", "form up 37"));
    EXPECT_EQ(box.text(), "aa");
    EXPECT_EQ(box.caret(), 1);
}

TEST_F(Controls, AModifierKeyCountsAsHeldWhileItGoesDown) {
    std::vector<std::string> held;
    form.onKey = [&](KeyEvent& event) {
        held.push_back(std::to_string(event.code) + (event.held.shift ? " shift" : "") +
                       (event.held.ctrl ? " ctrl" : "") + (event.held.alt ? " alt" : ""));
    };
    // As the display gives them: the modifiers held before each key went down.
    for (const int modifier : {key::shift, key::ctrl, key::alt}) player.press(modifier);
    player.press('B');
    EXPECT_THAT(held, ElementsAre("16 shift", "17 ctrl", "18 alt", "66"));
}

TEST_F(Controls, TheKeyThatEndsATaskLeavesNothingInTheNext) {
    TextBox box(form, {.bounds = {10, 10, 200, 30}});
    RecordingForm next(log, "next");
    const std::pair<const char*, std::function<void(KeyEvent&)>> endings[] = {
        {"swallowed", [](KeyEvent& event) { event.swallow(); }},
        {"box emptied", [&](KeyEvent&) { box.setText(""); }},
        {"box shown again", [&](KeyEvent&) { box.hide(), box.show(); }},
        {"events served", [](KeyEvent&) { processEvents(); }},
        {"another form", [&](KeyEvent&) { next.show(); }},
    };
    for (const auto& [name, ending] : endings) {
        form.onKey = ending;
        player.press(key::space);
        EXPECT_EQ(box.text(), "") << name;
    }
    EXPECT_THAT(log, testing::Not(testing::Contains(testing::AnyOf("form char 32", "next char 32", "next up 32"))));
}

TEST_F(Controls, ATextBoxFiltersLimitsAndReportsChanges) {
    TextBox box(form, {.bounds = {10, 10, 200, 30}});
    int changes = 0;
    box.setMaxLength(4);
    box.onChange = [&] { ++changes; };
    box.onChar = [](CharEvent& event) {
        if (event.character == '!') event.swallow();
        if (event.character == ',') event.character = '.';
    };
    player.type("ä!,5ß9");
    EXPECT_EQ(box.text(), "ä.5ß");
    player.press(key::backspace);
    box.setText(box.text());
    box.setText("7");
    player.type("8");
    EXPECT_EQ(box.text(), "78");
    EXPECT_EQ(changes, 7);
}

TEST_F(Controls, AHandlerMayTypeSeveralCharactersForOne) {
    TextBox box(form, {.bounds = {10, 10, 200, 30}});
    box.setMaxLength(5);
    box.onChar = [](CharEvent& event) {
        if (event.character == U'€') event.replaceBy(U"EUR");
        if (event.character == U'ß') event.replaceBy(U"");
    };
    player.type("1€ß2€");
    EXPECT_EQ(box.text(), "1EUR2");
}

TEST_F(Controls, ALongTextIsReportedAsItIsWrapped) {
    const Font font{"Courier New", 15};
    TextBox box(form, {.bounds = {0, 0, textWidth(font, "0123456789") + 10, 200}, .font = font}, Lines::Many);
    player.type("one two three four\nfive");
    EXPECT_THAT(box.visualLines(), ElementsAre("one two ", "three four", "five"));
    EXPECT_EQ(box.text(), "one two three four\nfive");
}

TEST_F(Controls, ButtonsAnswerToTheirKeysButNotToAHeldOne) {
    Button ok(form, {.bounds = {0, 0, 80, 30}, .text = "OK"});
    Button back(form, {.bounds = {100, 0, 80, 30}, .text = "Back"});
    std::string clicks;
    ok.onClick = [&] { clicks += 'o'; };
    back.onClick = [&] { clicks += 'b'; };
    ok.clickedByEnter = back.clickedByEscape = true;

    player.type(" \n\x1b");
    EXPECT_EQ(clicks, "ob");
    player.type("\t\t ");
    player.keyDown(key::enter);
    player.keyDown(key::enter);
    EXPECT_EQ(clicks, "obbb");

    player.click("OK");
    player.mouseDown({10, 10});
    player.mouseUp({300, 300});
    ok.setEnabled(false);
    player.click("OK");
    EXPECT_EQ(clicks, "obbbo");

    // From a text box too, where a held key still reaches the box, Enter and Esc answer once.
    ok.setEnabled(true);
    player.keyUp(key::enter);
    TextBox box(form, {.bounds = {0, 40, 80, 30}});
    box.setFocus();
    clicks.clear();
    for (const int held : {key::enter, key::escape}) {
        player.keyDown(held);
        player.keyDown(held);
        player.keyUp(held);
    }
    EXPECT_EQ(clicks, "ob");
}

TEST_F(Controls, CheckBoxesTickByClickAndSpaceAndTakeTheFocusInTheirOrder) {
    CheckBox yes(form, {.bounds = {0, 0, 80, 30}, .text = "Yes", .font = {.pointSize = 12}});
    CheckBox no(form, {.bounds = {100, 0, 80, 30}, .text = "No", .font = {.pointSize = 12}});
    std::string clicks;
    yes.onClick = [&] { clicks += yes.checked() ? 'Y' : 'y'; };
    no.onClick = [&] { clicks += no.checked() ? 'N' : 'n'; };

    player.click("Yes");
    EXPECT_EQ(form.focus(), &yes);
    player.press(key::space);
    player.press(key::tab);
    EXPECT_EQ(form.focus(), &no);
    player.keyDown(key::space);
    player.keyDown(key::space);  // held: no second tick
    player.keyUp(key::space);
    player.press(key::left);
    EXPECT_EQ(form.focus(), &yes);
    player.press(key::tab, {.shift = true});
    EXPECT_EQ(form.focus(), &no);
    EXPECT_EQ(clicks, "YyN");

    // The tick is drawn, and stays when the box is disabled, where nothing changes it.
    const Rect box{1, 0, 30, 30};
    const auto darkPixels = [&](Rect part) {
        const Canvas picture = player.screen(part);
        int dark = 0;
        for (int y = 0; y < picture.size().height; ++y)
            for (int x = 0; x < picture.size().width; ++x) dark += picture.pixel(PointF(x, y))->r < 100 ? 1 : 0;
        return dark;
    };
    const int unticked = darkPixels(box);
    const int ticked = darkPixels(box.translated({100, 0}));
    EXPECT_GT(ticked, unticked + 10);
    no.setEnabled(false);
    player.click("No");
    EXPECT_TRUE(no.checked());
    EXPECT_EQ(clicks, "YyN");
    player.press(key::tab);
    EXPECT_EQ(form.focus(), &yes);
}

TEST_F(Controls, ADoubleClickIsDownUpDoubleClickUp) {
    player.doubleClick({300, 300});
    EXPECT_THAT(take(log),
                ElementsAre("form mouse down", "form mouse up", "form click", "form double click", "form mouse up"));

    // Its second half must not hit what the first half brought up.
    Label first(form, {.bounds = {0, 0, 50, 50}});
    Label second(form, {.bounds = {0, 0, 50, 50}, .visible = false});
    first.onClick = [&] { second.show(); };
    second.onClick = [&] { log.push_back("second"); };
    player.doubleClick({5, 5});
    EXPECT_THAT(log, IsEmpty());
    player.click({5, 5});
    EXPECT_THAT(log, ElementsAre("second"));
}

TEST_F(Controls, ListsAndScrollBarsReportOnlyTheUsersChanges) {
    ListBox list(form, {.bounds = {10, 10, 200, 200}});
    ScrollBar bar(form, {.bounds = {300, 0, 20, 200}});
    std::vector<int> seen;
    list.onSelect = [&] { seen.push_back(list.selected()); };
    bar.onChange = [&] { seen.push_back(bar.value()); };
    list.setItems({"red", "green", "blue"});
    list.select(0);
    bar.setRange(0, 50);
    bar.setValue(20);

    player.press(key::down);
    player.click("blue");
    player.click({310, 195});
    EXPECT_THAT(seen, ElementsAre(1, 2, 21));
}

TEST_F(Controls, ATabInAListItemLinesUpWhatFollowsIt) {
    ListBox list(form, {.bounds = {10, 10, 300, 100}, .font = {.pointSize = 12}});
    list.setItems({"i\tX", "WWWWWW\tX"});
    list.setTabStop(150);
    player.wait(0);
    // The first ink right of the widest first column, in each row.
    const auto secondColumn = [&](int row) {
        const Rect bounds = list.rowBounds(row);
        for (int x = bounds.x + 10 + textWidth(list.font(), "WWWWWW"); x < bounds.right(); ++x) {
            for (int y = bounds.y; y < bounds.bottom(); ++y) {
                if (player.pixel({x, y}).r < 128) return x;
            }
        }
        return -1;
    };
    const int first = secondColumn(0);
    EXPECT_GE(first, list.rowBounds(0).x + 150);
    EXPECT_LE(first, list.rowBounds(0).x + 160);
    EXPECT_EQ(secondColumn(1), first);
}

TEST_F(Controls, DrawingSurvivesLabelsAndOtherFormsButNotARefresh) {
    form.setBackColour(colours::white);
    form.canvas().fillRect({0, 0, 100, 100}, colours::red);
    Label label(form, {.bounds = {0, 0, 50, 50}, .backColour = colours::blue});
    EXPECT_EQ(player.pixel({10, 10}), colours::blue);
    label.hide();
    RecordingForm cover(log, "cover");
    cover.show();
    EXPECT_EQ(player.pixel({10, 10}), colours::buttonFace);
    cover.close();
    EXPECT_EQ(player.pixel({10, 10}), colours::red);
    form.refresh();
    EXPECT_EQ(player.pixel({10, 10}), colours::white);
    EXPECT_THAT(log, ElementsAre("form paint"));
}

TEST_F(Controls, AConfinedPointerIsNeverReportedOutside) {
    confinePointer(Rect{100, 100, 50, 50});
    player.moveMouse({600, 0});
    EXPECT_EQ(pointerPosition(), (Point{149, 100}));
    confinePointer(std::nullopt);
    player.moveMouse({600, 0});
    EXPECT_EQ(pointerPosition(), (Point{600, 0}));
}

TEST_F(Controls, AHiddenPointerKeepsItsShapeForWhenItIsShownAgain) {
    setPointerShape(PointerShape::CrossHair);
    setPointerVisible(false);
    EXPECT_EQ(Screen::instance().window().cursor().shape(), Qt::BlankCursor);
    setPointerVisible(true);
    EXPECT_EQ(Screen::instance().window().cursor().shape(), Qt::CrossCursor);
    setPointerShape(PointerShape::Arrow);
    EXPECT_EQ(Screen::instance().window().cursor().shape(), Qt::ArrowCursor);
    EXPECT_TRUE(pointerVisible());
}

}  // namespace
}  // namespace platform
