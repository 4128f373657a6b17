#include <gmock/gmock.h>

#include <cmath>
#include <regex>

#include "base/text.h"
#include "testing/exercise_test.h"

namespace coins {
namespace {

namespace key = platform::key;
using formats::Feedback;
using testing::ElementsAre;

/// The texts of the shipped file, in English, and the palette line that alternatives with palette 0 take.
constexpr std::string_view texts = R"x(**
"-","The price is:","Paid with:","Is the change right?","Too little <L>","Right <R>","Too much <M>","-","Price: /"
"Is the money enough?","No, they are worth only /.","Yes, they are worth /.","Can you pay it exactly?"
"Click the highest.","Click the lowest.","Total in /:","Lay down / on the counter.","Fewest: look for the best way."
"Use few pieces.","Right amount,","and the fewest pieces!","but too many pieces.","The price is:","The customer pays:"
"Too many pieces: / (\ in the first half).","Lay every piece,","the highest on the left.","the lowest on the left."
"This is the right order:","-","Start again (F1)","Too little by /.","Too much by /."
"16,40,41,42,43,31,26,36,28,38,23,63,0,44,0,0"
**
The instruction.
*
)x";

/// Four kinds worth 1, 2, 5 and 10 T, each a solid disc in a colour of its own, smaller than its radius of 20 so that
/// pieces side by side do not touch. The header makes the colours: slots 1 to 4 the kinds, 13 the help's arrow.
constexpr std::string_view moneyFile =
    R"x(4  /p5,40,61,1,1,41,1,61,1,42,1,1,61,43,61,1,61,44,1,61,61,16,40,41,42,43,31,26,36,28,38,23,63,0,44,0,0
Q15,1,1,
*one
Q15,2,2,
*two
Q15,3,3,
*five
Q15,4,4,
*ten
**
100,20,200,20,500,20,1000,20
"T",0,100,2
5
3,2,1,1,0
3,2,1,0,0
)x";

constexpr std::array<platform::Colour, 4> kindColours{platform::Colour{244, 4, 4}, platform::Colour{4, 244, 4},
                                                      platform::Colour{4, 4, 244}, platform::Colour{244, 4, 244}};
constexpr platform::Colour arrowColour{4, 244, 244};
constexpr std::array<long, 4> kindValues{100, 200, 500, 1000};
constexpr int dividerY = 180;

/// A piece of money as the client sees it on the screen.
struct Seen {
    int kind = 0;
    platform::Point centre;
    bool onCounter() const { return centre.y < dividerY; }
};

class Coins : public test::ExerciseTest {
protected:
    Coins() {
        installation.settings().runModeFlags = {};
        installation.settings().feedbackFlags = {Feedback::SuccessSound, Feedback::WarningSound, Feedback::Praise,
                                                 Feedback::ErrorText, Feedback::Solution};
        installation.writeText("vec/M_T.VEC", moneyFile);
    }

    test::Player& start(std::string_view alternative, int tasks, std::string_view ownTexts = texts) {
        installation.writeText(installation.languageFile("COINT"),
                               std::string(ownTexts) + std::string(alternative) + "\n***\n");
        test::Player& player = launch({.file = "COINT", .tasks = tasks, .exercise = 44});
        if (!player.messageBox() && !player.ended()) player.press(key::space);
        return player;
    }

