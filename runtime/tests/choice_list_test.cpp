#include "runtime/parts/choice_list.h"

#include "runtime/run/profile.h"
#include "runtime/tests/toy_exercise.h"

namespace runtime {
namespace {

namespace key = platform::key;
using testing::ElementsAre;

/// Four rows from (100, 100) to (200, 260). The list opens again after every choice.
class ListForm : public ExerciseForm {
public:
    ListForm(Session& session, std::vector<int>& chosen)
        : ExerciseForm(session), list_(*this, [this, &chosen](int row) {
              chosen.push_back(row);
              open();
          }) {
        open();
    }

private:
    void open() {
        list_.open({"bear", " Ant", "Bee", "cat"},
                   {.left = 100, .width = 100, .top = 100, .rowHeight = 40, .frameColour = platform::colours::white});
    }
    ChoiceList list_;
};

class Choosing : public ToyExercise {
protected:
    std::vector<int> chosen;
    test::Player& player = play({.logId = "toy"}, [this](Session& session) { ListForm(session, chosen).run(); });
};

TEST_F(Choosing, ArrowsStopAtTheEndsWhileTabAndInitialsWrap) {
    const auto take = [&](int code, bool shift = false) {
        player.press(code, {.shift = shift});
        player.press(key::enter);
    };
    take(key::up);
    take(key::tab, true);
    take(key::down);
    take(key::tab);
    take('B');
    take('B');
    take('A');
    take('A');
    EXPECT_THAT(player.takeSounds(), testing::IsEmpty());
    take('X');
    EXPECT_THAT(player.takeSounds(), ElementsAre("warn.wav"));
    EXPECT_THAT(chosen, ElementsAre(0, 3, 3, 0, 2, 0, 1, 1, 1));
}

TEST_F(Choosing, AClickMovesTheFrameAndTheNextOneChooses) {
    player.click({150, 259});
    EXPECT_EQ(player.pixel({100, 240}), platform::colours::white);
    EXPECT_NE(player.pixel({100, 120}), platform::colours::white);
    for (const platform::Point edge : {platform::Point{150, 260}, {100, 240}, {200, 240}, {150, 100}})
        player.click(edge);
    EXPECT_THAT(chosen, testing::IsEmpty());
    player.click({150, 220});
    player.doubleClick({150, 150});
    EXPECT_THAT(chosen, ElementsAre(3, 1));
}

/// The same four rows, highlighted rather than framed.
class HighlightForm : public ExerciseForm {
public:
    HighlightForm(Session& session, std::vector<int>& chosen, std::vector<int>& seen)
        : ExerciseForm(session),
          list_(*this,
                [this, &chosen](int row) {
                    chosen.push_back(row);
                    open();
                }),
          seen_(seen) {
        open();
    }

private:
    void open() {
        list_.open({"bear", " Ant", "Bee", "cat"}, {.left = 100,
                                                    .width = 100,
                                                    .top = 100,
                                                    .rowHeight = 40,
                                                    .highlight = ChoiceLayout::Highlight{.font = scale().font(12)}});
    }
    void onKey(platform::KeyEvent& pressed) override { seen_.push_back(pressed.code); }

