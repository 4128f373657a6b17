#include <gmock/gmock.h>

#include <cstdlib>
#include <vector>

#include "exercises/6balance/beam.h"

namespace balance {
namespace {

TEST(Beam, TorqueIsTheSumOfWeightTimesSignedDistance) {
    Beam three(3);
    three.hang(3, Kind::Five);
    EXPECT_EQ(three.torque(), 5);

    Beam six(6);
    six.hang(6, Kind::Two);
    six.hang(1, Kind::Five);
    EXPECT_EQ(six.torque(), 6 - 10);
    EXPECT_EQ(six.hung(), 2);
}

TEST(Beam, AHookHoldsFiveBlocksAndThePivotNone) {
    Beam beam(4);
    EXPECT_FALSE(beam.takes(beam.pivot()));
    for (int block = 0; block < mostLevels; ++block) beam.hang(1, Kind::One);
    EXPECT_FALSE(beam.takes(1));
    EXPECT_THROW(beam.hang(1, Kind::One), std::exception);
}

TEST(Beam, TakingOffTheMiddleBlockMovesTheLowerOneUp) {
    Beam beam(3);
    beam.hang(1, Kind::Five);
    beam.hang(1, Kind::Two);
    beam.hang(1, Kind::One);
    EXPECT_EQ(beam.takeOff(1, 2), Kind::Two);
    EXPECT_EQ(beam.stack(1).count, 2);
    EXPECT_EQ(beam.stack(1).levels[1], Kind::One);
    EXPECT_EQ(beam.stack(1).levels[2], Kind::Empty);
}

TEST(Beam, PresetFirstBlocksAndTheUnknownWeightStay) {
    Beam beam(4);
    beam.preset(1, Kind::Two);
    beam.hang(1, Kind::One);
    beam.hangUnknown(4, 12);
    EXPECT_FALSE(beam.removable(1, 1));
    EXPECT_TRUE(beam.removable(1, 2));
    EXPECT_FALSE(beam.removable(4, 1));
    EXPECT_FALSE(beam.takes(4));
    EXPECT_EQ(beam.torque(), -2 * 2 - 2 * 1 + 12);
}

TEST(Beam, BlockEdgesFollowTheCubeRootOfTheWeight) {
    const std::vector<std::pair<int, int>> cases{{1, 10}, {2, 13}, {5, 18}, {20, 28}, {35, 33}};
    for (const auto& [weight, edge] : cases) EXPECT_EQ(edgeThousandths(weight), edge) << weight;
}

TEST(Beam, GreedyStepsTakeTheFirstBestCandidate) {
    // Torque 3 on three hooks: -2, then -1. Torque 13 on six: -10, -4 (both at the far left), then +1 at distance 1.
    EXPECT_EQ(minCount(3, 3), 2);
    EXPECT_EQ(minCount(13, 6), 3);
    EXPECT_EQ(minCount(-5, 3), 1);
}

/// The fewest blocks from the store (five each of 5, 2 and 1, one 20) that level the beam, with the room left on each
/// hook, found by trying every set of blocks of a size; -1 if no set levels it.
int trueMinimum(const Beam& beam) {
    struct Choice {
        int kind;
        int position;
        int moment;
    };
    std::vector<Choice> choices;
    for (int position = 1; position <= beam.positions(); ++position) {
        if (position == beam.pivot() || beam.stack(position).hold == Beam::Hold::Unknown) continue;
        for (int kind = 0; kind < 4; ++kind) {
            choices.push_back({kind, position, beam.distance(position) * weightOf(storeKinds[kind])});
        }
    }
    const int stock[4] = {5, 5, 5, 1};
    for (int size = 1; size <= 16; ++size) {
        int used[4] = {};
        int room[7] = {};
        for (int position = 1; position <= beam.positions(); ++position) {
            room[position] = mostLevels - beam.stack(position).count;
        }
        const auto search = [&](auto& self, size_t from, int left, int rest) -> bool {
            if (left == 0) return rest == 0;
            for (size_t at = from; at < choices.size(); ++at) {
                const Choice& choice = choices[at];
                if (used[choice.kind] == stock[choice.kind] || room[choice.position] == 0) continue;
                ++used[choice.kind];
                --room[choice.position];
                const bool found = self(self, at, left - 1, rest + choice.moment);
                --used[choice.kind];
                ++room[choice.position];
                if (found) return true;
            }
            return false;
        };
        if (search(search, 0, size, beam.torque())) return size;
    }
    return -1;
}

TEST(Beam, TheGreedyCountIsTheTrueMinimumForEveryTaskThatCanBeMade) {
    for (const int positions : {3, 4, 6}) {
        const int hooks = positions - 1;
        int combinations = 1;
        for (int hook = 0; hook < hooks; ++hook) combinations *= 4;
        int tasks = 0;
        for (int code = 0; code < combinations; ++code) {
            Beam beam(positions);
            int rest = code;
            for (int position = 1; position <= positions; ++position) {
                if (position == beam.pivot()) continue;
                if (rest % 4 != 0) beam.preset(position, static_cast<Kind>(rest % 4));
                rest /= 4;
            }
            if (beam.torque() == 0) continue;
            ++tasks;
            EXPECT_EQ(minCount(beam.torque(), positions), trueMinimum(beam)) << positions << " hooks, code " << code;
        }
        EXPECT_GT(tasks, 0);
    }
}

TEST(Beam, TasksAreNeverLevelAndTheUnknownCanAlwaysBeLevelled) {
    base::Random random(7);
    for (int round = 0; round < 300; ++round) {
        for (const int positions : {3, 4, 6}) {
            const Beam balance = makeTask(Mode::Balance, positions, random);
            EXPECT_NE(balance.torque(), 0);
            for (int position = 1; position <= positions; ++position) {
                const Beam::Stack& stack = balance.stack(position);
                EXPECT_LE(stack.count, 1);
                EXPECT_EQ(stack.hold == Beam::Hold::Preset, stack.count == 1);
            }

            const Beam formula = makeTask(Mode::Formula, positions, random);
            EXPECT_GT(formula.torque(), 0);
            const int most = positions == 6 ? mostUnknownOnSixPositions : mostUnknown;
            EXPECT_GE(formula.unknownWeight(), 1);
            EXPECT_LE(formula.unknownWeight(), most);
            for (int position = formula.pivot() + 1; position <= positions; ++position) {
                EXPECT_EQ(formula.stack(position).hold, Beam::Hold::Unknown);
            }
            for (int position = 1; position < formula.pivot(); ++position) EXPECT_EQ(formula.stack(position).count, 0);
        }
    }
}

Beam unknownTask(int positions, int weight) {
    Beam beam(positions);
    for (int position = beam.pivot() + 1; position <= positions; ++position) beam.hangUnknown(position, weight);
    return beam;
}

TEST(Beam, EveryUnknownWeightThatCanBeDrawnCanBeLevelledFromTheLeft) {
    for (const int positions : {3, 4, 6}) {
        const int most = positions == 6 ? mostUnknownOnSixPositions : mostUnknown;
        for (int weight = 1; weight <= most; ++weight) {
            EXPECT_GT(trueMinimum(unknownTask(positions, weight)), 0) << positions << " hooks, weight " << weight;
        }
    }
    // At distances 1, 2 and 3, 16 is a moment of 96; the left arm carries at most 93.
    EXPECT_EQ(trueMinimum(unknownTask(6, 16)), -1);
}

TEST(Beam, FormulasWalkTheHooksFromTheLeft) {
    Beam beam(6);
    beam.hang(1, Kind::Five);
    beam.hang(2, Kind::One);
    beam.hang(4, Kind::Two);
    beam.hang(6, Kind::One);
    const Formulas sides = formulas(beam);
    EXPECT_EQ(sides.left, "5*2+1*1=11");
    EXPECT_EQ(sides.right, "2*1+1*3=5");

    Beam empty(3);
    empty.hang(3, Kind::Twenty);
    EXPECT_EQ(formulas(empty).left, "=0");
    EXPECT_EQ(formulas(empty).right, "20*1=20");
}

TEST(Beam, SecondsRoundUpAfterTheDigitTwoOnly) {
    const std::vector<std::pair<float, float>> cases{{0.125f, 0.13f}, {0.375f, 0.38f}, {0.145f, 0.14f},
                                                     {0.135f, 0.14f}, {1.225f, 1.23f}, {12.345f, 12.35f}};
    for (const auto& [seconds, shown] : cases) EXPECT_FLOAT_EQ(roundSeconds(seconds, 2), shown) << seconds;
    EXPECT_EQ(secondsText(0.125f, 2), " 0.13 ");
    EXPECT_EQ(secondsText(12.345f, 2), " 12.35 ");
    EXPECT_EQ(secondsText(3.f, 2), " 3 ");
}

}  // namespace
}  // namespace balance