    /// Every piece on the screen, found by its colour, in reading order.
    std::vector<Seen> pieces() const {
        const platform::Canvas screen = player_->screen();
        const int width = screen.width();
        const int height = screen.height();
        std::vector<bool> seen(static_cast<size_t>(width * height));
        std::vector<Seen> found;
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                if (seen[static_cast<size_t>(y * width + x)]) continue;
                const platform::Colour colour = *screen.pixel(platform::PointF(x, y));
                const auto kind = std::ranges::find(kindColours, colour);
                if (kind == kindColours.end()) continue;
                // The blob of this colour around the pixel, and its middle.
                std::vector<platform::Point> open{{x, y}};
                seen[static_cast<size_t>(y * width + x)] = true;
                long sumX = 0, sumY = 0, count = 0;
                while (!open.empty()) {
                    const platform::Point p = open.back();
                    open.pop_back();
                    sumX += p.x, sumY += p.y, ++count;
                    for (const platform::Point step : {platform::Point{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
                        const platform::Point next{p.x + step.x, p.y + step.y};
                        if (next.x < 0 || next.y < 0 || next.x >= width || next.y >= height) continue;
                        const auto index = static_cast<size_t>(next.y * width + next.x);
                        if (seen[index] || *screen.pixel(platform::PointF(next.x, next.y)) != colour) continue;
                        seen[index] = true;
                        open.push_back(next);
                    }
                }
                if (count < 100) continue;
                found.push_back({static_cast<int>(kind - kindColours.begin()),
                                 {static_cast<int>(sumX / count), static_cast<int>(sumY / count)}});
            }
        }
        return found;
    }

    std::vector<Seen> offered() const {
        std::vector<Seen> all = pieces();
        std::erase_if(all, [](const Seen& piece) { return piece.onCounter(); });
        return all;
    }

    static long worth(const std::vector<Seen>& pieces) {
        long sum = 0;
        for (const Seen& piece : pieces) sum += kindValues[static_cast<size_t>(piece.kind)];
        return sum;
    }

    /// The amounts such as "12.00" on the screen, from the top down.
    std::vector<long> shownAmounts() const {
        static const std::regex number(R"(([0-9]+)\.([0-9]{2}))");
        std::vector<test::ScreenText> shown = player_->texts();
        std::ranges::stable_sort(shown, {}, [](const test::ScreenText& text) { return text.bounds.y; });
        std::vector<long> amounts;
        for (const test::ScreenText& text : shown) {
            std::smatch match;
            if (std::regex_search(text.text, match, number)) {
                amounts.push_back(std::stol(match[1]) * 100 + std::stol(match[2]));
            }
        }
        return amounts;
    }
    long shownAmount() const {
        const std::vector<long> amounts = shownAmounts();
        if (amounts.empty()) ADD_FAILURE() << "no amount: " << player_->screenText();
        return amounts.empty() ? 0 : amounts.front();
    }

    /// Largest first, as the fewest pieces of this currency pay an amount.
    static std::vector<Seen> greedy(std::vector<Seen> offer, long amount) {
        std::ranges::sort(offer, [](const Seen& a, const Seen& b) { return a.kind > b.kind; });
        std::vector<Seen> taken;
        for (const Seen& piece : offer) {
            const long value = kindValues[static_cast<size_t>(piece.kind)];
            if (value <= amount) {
                taken.push_back(piece);
                amount -= value;
            }
        }
        EXPECT_EQ(amount, 0) << "the offer cannot pay the amount";
        return taken;
    }

    void lay(const std::vector<Seen>& chosen) {
        for (const Seen& piece : chosen) player_->click(piece.centre);
    }
};

