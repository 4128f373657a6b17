// The shipped alternatives of lamps, groups and dates, played by what the screen shows: every target is answered and
// nothing else, so each run must come to full marks.

#include <gmock/gmock.h>

#include <map>
#include <regex>

#include "base/date_time.h"
#include "base/text.h"
#include "testing/exercise_test.h"

namespace chain {
namespace {

constexpr int exercise = 41;

class ShippedPlay : public test::ExerciseTest {
protected:
    test::Player& start(int alternative) {
        installation.settings().runModeFlags = {};
        launchWith(installation.prepareRun(exercise, alternative));
        return *player_;
    }

    /// Answers the items that `judge` takes for targets, until the run's `tasks` targets are answered and the run has
    /// ended. `shown` reads the item now on the screen, empty for none.
    void playAll(int tasks, const std::function<bool(const std::string&)>& judge,
                 const std::function<std::string()>& shown) {
        std::string last;
        int answered = 0;
        // Once the last target is answered the screen shows what lies under the task form.
        for (int polls = 0; polls < 5000 && answered < tasks; ++polls) {
            player_->wait(0.1);
            const std::string now = shown();
            if (now.empty() || now == last) continue;
            last = now;
            if (judge(now)) {
                player_->press(space);
                ++answered;
            }
        }
        ASSERT_EQ(answered, tasks);
        EXPECT_TRUE(player_->waitForEnd(5));
        expectFullMarks(tasks);
    }

    void expectFullMarks(int tasks) {
        ASSERT_TRUE(player_->ended());
        const formats::GeneralResultRecord result = general();
        EXPECT_EQ(result.rightCount, tasks);
        EXPECT_EQ(result.wrongCount, 0);
        EXPECT_EQ(result.score, 100);
        EXPECT_THAT(installation.errorLog(), testing::IsEmpty());
    }
};

TEST_F(ShippedPlay, LampsAreAnsweredWhereTheirOrderJumps) {
    // Alternative 8 shows its six patterns in this order, top lamp as bit 0.
    const std::vector<int> order{1, 3, 7, 6, 4, 2};
    test::Player& player = start(8);
    player.press(space);
    const platform::Colour unlit{16, 32, 72};
    const auto pattern = [&] {
        int bits = 0;
        for (int lamp = 0; lamp < 3; ++lamp) {
            if (player.pixel({320, 100 + 85 * lamp}) != unlit) bits |= 1 << lamp;
        }
        return bits;
    };
    int previous = -1;
    playAll(
        10,
        [&](const std::string& now) {
            const int index = static_cast<int>(std::ranges::find(order, std::stoi(now)) - order.begin());
            // Before the first pattern all lamps are dark.
            if (index == 6) return false;
            const bool jumped = previous >= 0 && index != (previous + 1) % 6;
            previous = index;
            return jumped;
        },
        [&] { return std::to_string(pattern()); });
}

TEST_F(ShippedPlay, GroupWordsAreAnsweredWhereTheGroupChanges) {
    test::Player& player = start(9);
    // The start form lists the groups in use: a name, then its members.
    std::map<std::string, std::string> groupOf;
    static const std::regex groupLine(R"( ?(\S+) {2,}(.+)\.)");
    for (const test::ScreenText& text : player.texts()) {
        std::smatch parts;
        if (!std::regex_match(text.text, parts, groupLine)) continue;
        for (const std::string& member : base::split(parts[2].str(), ',')) groupOf[base::trim(member)] = parts[1];
    }
    ASSERT_EQ(groupOf.size(), 18u) << player.screenText();
    player.press(space);

    std::string previous;
    playAll(
        12,
        [&](const std::string& word) {
            const std::string group = groupOf.at(word);
            const bool changed = !previous.empty() && group != previous;
            previous = group;
            return changed;
        },
        [&] {
            for (const test::ScreenText& text : player.texts()) {
                if (groupOf.contains(text.text)) return text.text;
            }
            return std::string();
        });
}

TEST_F(ShippedPlay, SkippedDatesAreTheTargetsOfTheInverseAlternative) {
    test::Player& player = start(11);
    player.press(space);
    const base::DateFormat format = base::setDateFormat("MM/DD/YYYY");
    int previous = 0;
    playAll(
        12,
        [&](const std::string& date) {
            const int day = base::dateToJulian(date, format, 2026);
            // The first date follows none, so it cannot break the weekly order.
            const bool skipped = previous != 0 && day - previous != 7;
            previous = day;
            return skipped;
        },
        [&] {
            static const std::regex date(R"(\d\d/\d\d/\d{4})");
            for (const test::ScreenText& text : player.texts()) {
                if (std::regex_match(text.text, date)) return text.text;
            }
            return std::string();
        });
}

}  // namespace
}  // namespace chain