    ChoiceList list_;
    std::vector<int>& seen_;
};

TEST_F(ToyExercise, AHighlightingListWrapsAndAClickOnlyHighlights) {
    std::vector<int> chosen, seen;
    test::Player& player =
        play({.logId = "toy"}, [&](Session& session) { HighlightForm(session, chosen, seen).run(); });
    const platform::Colour navy{0, 0, 128};
    EXPECT_EQ(player.pixel({102, 102}), navy);
    EXPECT_EQ(player.pixel({102, 142}), platform::colours::white);
    for (const int code : {key::up, key::down, key::down}) {
        player.press(code);
        player.press(key::enter);
    }
    player.click({150, 220});
    player.click({150, 220});
    EXPECT_EQ(player.pixel({102, 222}), navy);
    EXPECT_EQ(player.pixel({102, 102}), platform::colours::white);
    player.doubleClick({150, 150});
    player.press('X');
    player.press(key::f1);
    EXPECT_THAT(player.takeSounds(), testing::IsEmpty()) << "an initial that no row has is no fault";
    EXPECT_THAT(chosen, ElementsAre(3, 0, 1, 1));
    EXPECT_THAT(seen, ElementsAre(key::f1)) << "keys that are no initial reach the form";
}

/// Opens its list on 'O'; notes the keys and presses that reach the form itself.
class HostForm : public ExerciseForm {
public:
    HostForm(Session& session, std::vector<int>& chosen, std::vector<int>& seen)
        : ExerciseForm(session), list_(*this, [&chosen](int row) { chosen.push_back(row); }), seen_(seen) {}

private:
    void onKey(platform::KeyEvent& pressed) override {
        seen_.push_back(pressed.code);
        if (pressed.code == 'O') list_.open({"one", "two"}, {.left = 100, .width = 100, .top = 100, .rowHeight = 40});
    }
    void onMousePress(const platform::MouseEvent&) override { seen_.push_back(-1); }

    ChoiceList list_;
    std::vector<int>& seen_;
};

TEST_F(ToyExercise, AnOpenListTakesTheFormsInputAndAClosedOneLeavesIt) {
    std::vector<int> chosen, seen;
    test::Player& player = play({.logId = "toy"}, [&](Session& session) { HostForm(session, chosen, seen).run(); });
    player.press('T');
    player.click({150, 150});
    player.press('O');
    player.press('T');
    player.click({150, 110});
    player.press(key::enter);
    EXPECT_THAT(chosen, ElementsAre(0));
    player.press('T');
    player.click({150, 150});
    EXPECT_THAT(seen, ElementsAre('T', -1, 'O', 'T', -1));
    // The hot key still cancels while the list is open.
    player.press('O');
    player.press('X', alt);
    EXPECT_TRUE(installation.result().cancel.has_value());
}

/// Draws one arrow in white on black.
class ArrowForm : public ExerciseForm {
public:
    ArrowForm(Session& session, platform::PointF tip, const ArrowStyle& style) : ExerciseForm(session) {
        canvas().fillRect({0, 0, 2000, 2000}, platform::colours::black);
        pfeil(*this, tip, platform::colours::white, style);
        close();
    }
};

TEST_F(ToyExercise, AnArrowPointsEitherWayOutlinedOrFilled) {
    const platform::PointF tip{300, 200};
    struct Case {
        ArrowStyle style;
        /// Design pixels from the tip along the arrow, across the shaft.
        double along;
        double across;
        bool lit;
    };
    const ArrowStyle filledLeft{.points = ArrowStyle::Points::Left, .shaftHalf = 4, .filled = true};
    for (const Case& c : std::initializer_list<Case>{
             // Outlined: the shaft's edges are lit and its middle is not.
             {{}, 20, 3, true},
             {{}, 20, 0, false},
             {{}, 20, 4, false},
             {arrowFromRight, 20, 4, true},
             {arrowFromRight, 20, 3, false},
             // Filled: all the inside is lit, nothing beyond the shaft.
             {filledLeft, 20, 0, true},
             {filledLeft, 5, 3, true},
             {filledLeft, 20, 6, false},
             {filledLeft, -5, 0, false},
         }) {
        SCOPED_TRACE(testing::Message() << c.along << "," << c.across << " filled " << c.style.filled);
        std::optional<platform::Colour> seen;
        play({.logId = "toy"}, [&](Session& session) {
            ArrowForm form(session, tip, c.style);
            const double ahead = c.style.points == ArrowStyle::Points::Left ? 1 : -1;
            const platform::PointF at =
                tip + platform::PointF(ahead * session.scale.scaleX(c.along), session.scale.scaleY(c.across));
            seen = form.canvas().pixel(at);
        });
        ASSERT_TRUE(seen.has_value());
        EXPECT_EQ(*seen == platform::colours::white, c.lit);
    }
}

}  // namespace
}  // namespace runtime