TEST_F(Coins, AnAmountLaidWithTheFewestPiecesWithTooManyOrTooLittleIsScoredToTheResult) {
    test::Player& player = start(R"(b100001,5,-1,9,1,20,"M_T.VEC",99)", 4);
    ASSERT_TRUE(player.shows("Use few pieces.")) << player.screenText();

    // The fewest pieces.
    long amount = shownAmount();
    std::vector<Seen> offer = offered();
    ASSERT_EQ(offer.size(), 10u);
    lay(greedy(offer, amount));
    EXPECT_EQ(worth(pieces()) - worth(offered()), amount) << "the pieces lie on the counter";
    player.wait(4);
    player.click("OK");
    EXPECT_TRUE(player.shows("Right amount, and the fewest pieces!")) << player.screenText();
    player.press(key::space);

    // More pieces than needed: any choice of the offer that pays the amount with more than the fewest.
    amount = shownAmount();
    offer = offered();
    const size_t fewest = greedy(offer, amount).size();
    std::vector<Seen> more;
    for (unsigned mask = 0; mask < (1u << offer.size()) && more.empty(); ++mask) {
        std::vector<Seen> chosen;
        for (size_t i = 0; i < offer.size(); ++i) {
            if (mask & (1u << i)) chosen.push_back(offer[i]);
        }
        if (worth(chosen) == amount && chosen.size() > fewest) more = chosen;
    }
    ASSERT_FALSE(more.empty()) << "the offer has no second way";
    lay(more);
    player.wait(6);
    player.click("OK");
    EXPECT_TRUE(player.shows("Right amount, but too many pieces.")) << player.screenText();
    player.press(key::space);

    // One piece short, after laying it and taking it back.
    amount = shownAmount();
    std::vector<Seen> short_ = greedy(offered(), amount);
    const Seen left = short_.back();
    lay(short_);
    const std::vector<Seen> laid = pieces();
    const auto back =
        std::ranges::find_if(laid, [&](const Seen& piece) { return piece.onCounter() && piece.kind == left.kind; });
    ASSERT_NE(back, laid.end());
    player.click(back->centre);
    const long missing = kindValues[static_cast<size_t>(left.kind)];
    player.wait(2);
    player.click("OK");
    EXPECT_TRUE(player.shows(base::format("Too little by %ld.00 T.", missing / 100))) << player.screenText();
    player.press(key::space);

    amount = shownAmount();
    lay(greedy(offered(), amount));
    player.wait(7);
    player.click("OK");
    player.press(key::space);
    ASSERT_TRUE(player.ended());

    // Halves of two tasks: 50 + 20 + 10 - 10 s / 5 and 50 + 20 - 9 s / 5, in whole points.
    const formats::GeneralResultRecord result = general();
    EXPECT_EQ(result.firstHalfScore, 78);
    EXPECT_EQ(result.secondHalfScore, 69);
    EXPECT_EQ(result.score, 147);
    EXPECT_EQ(result.rightCount, 2);
    EXPECT_EQ(result.wrongCount, 2);
    EXPECT_EQ(result.firstHalfWrongCount, 1);
    EXPECT_EQ(result.count1, 9) << "the pieces shown, less one";
    EXPECT_EQ(result.count2, 2000) << "the highest amount";
    EXPECT_EQ(result.count3, 1) << "too many pieces in the first half";
    EXPECT_EQ(result.count4, 0) << "and in the second";
    EXPECT_DOUBLE_EQ(result.real3, missing / 100.0) << "the deviation, in hundreds";
    EXPECT_EQ(result.modeWord, 0b100001);
    EXPECT_EQ(result.resultState.word(), 3631) << "the feedback file's line is shown";
    EXPECT_TRUE(result.stateWord1.has(formats::RunState::Mouse));
    EXPECT_TRUE(result.stateWord2.has(formats::RunState::Mouse));
    EXPECT_THAT(lists().values, ElementsAre(1, 0, 0, 1));
    EXPECT_THAT(lists().times, ElementsAre(4, 6, 2, 7));
    EXPECT_THAT(installation.feedbackLines(), ElementsAre("Too many pieces:  1 ( 1 in the first half)."));
}

