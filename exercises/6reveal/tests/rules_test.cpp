#include <gmock/gmock.h>

#include "exercises/6reveal/rules.h"
#include "formats/text_file.h"

namespace reveal {
namespace {

using testing::ElementsAre;

TEST(NameMatches, WholeNamesPrefixesAndFixedLengths) {
    const std::vector<std::string> elephant{" Elefant ", "Dickhäuter"};
    struct Case {
        const char* answer;
        double prefix;
        bool fixed;
        bool matches;
    };
    const Case cases[] = {
        {"ELEFANT", 0, false, true}, {"DICKHÄUTER", 0, false, true}, {"ELEF", 0, false, false},
        {"", 0, false, false},       {"ELEFANTT", 4, true, true},    {"ELEFANTT", 4, false, false},
        {"ELEF", 4, false, true},    {"ELE", 4, false, false},       {"DICK", 4, true, true},
        {"ELEFX", 4, false, false},  {"DICKH", 4.5, false, true},    {"DICK", 4.5, false, true},
        {"DIC", 3.5, false, false},  {"DI", 2.5, false, true},
    };
    for (const Case& test : cases) {
        EXPECT_EQ(nameMatches(test.answer, elephant, test.prefix, test.fixed), test.matches)
            << test.answer << " " << test.prefix;
    }
    // A name that is three letters long is matched whole even below the prefix length.
    EXPECT_TRUE(nameMatches("ELE", {"Ele"}, 4, false));
}

TEST(HintLetters, AllButSoManyLettersOrOne) {
    EXPECT_EQ(hintLetters("Giraffe", -2), "Giraf");
    EXPECT_EQ(hintLetters("Giraffe", -1), "Giraff");
    EXPECT_EQ(hintLetters("Giraffe", -0.5), "G");
    EXPECT_EQ(hintLetters("Öl", -5), "Ö");
    EXPECT_EQ(hintLetters("Käse", -1), "Käs");
}

TEST(FitPicture, ShrinksToTheDesignBoxAndCentresOnThePlayArea) {
    const runtime::Scale design({640, 480}, {640, 480});
    EXPECT_EQ(fitPicture(design, {800, 400}, -1, -1), (platform::Rect{110, 87, 420, 210}));
    EXPECT_EQ(fitPicture(design, {320, 300}, -1, -1), (platform::Rect{160, 42, 320, 300}));
    EXPECT_EQ(fitPicture(design, {320, 300}, 8, 20), (platform::Rect{8, 20, 320, 300}));
    // Never enlarged beyond the design scale, which doubles here.
    const runtime::Scale large({1280, 960}, {1280, 960});
    EXPECT_EQ(fitPicture(large, {320, 300}, -1, -1), (platform::Rect{320, 84, 640, 600}));
}

formats::PaletteBitmap fourByOne() {
    std::array<formats::BitmapColour, formats::paletteBitmapColours> colours{};
    for (int i = 0; i < formats::paletteBitmapColours; ++i) {
        const auto value = static_cast<std::uint8_t>(i);
        colours[i] = {value, value, value, 0};
    }
    return formats::makePaletteBitmap(4, 1, colours, {0, 3, 128, 255});
}

std::vector<int> shown(const Reveal& reveal) {
    std::vector<int> indexes;
    const platform::Colour background{10, 20, 30};
    for (int i = 0; i < Reveal::colours; ++i) {
        const formats::BitmapColour& c = reveal.picture().colours[i];
        if (!(c == formats::BitmapColour{background.b, background.g, background.r, 0})) indexes.push_back(i);
    }
    return indexes;
}

TEST(Reveal, StartingColoursAndHelpSteps) {
    const platform::Colour background{10, 20, 30};
    Reveal reveal(fourByOne(), background);
    // Entry 255 starts with the background, whatever the file holds.
    EXPECT_EQ(reveal.picture().colours[255], (formats::BitmapColour{30, 20, 10, 0}));
    reveal.addColoursStart(5);
    EXPECT_THAT(shown(reveal), ElementsAre(0, 51, 102, 153, 204, 255));
    reveal.addColoursStart(2);
    EXPECT_THAT(shown(reveal), ElementsAre(0, 128));
    reveal.addColoursStart(300);
    EXPECT_EQ(shown(reveal).size(), 256u);

    // Three steps: 0, 3, 6, ...; then 1, 3, 5, ...; then everything from 2 up.
    Reveal steps(fourByOne(), background);
    steps.hideAll();
    steps.helpStep(1, 3);
    EXPECT_EQ(shown(steps).size(), 86u);
    EXPECT_EQ(shown(steps)[1], 3);
    steps.helpStep(2, 3);
    EXPECT_EQ(shown(steps)[1], 1);
    steps.helpStep(3, 3);
    EXPECT_EQ(shown(steps).size(), 256u);

    Reveal one(fourByOne(), background);
    one.hideAll();
    one.helpStep(1, 1);
    EXPECT_EQ(shown(one).size(), 256u);
}

TEST(Reveal, FalseColoursKeepEntryZeroAndTheBackground) {
    const platform::Colour background{10, 20, 30};
    Reveal reveal(fourByOne(), background);
    base::Random random(7);
    reveal.falseColoursStart(random);
    const auto& colours = reveal.picture().colours;
    EXPECT_EQ(colours[0], (formats::BitmapColour{0, 0, 0, 0}));
    EXPECT_EQ(colours[255], (formats::BitmapColour{30, 20, 10, 0}));
    for (int i = 1; i < 255; ++i) {
        for (const int part : {colours[i].red, colours[i].green, colours[i].blue}) {
            EXPECT_GE(part, 40);
            EXPECT_LE(part, 240);
        }
    }
    // The help steps give back the true colours and leave the entries already true alone.
    reveal.helpStep(1, 1);
    for (int i = 1; i < 255; ++i) EXPECT_EQ(colours[i].red, i);
    EXPECT_TRUE(reveal.unrevealed().empty());
    // The picture is drawn through the table.
    EXPECT_EQ(platform::Colour::fromPixel(reveal.canvas().pixels()[2]), platform::Colour(128, 128, 128));
    EXPECT_EQ(platform::Colour::fromPixel(reveal.canvas().pixels()[3]), background);
}

Parameters withMode(std::string_view bits) {
    Parameters parameters;
    parameters.mode = base::Flags<Mode>(formats::fntonum(bits));
    return parameters;
}

runtime::Tally tallyOf(const Parameters& parameters, const std::vector<std::pair<ScoredTask, double>>& tasks) {
    runtime::Tally tally(static_cast<int>(tasks.size()));
    for (const auto& [scored, measure] : tasks) {
        tally.add({.right = scored.right, .wrong = wrongOf(parameters, scored), .seconds = measure});
    }
    return tally;
}

TEST(Scoring, RightAnswersByHalves) {
    // Ten plain tasks, seven right, three of them in the second half.
    const Parameters plain = withMode("b1");
    const bool right[] = {true, true, true, true, false, true, false, true, false, true};
    std::vector<std::pair<ScoredTask, double>> tasks;
    for (int task = 1; task <= 10; ++task) {
        const ScoredTask scored{.right = right[task - 1], .attempts = 1};
        EXPECT_EQ(listValue(plain, scored), right[task - 1] ? 1 : 0);
        tasks.emplace_back(scored, task);
    }
    const RunValues values = scoreRun(plain, tallyOf(plain, tasks), {});
    EXPECT_DOUBLE_EQ(*values.score, 70);
    EXPECT_DOUBLE_EQ(*values.firstHalfScore, 80);
    EXPECT_DOUBLE_EQ(*values.secondHalfScore, 60);
    EXPECT_FALSE(values.meanListLength);
}

TEST(Scoring, AnOddOrSingleTaskRunKeepsItsSecondHalfWithinBounds) {
    const Parameters plain = withMode("b1");
    // Five right tasks: the second half is tasks 3 to 5, and all of them right make 100 per cent.
    const std::pair<ScoredTask, double> rightTask{{.right = true, .attempts = 1}, 2};
    RunValues values = scoreRun(plain, tallyOf(plain, std::vector(5, rightTask)), {});
    EXPECT_DOUBLE_EQ(*values.secondHalfScore, 100);
    EXPECT_DOUBLE_EQ(*values.firstHalfScore, 100);

    // One task has no first half, and its score keeps its sentinel.
    values = scoreRun(plain, tallyOf(plain, {rightTask}), {});
    EXPECT_DOUBLE_EQ(*values.score, 100);
    EXPECT_DOUBLE_EQ(*values.secondHalfScore, 100);
    EXPECT_FALSE(values.firstHalfScore);
}

TEST(Scoring, ShareRevealedAndWrongTries) {
    const Parameters continuous = withMode("b1000000001");
    const double full = 255 * 100.0 / 254;
    const std::vector<std::pair<ScoredTask, double>> tasks{{{.right = true, .attempts = 1}, revealedShare(127)},
                                                           {{.right = true, .attempts = 2}, revealedShare(127)},
                                                           {{.right = false, .attempts = 2}, revealedShare(255)},
                                                           {{.right = false, .attempts = 0}, revealedShare(255)}};
    const std::vector<std::pair<int, int>> listedAndWrong{{1, 0}, {2, 1}, {-2, 2}, {0, 0}};
    for (size_t i = 0; i < tasks.size(); ++i) {
        EXPECT_EQ(listValue(continuous, tasks[i].first), listedAndWrong[i].first);
        EXPECT_EQ(wrongOf(continuous, tasks[i].first), listedAndWrong[i].second);
    }
    ListShows lists;
    lists.note(14);
    lists.note(9);
    const RunValues values = scoreRun(continuous, tallyOf(continuous, tasks), lists);
    EXPECT_DOUBLE_EQ(*values.firstHalfScore, 100 - 50 - 1 * 10.0 / 4);
    EXPECT_DOUBLE_EQ(*values.secondHalfScore, 100 - full - 2 * 10.0 / 4);
    EXPECT_DOUBLE_EQ(*values.score, 100 - (100 + 2 * full) / 4 - 3 * 10.0 / 4);
    EXPECT_DOUBLE_EQ(*values.meanListLength, 11.5);
}

}  // namespace
}  // namespace reveal
