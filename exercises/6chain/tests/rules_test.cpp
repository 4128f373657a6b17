// The sequences and the counting, without windows.

#include <gmock/gmock.h>

#include <algorithm>
#include <functional>
#include <map>

#include "exercises/6chain/run_count.h"
#include "exercises/6chain/sequence.h"

namespace chain {
namespace {

/// The complaint of a refusal, or empty.
std::string complaint(const std::function<void()>& check) {
    try {
        check();
    } catch (const std::exception& error) {
        return error.what();
    }
    return {};
}

Parameters steps(int itemMax, int step, double probability, base::Flags<Option> options = {}) {
    Parameters parameters;
    parameters.kind = Kind::Texts;
    parameters.itemMax = itemMax;
    parameters.step = step;
    parameters.probability = probability;
    parameters.options = options;
    for (int item = 0; item <= itemMax; ++item) parameters.items.push_back("item" + std::to_string(item));
    return parameters;
}

/// Whether `next` continues the rule after `previous`, as the client is told.
bool continues(const Parameters& parameters, int previous, int next) {
    if (next - previous == parameters.step) return true;
    if (!parameters.has(Option::WrapAround)) return false;
    return (parameters.step == 1 && previous == parameters.itemMax && next == 1) ||
           (parameters.step == -1 && previous == 1 && next == parameters.itemMax);
}

TEST(Steps, TargetsAreExactlyTheItemsThatContinueTheRule) {
    struct Case {
        int itemMax, step;
        bool wrap;
    };
    for (const auto& [itemMax, step, wrap] : {Case{7, 1, true}, Case{12, -1, true}, Case{20, 2, false},
                                              Case{5, 0, false}, Case{3, 1, false}, Case{10, 2, true}}) {
        SCOPED_TRACE(testing::Message() << itemMax << " items, step " << step << (wrap ? ", wrapping" : ""));
        const Parameters parameters =
            steps(itemMax, step, 0.4, wrap ? base::Flags{Option::WrapAround} : base::Flags<Option>{});
        for (int seed = 0; seed < 20; ++seed) {
            base::Random random(seed);
            const Sequence sequence = buildSteps(parameters, random);
            EXPECT_FALSE(sequence.reacts[1]);
            EXPECT_FALSE(sequence.reacts[200]);
            int targets = 0;
            for (int position = 2; position <= 200; ++position) {
                const int previous = sequence.items[position - 1];
                const int item = sequence.items[position];
                ASSERT_GE(item, 1);
                ASSERT_LE(item, itemMax);
                ASSERT_EQ(sequence.reacts[position], continues(parameters, previous, item)) << "at " << position;
                // A distractor never repeats the item before it, nor for a step of 0 lies 99 away.
                if (!sequence.reacts[position] && step != 0 && position < 200) {
                    ASSERT_NE(item, previous);
                }
                targets += sequence.reacts[position];
            }
            // Round the end: item 1, never a target, does not continue item 200.
            EXPECT_FALSE(continues(parameters, sequence.items[200], sequence.items[1]));
            EXPECT_GT(targets, 20);
        }
    }
}

TEST(Steps, CertainRuleMakesEveryInnerItemATargetWhileItStaysInside) {
    base::Random random(3);
    const Parameters parameters = steps(200, 1, 1.0);
    const Sequence sequence = buildSteps(parameters, random);
    // The first item is drawn low enough only by chance; all that continue inside the range are targets.
    for (int position = 2; position < 200; ++position) {
        EXPECT_EQ(sequence.reacts[position], sequence.items[position - 1] < 200) << position;
    }

    base::Random again(3);
    const Parameters wrapping = steps(7, 1, 1.0, {Option::WrapAround});
    const Sequence round = buildSteps(wrapping, again);
    for (int position = 2; position < 200; ++position) EXPECT_TRUE(round.reacts[position]) << position;
}

TEST(Steps, SequencesWithoutTargetsAreRefused) {
    base::Random random(1);
    for (const Parameters& parameters : {steps(7, 1, 0), steps(5, 6, 0.5)}) {
        const Sequence sequence = buildSteps(parameters, random);
        EXPECT_THAT(complaint([&] { checkTargets(parameters, sequence); }), testing::HasSubstr("no target"));
    }
    // Inverse targets are the items that break the rule: a rule that never applies leaves plenty.
    const Parameters inverse = steps(7, 1, 0, {Option::InverseTargets});
    EXPECT_NO_THROW(checkTargets(inverse, buildSteps(inverse, random)));
}

TEST(Material, ParametersThatLeaveNoChoiceAreRefused) {
    EXPECT_NO_THROW(checkMaterial(steps(3, 1, 0.5)));
    EXPECT_ANY_THROW(checkMaterial(steps(2, 1, 0.5)));
    // A step of 0 with two items could not end the sequence with one that differs from both of its neighbours.
    EXPECT_ANY_THROW(checkMaterial(steps(2, 0, 0.5)));
    Parameters beyond = steps(5, 1, 0.5);
    beyond.itemMax = 6;
    EXPECT_THAT(complaint([&] { checkMaterial(beyond); }), testing::HasSubstr("only 5"));

    Parameters groups;
    groups.kind = Kind::Groups;
    groups.groups = {{"fruit", {"apple", "pear", "plum", "fig"}}, {"tools", {"saw", "file", "saw"}}};
    groups.itemMax = 1;
    EXPECT_ANY_THROW(checkMaterial(groups));
    groups.itemMax = 3;
    EXPECT_ANY_THROW(checkMaterial(groups));
    groups.itemMax = 2;
    EXPECT_THAT(complaint([&] { checkMaterial(groups); }), testing::HasSubstr("tools"));
    groups.groups[1].members.push_back("drill");
    EXPECT_NO_THROW(checkMaterial(groups));

    Parameters lamps;
    lamps.kind = Kind::Lamps;
    lamps.itemMax = 2;
    EXPECT_ANY_THROW(checkMaterial(lamps));
    lamps.itemMax = 3;
    EXPECT_NO_THROW(checkMaterial(lamps));
    for (const auto& [probability, inverse, refused] :
         {std::tuple{0.0, false, true}, {1.0, true, true}, {0.0, true, false}, {1.0, false, false}}) {
        lamps.probability = probability;
        lamps.options = inverse ? base::Flags{Option::InverseTargets} : base::Flags<Option>{};
        EXPECT_EQ(complaint([&] { checkTargets(lamps, {}); }).empty(), !refused) << probability << inverse;
    }
}

TEST(Groups, TargetsAreTheChangesOfGroup) {
    Parameters parameters;
    parameters.kind = Kind::Groups;
    parameters.probability = 0.3;
    parameters.itemMax = 3;
    const std::vector<std::string> names{"a", "b", "c", "d", "e"};
    std::map<std::string, int> groupOf;
    for (int group = 0; group < 5; ++group) {
        Group made{names[group], {}};
        for (int member = 0; member < 4 + group; ++member) {
            made.members.push_back(names[group] + std::to_string(member));
            groupOf[made.members.back()] = group;
        }
        parameters.groups.push_back(made);
    }
    for (int seed = 0; seed < 30; ++seed) {
        base::Random random(seed);
        const Sequence sequence = buildGroups(parameters, random);
        ASSERT_EQ(sequence.lastGroup - sequence.firstGroup, 2);
        ASSERT_GE(sequence.firstGroup, 0);
        ASSERT_LE(sequence.lastGroup, 4);
        EXPECT_FALSE(sequence.reacts[1] || sequence.reacts[2]);
        for (int position = 1; position <= 200; ++position) {
            const std::string& word = sequence.texts[position];
            ASSERT_TRUE(groupOf.contains(word)) << word;
            ASSERT_GE(groupOf[word], sequence.firstGroup);
            ASSERT_LE(groupOf[word], sequence.lastGroup);
            if (position > 1) {
                ASSERT_NE(word, sequence.texts[position - 1]);
                EXPECT_EQ(sequence.reacts[position], groupOf[word] != groupOf[sequence.texts[position - 1]])
                    << seed << " at " << position;
            }
        }
        // Item 1 comes after item 200 in the same group, and differs from it.
        EXPECT_EQ(groupOf[sequence.texts[1]], groupOf[sequence.texts[2]]);
        EXPECT_NE(sequence.texts[200], sequence.texts[1]);
    }
}

TEST(Dates, TargetsAreTheRegularSuccessorsAndASkipShiftsTheRest) {
    Parameters parameters;
    parameters.kind = Kind::Dates;
    parameters.step = 7;
    parameters.probability = 0.3;
    parameters.dates = {.format = base::setDateFormat("DD.MM.YYYY", "0"), .startOffset = 10, .randomRange = 0};
    const int today = base::dateToJulian("09.03.2026", parameters.dates.format, 2026);
    base::Random random(4);
    const Sequence sequence = buildDates(parameters, random, today, 2026);
    const auto day = [&](int position) {
        return base::dateToJulian(sequence.texts[position], parameters.dates.format, 2026);
    };
    EXPECT_FALSE(sequence.reacts[1]);
    int skipped = day(1) - today - 10 - 7;
    EXPECT_TRUE(skipped == 0 || skipped == 1 || skipped == 2);
    int skips = 0;
    for (int position = 2; position <= 200; ++position) {
        const int gap = day(position) - day(position - 1);
        EXPECT_EQ(sequence.reacts[position], gap == 7) << position;
        EXPECT_TRUE(gap >= 7 && gap <= 9);
        skips += gap != 7;
    }
    EXPECT_GT(skips, 30);
    // Every target counts, so a certain skip leaves none.
    parameters.probability = 1;
    EXPECT_ANY_THROW(checkTargets(parameters, buildDates(parameters, random, today, 2026)));
}

TEST(Lamps, PatternsFollowTheirOrderUnlessTheyJump) {
    LampWalk lamps(5);
    base::Random random(2);
    lamps.restart(random);
    int jumps = 0;
    for (int item = 0; item < 500; ++item) {
        const int before = lamps.index();
        const bool jumped = lamps.next(0.3, random);
        const int moved = (lamps.index() - before + 5) % 5;
        if (jumped) {
            EXPECT_TRUE(moved >= 2 && moved <= 4) << moved;
            ++jumps;
        } else {
            EXPECT_EQ(moved, 1);
        }
    }
    EXPECT_GT(jumps, 100);
}

TEST(Count, TheLevelRisesAtTheFirstHitAndFallsAtTheNextError) {
    RunCount count(10, {1.6, 2.4}, true);
    EXPECT_EQ(count.level(), 3);
    EXPECT_DOUBLE_EQ(count.rhythm().show, 2 * 1.6 - 2 * 1.6 / 8);
    count.evaluate(true, true);
    EXPECT_EQ(count.level(), 4);
    EXPECT_TRUE(count.levelChanged());
    EXPECT_DOUBLE_EQ(count.rhythm().input, 2 * 2.4 - 3 * 2.4 / 8);
    count.evaluate(true, false);
    EXPECT_EQ(count.level(), 3);
    // A false alarm enters the history, but the level moves only at a target.
    count.evaluate(true, true);
    count.evaluate(false, true);
    EXPECT_EQ(count.level(), 3);
    EXPECT_FALSE(count.levelChanged());
    count.evaluate(true, true);
    EXPECT_EQ(count.level(), 3);
    EXPECT_EQ(count.lastEntry().falseAlarms, 1);
    count.evaluate(true, true);
    EXPECT_EQ(count.level(), 3);
    count.evaluate(true, true);
    EXPECT_EQ(count.level(), 4);
    for (int hit = 0; hit < 20; ++hit) count.evaluate(true, true);
    EXPECT_EQ(count.level(), 9);
    EXPECT_DOUBLE_EQ(count.rhythm().show, 1.6);

    RunCount fixed(10, {1.6, 2.4}, false);
    fixed.evaluate(true, true);
    EXPECT_EQ(fixed.level(), -999);
    EXPECT_FALSE(fixed.lastEntry().level);
    EXPECT_DOUBLE_EQ(fixed.rhythm().show, 1.6);
}

TEST(Count, HalvesAndLinesOfARun) {
    // Items: distractor, target hit, false alarm, target missed, distractor, target hit.
    RunCount count(3, {1, 1}, false);
    for (const auto& [expected, reacted] :
         {std::pair{false, false}, {true, true}, {false, true}, {true, false}, {false, false}, {true, true}}) {
        EXPECT_FALSE(count.over());
        count.evaluate(expected, reacted);
    }
    EXPECT_TRUE(count.over());
    EXPECT_EQ(count.itemsShown(), 6);
    EXPECT_EQ(count.hits(), 2);
    EXPECT_EQ(count.errors(), 2);
    // Half of 3 targets rounds to 2: the first half runs up to the item before the third target, 5 items with a false
    // alarm and a miss.
    EXPECT_EQ(count.halfErrors(), 2);
    EXPECT_DOUBLE_EQ(count.score(), 4 * 100.0 / 6);
    EXPECT_DOUBLE_EQ(count.firstHalfScore(), 3 * 100.0 / 5);
    EXPECT_DOUBLE_EQ(count.secondHalfScore(), 100);
}

TEST(Count, ShortRunsLeaveEmptyPartsUnmeasured) {
    // One target, which comes first: no item belongs to the first half.
    RunCount one(1, {1, 1}, false);
    one.evaluate(true, true);
    EXPECT_TRUE(one.over());
    EXPECT_EQ(one.firstHalfScore(), -999);
    EXPECT_EQ(one.secondHalfScore(), 100);

    RunCount none(0, {1, 1}, false);
    EXPECT_TRUE(none.over());
    EXPECT_EQ(none.score(), -999);
    EXPECT_EQ(none.firstHalfScore(), -999);
    EXPECT_EQ(none.secondHalfScore(), -999);

    EXPECT_EQ(Rhythm::milliseconds(0.0004), 1);
    EXPECT_EQ(Rhythm::milliseconds(0), 1);
    EXPECT_EQ(Rhythm::milliseconds(1.2345), 1234);
}

}  // namespace
}  // namespace chain