TEST_F(Coins, TheChangeIsLaidFromThePurseWithTheFewestPieces) {
    test::Player& player = start(R"(b1000010,5,-1,22,1,9,"M_T.VEC",99)", 2);
    ASSERT_TRUE(player.shows("Fewest: look for the best way."));
    // The purse is 10, 5, 2, 2 and 1, which pays every change; 9 is paid with the next payable note, 10.
    std::vector<long> amounts = shownAmounts();
    ASSERT_EQ(amounts.size(), 2u) << player.screenText();
    EXPECT_EQ(amounts[1], 1000);
    const std::vector<Seen> purse = offered();
    EXPECT_EQ(worth(purse), 2000);
    lay(greedy(purse, amounts[1] - amounts[0]));
    player.click("OK");
    EXPECT_TRUE(player.shows("Right amount, and the fewest pieces!")) << player.screenText();
    EXPECT_FALSE(player.shows("Fewest: look")) << "the feedback takes the hint's place";
    player.press(key::space);

    amounts = shownAmounts();
    EXPECT_EQ(worth(offered()), 2000) << "the same purse in every task";
    // The change and one piece more.
    std::vector<Seen> tooMuch = greedy(offered(), amounts[1] - amounts[0]);
    std::vector<Seen> rest = offered();
    std::erase_if(rest, [&](const Seen& piece) {
        return std::ranges::any_of(tooMuch, [&](const Seen& taken) { return taken.centre == piece.centre; });
    });
    ASSERT_FALSE(rest.empty());
    tooMuch.push_back(rest.front());
    lay(tooMuch);
    player.click("OK");
    const long over = kindValues[static_cast<size_t>(rest.front().kind)];
    EXPECT_TRUE(player.shows(base::format("Too much by %ld.00 T.", over / 100))) << player.screenText();
    player.press(key::space);
    ASSERT_TRUE(player.ended());
    EXPECT_THAT(lists().values, ElementsAre(1, 0));
    EXPECT_EQ(general().count2, 1000);
    EXPECT_DOUBLE_EQ(general().real3, over / 100.0);
    EXPECT_THAT(installation.feedbackLines(), testing::IsEmpty()) << "no answer had too many pieces";
}

TEST_F(Coins, TheHighestPieceIsClickedAndAWrongClickShowsAnArrowUnderTheRightOne) {
    test::Player& player = start(R"(b1000000000,5,-1,22,1,20,"M_T.VEC",99)", 2);
    ASSERT_TRUE(player.shows("Click the highest."));
    std::vector<Seen> offer = offered();
    ASSERT_GE(offer.size(), 2u);
    const auto highest = std::ranges::max_element(offer, {}, &Seen::kind);
    player.wait(3);
    player.click(highest->centre);
    EXPECT_TRUE(player.shows("Right!")) << player.screenText();
    EXPECT_EQ(player.pixel({highest->centre.x + 3, highest->centre.y + 8}), platform::colours::white)
        << "the white pointer where the click was";
    player.click(offer.front().centre.x == highest->centre.x ? offer.back().centre : offer.front().centre);
    player.press(key::space);

    offer = offered();
    const auto target = std::ranges::max_element(offer, {}, &Seen::kind);
    const auto wrong = std::ranges::min_element(offer, {}, &Seen::kind);
    player.wait(2);
    player.click(wrong->centre);
    EXPECT_EQ(player.pixel({target->centre.x, target->centre.y + 20 + 20 + 15}), arrowColour)
        << "the arrow below the highest piece";
    player.press(key::space);
    ASSERT_TRUE(player.ended());
    EXPECT_THAT(lists().values, ElementsAre(1, 0)) << "a second click on a judged task counts for nothing";
    EXPECT_THAT(lists().times, ElementsAre(3, 2));
}

TEST_F(Coins, TheTotalIsTypedWithACommaOrAPoint) {
    test::Player& player = start(R"(b10000,5,-1,3,1,20,"M_T.VEC",99)", 3);
    ASSERT_TRUE(player.shows("Total in T:"));
    long sum = worth(offered());
    EXPECT_EQ(offered().size(), 4u);
    player.type(base::format("%ld,%02ld\n", sum / 100, sum % 100));
    EXPECT_TRUE(player.shows("Right!")) << player.screenText();
    player.press(key::space);

    sum = worth(offered());
    player.type("x" + base::format("%ld.%02ld\n", (sum - 100) / 100, (sum - 100) % 100));
    EXPECT_TRUE(player.shows("Too little by 1.00 T.")) << player.screenText();
    player.press(key::space);

    const long third = worth(offered());
    player.type("\n");
    EXPECT_TRUE(player.shows(base::format("Too little by %ld.%02ld T.", third / 100, third % 100)));
    player.press(key::space);
    ASSERT_TRUE(player.ended());
    EXPECT_THAT(lists().values, ElementsAre(1, 0, 0));
    EXPECT_DOUBLE_EQ(general().real3, (100 + third) / 100.0);
}

