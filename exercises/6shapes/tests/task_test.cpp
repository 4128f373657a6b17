#include "exercises/6shapes/task.h"

#include <gmock/gmock.h>

#include <cmath>
#include <map>
#include <set>

namespace shapes {
namespace {

using enum Measure;
using testing::ElementsAre;

constexpr int allTriangles = 0b1111000000;
constexpr int withAltitude = 0b100000000000;
constexpr int halfOfTheTime = 0b010000000000;

std::vector<Task> tasksOf(int typeMask, base::Flags<Option> options = {}) {
    base::Random random(1);
    std::vector<Task> tasks;
    while (tasks.size() < 3000) tasks.push_back(geomaufgabe({.typeMask = typeMask, .options = options}, random));
    return tasks;
}

std::set<int> codesOf(int typeMask) {
    std::set<int> codes;
    for (const Task& task : tasksOf(typeMask)) codes.insert(taskCode(task));
    return codes;
}

/// The given measures, the asked one and the plain ones, and "|" if p and q stand apart: "ab?c h".
std::set<std::string> questionsOf(int typeMask) {
    std::set<std::string> questions;
    for (const Task& task : tasksOf(typeMask)) {
        const auto& triangle = std::get<TriangleTask>(task);
        std::map<Role, std::string> letters;
        for (size_t i = 0; i < triangle.segments.size(); ++i) letters[triangle.segments[i].role] += "abchpq"[i];
        questions.insert(letters[Role::Given1] + letters[Role::Given2] + "?" + letters[Role::Asked] + " " +
                         letters[Role::Plain] + (triangle.pqApart ? "|" : ""));
    }
    return questions;
}

TEST(Tasks, TheMaskChoosesTheTypesAndTheAltitude) {
    EXPECT_THAT(codesOf(0), ElementsAre(0));
    EXPECT_THAT(codesOf(0b1000100010), ElementsAre(1, 5, 9));
    EXPECT_THAT(codesOf(0b1000001 | halfOfTheTime), ElementsAre(0, 6));
    EXPECT_THAT(codesOf(0b1000001 | withAltitude), ElementsAre(0, 16));
    EXPECT_THAT(codesOf(0b1000001 | withAltitude | halfOfTheTime), ElementsAre(0, 6, 16));
}

TEST(Tasks, EachTheoremHasItsQuestions) {
    using Set = std::set<std::string>;
    EXPECT_EQ(questionsOf(1 << 6), (Set{"ab?c ", "ac?b ", "bc?a "}));
    EXPECT_EQ(questionsOf(1 << 7), (Set{"ph?q ab", "pq?h ab", "hq?p ab"}));
    EXPECT_EQ(questionsOf(1 << 8), (Set{"ap?c bh|", "ac?p bh|", "pc?a bh|"}));
    EXPECT_EQ(questionsOf(1 << 9), (Set{"bq?c ah|", "bc?q ah|", "qc?b ah|"}));
    EXPECT_EQ(questionsOf(1 << 6 | withAltitude),
              (Set{"ab?p ch|", "ab?q ch|", "ab?h c", "ac?q bh|", "ac?h b", "bc?h a", "bc?p ah|"}));
    EXPECT_EQ(questionsOf(1 << 7 | withAltitude),
              (Set{"ph?b ac|", "ph?c ab|", "pq?a bh", "pq?b ah", "hq?a bc|", "hq?c ab|"}));
    EXPECT_EQ(questionsOf(1 << 8 | withAltitude), (Set{"ap?b ch|", "ap?q bh", "ac?p bh|", "pc?h ab|", "pc?b ah|"}));
    EXPECT_EQ(questionsOf(1 << 9 | withAltitude), (Set{"bq?a ch|", "bq?p ah", "bc?q ah|", "qc?h ab|", "qc?a bh|"}));
}

TEST(Tasks, TrianglesKeepToTheTheoremsAndAreDrawnToScale) {
    const auto distance = [](runtime::DesignPoint from, runtime::DesignPoint to) {
        return std::hypot(to.x - from.x, to.y - from.y) / 26.3;
    };
    for (const Task& task : tasksOf(allTriangles | withAltitude | halfOfTheTime, {Option::RandomTurn})) {
        const auto& triangle = std::get<TriangleTask>(task);
        const double a = triangle[A].length, b = triangle[B].length, c = triangle[C].length;
        const double h = triangle[H].length, p = triangle[P].length, q = triangle[Q].length;
        for (const double difference :
             {a * a + b * b - c * c, h * h - p * q, a * a - c * p, b * b - c * q,
              distance(triangle.ptB, triangle.ptC) - a, distance(triangle.ptC, triangle.ptA) - b,
              distance(triangle.ptA, triangle.ptB) - c}) {
            ASSERT_NEAR(difference, 0, 1e-9);
        }
        for (const runtime::DesignPoint corner : {triangle.ptA, triangle.ptB, triangle.ptC}) {
            ASSERT_TRUE(corner.x > 5 && corner.x < 450 && corner.y > 5 && corner.y < 360);
            ASSERT_FALSE(corner.x > 240 && corner.x < 390 && corner.y > 320) << "in the question";
            ASSERT_FALSE(corner.x > 405 && corner.y > 35 && corner.y < 95) << "in the sketch";
        }
    }
}

TEST(Tasks, AnUnturnedTriangleStandsOnItsHypotenuse) {
    for (const Task& task : tasksOf(allTriangles)) {
        const auto& triangle = std::get<TriangleTask>(task);
        ASSERT_NEAR(triangle.ptA.y, triangle.ptB.y, 1e-9);
        ASSERT_TRUE(triangle.ptC.y < triangle.ptB.y && triangle.ptB.x < triangle.ptA.x);
    }
}

TEST(Tasks, AnswersAreRoundedToOneDecimal) {
    const std::pair<double, float> cases[] = {{2.25, 2.3f}, {2.35, 2.4f},  {2.45, 2.4f},   {2.15, 2.2f},
                                              {2.05, 2.0f}, {2.349, 2.3f}, {-2.25, -2.3f}, {4.96, 5.0f}};
    for (const auto& [value, rounded] : cases) EXPECT_EQ(fnrund(value), rounded) << value;
}

}  // namespace
}  // namespace shapes