TEST_F(Coins, APracticeRunIsFollowedByTheCountedTasksWithFreshTotals) {
    installation.settings().runModeFlags = {formats::RunMode::OfferPractice, formats::RunMode::ShowTaskNumber};
    installation.writeText(installation.languageFile("COINT"),
                           std::string(texts) + R"(b10000,5,-1,3,1,20,"M_T.VEC",99)" + "\n***\n");
    test::Player& player = launch({.file = "COINT", .tasks = 2, .option = 2, .exercise = 44});
    ASSERT_TRUE(player.shows("Would you like to practice first?"));
    player.press('Y');
    ASSERT_TRUE(player.waitFor("P1/2")) << player.screenText();
    player.type("0\n");
    player.press(key::space);
    ASSERT_TRUE(player.shows("P2/2"));
    player.type("0\n");
    player.press(key::space);
    ASSERT_TRUE(player.waitFor("The practice is over.")) << player.screenText();
    player.press(key::space);
    ASSERT_TRUE(player.waitFor("1/2")) << player.screenText();
    const long sum = worth(offered());
    player.type(base::format("%ld.%02ld\n", sum / 100, sum % 100));
    player.press(key::space);
    const long second = worth(offered());
    player.type("\n");
    player.press(key::space);
    ASSERT_TRUE(player.ended());
    EXPECT_THAT(lists().values, ElementsAre(1, 0)) << "the practice's tasks are not kept";
    EXPECT_DOUBLE_EQ(general().real3, second / 100.0) << "nor are their deviations";
    EXPECT_EQ(installation.result().tasks.value().tasksDone, 2);
    EXPECT_TRUE(general().stateWord2.has(formats::RunState::Practice));
}

TEST_F(Coins, ARunOfOneTaskIsAllSecondHalfAndItsLevelDigitEndsTheLine) {
    installation.settings().runModeFlags = {formats::RunMode::Adaptive};
    test::Player& player = start(R"(b10000,5,-1,3,1,20,"M_T.VEC",99)", 1);
    ASSERT_TRUE(player.shows("Total in T:")) << player.screenText();
    player.wait(7);
    player.type("0\n");
    player.press(key::space);
    ASSERT_TRUE(player.waitForEnd());

    // Wrong after 7 seconds, at 5 seconds a point: 100 - 1 in all, 50 - 1 for the only half there is.
    const formats::GeneralResultRecord& result = general();
    EXPECT_EQ(result.score, 99);
    EXPECT_EQ(result.firstHalfScore, -999);
    EXPECT_EQ(result.secondHalfScore, 49);
    EXPECT_EQ(result.firstHalfTime, -99999);
    EXPECT_DOUBLE_EQ(result.secondHalfTime, 7);
    // Level 3 with the history "11": a wrong answer keeps it, and its digit ends the line without a comma.
    EXPECT_EQ(result.level, 3);
    EXPECT_EQ(result.listFlags.word(), 19);
    EXPECT_THAT(installation.readBytes("ii/R.DAT"), testing::EndsWith("\"e\",1\r\n 0, 7,3\r\n"));
}

TEST_F(Coins, SortingCountsOnlyWhenEveryPieceLiesInOrder) {
    test::Player& player = start(R"(b100000001,5,-1,22,1,20,"M_T.VEC",99)", 2);
    ASSERT_TRUE(player.shows("the lowest on the left."));
    std::vector<Seen> offer = offered();
    ASSERT_EQ(offer.size(), 4u);
    // A wrong start, taken back with F1, then the lowest first.
    lay({offer.begin(), offer.begin() + 2});
    player.press(key::f1);
    EXPECT_EQ(offered().size(), 4u) << "every piece is back in the offer";
    std::ranges::sort(offer, {}, &Seen::kind);
    lay(offer);
    player.click("OK");
    EXPECT_FALSE(player.shows("This is the right order:"));
    player.press(key::space);

    // All but the lowest, in order: the lowest must lie there too.
    offer = offered();
    std::ranges::sort(offer, {}, &Seen::kind);
    lay({offer.begin() + 1, offer.end()});
    player.click("OK");
    EXPECT_TRUE(player.shows("This is the right order:"));
    player.press(key::space);
    ASSERT_TRUE(player.ended());
    EXPECT_THAT(lists().values, ElementsAre(1, 0));
}

TEST_F(Coins, TheChangeAndTheMoneyAreJudgedByKeys) {
    struct Case {
        const char* alternative;
        const char* question;
    };
    for (const Case& each : {Case{R"(b1010,5,-1,8,1,20,"M_T.VEC",99)", "Is the change right?"},
                             Case{R"(b1001,5,-1,8,1,20,"M_T.VEC",99)", "Is the money enough?"},
                             Case{R"(b1000,5,-1,8,1,20,"M_T.VEC",99)", "Can you pay it exactly?"}}) {
        SCOPED_TRACE(each.alternative);
        test::Player& player = start(each.alternative, 6);
        for (int task = 0; task < 6; ++task) {
            ASSERT_TRUE(player.shows(each.question)) << player.screenText();
            const std::vector<Seen> shown = offered();
            const long sum = worth(shown);
            const std::vector<long> amounts = shownAmounts();
            ASSERT_FALSE(amounts.empty()) << player.screenText();
            const long price = amounts.front();
            if (std::string(each.question).starts_with("Is the change")) {
                const long due = amounts.at(1) - price;
                player.press(sum < due ? 'L' : sum == due ? 'R' : 'M');
            } else if (std::string(each.question).starts_with("Is the money")) {
                player.press(sum >= price ? 'Y' : 'N');
            } else {
                // Some of the pieces pay it exactly.
                bool exact = false;
                for (unsigned mask = 0; mask < (1u << shown.size()); ++mask) {
                    long paid = 0;
                    for (size_t i = 0; i < shown.size(); ++i) {
                        if (mask & (1u << i)) paid += kindValues[static_cast<size_t>(shown[i].kind)];
                    }
                    exact = exact || paid == price;
                }
                player.press(exact ? 'Y' : 'N');
            }
            player.press(key::space);
        }
        ASSERT_TRUE(player.ended());
        EXPECT_THAT(lists().values, testing::Each(1));
    }
}

TEST_F(Coins, RunsThatCannotBePlayedEndAtTheStart) {
    // An option word without a task form.
    start(R"(b100,5,-1,8,1,20,"M_T.VEC",99)", 2);
    ASSERT_TRUE(player_->messageBox()) << player_->screenText();
    player_->press(key::enter);
    ASSERT_TRUE(player_->waitForEnd());
    EXPECT_TRUE(installation.result().cancel);

    // A click task without a mouse.
    installation.setMousePresent(false);
    start(R"(b100000000,5,-1,8,1,20,"M_T.VEC",99)", 2);
    EXPECT_THAT(player_->messageBox().value_or(""), testing::HasSubstr("Mouse is missing!"));
    player_->press(key::enter);
    ASSERT_TRUE(player_->waitForEnd());
    EXPECT_TRUE(installation.result().cancel);
    installation.setMousePresent(true);

    // A purse that cannot pay the change, which has to be laid with the fewest pieces: the first task ends the run.
    installation.writeText("vec/M_S.VEC", base::replace(moneyFile, "5\n3,2,1,1,0\n3,2,1,0,0\n", "1\n3\n3\n"));
    start(R"(b1000010,5,-1,22,1,9,"M_S.VEC",99)", 2);
    EXPECT_THAT(player_->messageBox().value_or(""), testing::EndsWith("\nfehlende vorgabemünze"));
    player_->press(key::enter);
    ASSERT_TRUE(player_->waitForEnd());
    EXPECT_EQ(installation.result().cancel.value().tasksDone, 0);

    // The first of the client's coin codes, when there is none.
    installation.writeText("ii/GXX", ",\nEU\nEU\nUSA\n");
    start(R"(b10000,5,-1,3,1,20,"M_X.VEC",99)", 2);
    EXPECT_THAT(player_->messageBox().value_or(""), testing::HasSubstr("Error 111"));
    player_->press(key::enter);
    ASSERT_TRUE(player_->waitForEnd());
    EXPECT_TRUE(installation.result().cancel);
}

}  // namespace
}  // namespace coins
