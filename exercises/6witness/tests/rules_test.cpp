#include <gmock/gmock.h>

#include "exercises/6witness/questions.h"
#include "exercises/6witness/scene.h"
#include "exercises/6witness/scene_file.h"
#include "runtime/run/ending.h"

namespace witness {
namespace {

using testing::ElementsAre;

std::string item(int count, const std::string& name) {
    std::string text = std::to_string(count) + "\n" + name + "?\n";
    for (int i = 1; i <= count; ++i) text += name + " " + std::to_string(i) + "\n";
    return text;
}

/// A head of items 1 to 20 with five answers each (the sign items with six), the two car strips and two pictures.
std::string head() {
    std::string text = "2,20,3\n\"[##]\",\"[__]\",\"<==>\"\n";
    for (int i = 1; i <= 20; ++i) text += item(i == 6 ? 4 : 5, "item" + std::to_string(i));
    for (int i = 31; i <= 34; ++i) text += "3\n row" + std::to_string(i) + "a\nb\nc\nd\n";
    return text;
}

std::string record(const std::string& placements, int pictureRows,
                   const std::string& questions = "11 1 2 3 4 5 6 7 8 9") {
    std::string text = placements + "\n0\n" + questions + "\n";
    for (int i = 49; i <= 75; ++i) text += "text" + std::to_string(i) + "\n";
    for (int row = 1; row <= pictureRows; ++row) text += "row" + std::to_string(row) + "\x01|\n";
    return text + "*\n";
}

const std::string allPlacements =
    "2 1 2 20 2 40 4 1 4 20 4 40 20 1 18 30 21 5 22 40 24 2 25 60 26 1 10 1 3 50 30 40 20 20";

TEST(SceneFile, APictureIsReadToItsStarLineAndCodesExpand) {
    base::FieldReader file(head() + record(allPlacements, 31) + record(allPlacements, 2));
    const SceneHead scene = readSceneHead(file);
    EXPECT_EQ(scene.sections, 2);
    EXPECT_EQ(scene.headItems, 20);
    EXPECT_EQ(scene.shapeAlt, "<==>");
    EXPECT_EQ(scene.items[6].alternatives(), 4);
    EXPECT_EQ(scene.items[34].lines[0], " row34a");
    const SceneRecord first = readSceneRecord(file, 20);
    EXPECT_EQ(first.picture.size(), 30u);
    EXPECT_EQ(first.picture[0], "row1        |");
    EXPECT_EQ(first.cell(Placement::Windows).row, 20);
    EXPECT_EQ(first.text(SceneText::SloganA), "text75");
    const SceneRecord second = readSceneRecord(file, 20);
    EXPECT_EQ(second.picture.size(), 2u);
    EXPECT_EQ(expandPictureLine("\x02\x05"), "   " + std::string(8, static_cast<char>(196)));
}

std::string sayings(int count) {
    std::string text = std::to_string(count) + "\n";
    for (int i = 1; i <= count + 16; ++i) {
        text += std::to_string(i) + "\nauthor" + std::to_string(i % 7) + "\nsaying " + std::to_string(i) + "\nends\n";
    }
    return text;
}

TEST(SceneFile, SayingsComeInBlocksOfTheTaskCount) {
    base::FieldReader file(sayings(21));
    int blocks = 0;
    const std::vector<Saying> read = readSayings(file, 4, [&](int count) {
        blocks = count;
        return 2;
    });
    EXPECT_EQ(blocks, 5);
    ASSERT_EQ(read.size(), 20u);
    EXPECT_EQ(read[0].text, "saying 9 ends");
    EXPECT_EQ(read[0].author, "author2");
    base::FieldReader tooShort(sayings(4));
    EXPECT_ANY_THROW(readSayings(tooShort, 4, [](int) { return 0; }));
}

class Scenes : public testing::Test {
protected:
    Scenes() : file(head() + record(allPlacements, 3)) {
        sceneHead = readSceneHead(file);
        base::FieldReader list(sayings(40));
        allSayings = readSayings(list, 10, [](int) { return 0; });
        setup = {.head = &sceneHead,
                 .headItemCount = 20,
                 .signCount = 6,
                 .sayings = &allSayings,
                 .replacementAuthors = {"Saying", "Someone", "Another"}};
    }

    Scene prepare(int seed, int taskNo = 1) {
        base::Random random(seed);
        base::FieldReader again(head() + record(allPlacements, 3));
        readSceneHead(again);
        return prepareScene(setup, readSceneRecord(again, 20), taskNo, random);
    }

    base::FieldReader file;
    SceneHead sceneHead;
    std::vector<Saying> allSayings;
    SceneSetup setup;
};

TEST_F(Scenes, TheLettersFollowWhatTheSceneShows) {
    for (int seed = 1; seed <= 60; ++seed) {
        SCOPED_TRACE(seed);
        const Scene scene = prepare(seed, 3);
        EXPECT_EQ(scene.letter[1], 'a' + scene.carCount);
        // The first and last car of the convoy, counted along the strip that the scene uses.
        const int first = scene.firstCar + 1;
        const int last = first + scene.carCount - 1;
        if (scene.carSet == 1) {
            EXPECT_EQ(scene.letter[2], 'a' + first - 1);
            EXPECT_EQ(scene.letter[3], 'a' + last - 1);
        } else {
            EXPECT_EQ(scene.letter[2], 'a' + 5 - first);
            EXPECT_EQ(scene.letter[3], 'a' + 5 - last);
        }
        EXPECT_LE(last, 4);
        EXPECT_EQ(scene.letter[4], scene.letter[2]);
        EXPECT_EQ(scene.letter[16], scene.letter[15]);
        // The right author is the task's own, and no other alternative repeats that name.
        const Item& authors = scene.item(15);
        const int right = scene.letter[15] - 'a' + 1;
        EXPECT_EQ(authors.lines[right], allSayings[2].author);
        for (int i = 1; i <= 6; ++i) {
            if (i != right) {
                EXPECT_NE(authors.lines[i], allSayings[2].author);
            }
        }
        EXPECT_EQ(scene.item(scene.blinkingSign ? 10 : 9).lines[3], "text53");
        EXPECT_EQ(scene.item(12).lines[2], "text74text64");
        EXPECT_EQ(scene.sloganA.size(), 20u - (20 - 6) % 2);
        EXPECT_EQ(scene.sayingText.substr(0, 16), " / Saying saying");
    }
}

TEST(Sounds, EachChoicePlaysItsOrder) {
    EXPECT_EQ(soundsOf(1).first, Sound::None);
    EXPECT_EQ(soundsOf(4).first, Sound::Siren);
    EXPECT_EQ(soundsOf(4).then, Sound::Melody);
    EXPECT_EQ(soundsOf(5).first, Sound::Melody);
    EXPECT_EQ(soundsOf(5).then, Sound::Siren);
}

TEST_F(Scenes, TheSoundQuestionIsSkippedWithoutSoundAndOneCarIsAskedAsTheFourthItem) {
    for (int seed = 1; seed <= 40; ++seed) {
        const Scene scene = prepare(seed);
        base::Random random(seed);
        EXPECT_FALSE(askQuestion(scene, 0, false, random).has_value());
        ASSERT_TRUE(askQuestion(scene, 0, true, random).has_value());
        const auto cars = askQuestion(scene, 2, true, random);
        if (scene.carCount == 1) {
            EXPECT_EQ(cars->item, 4);
        } else {
            EXPECT_THAT(cars->item, testing::AnyOf(2, 3));
        }
        EXPECT_EQ(cars->right, scene.letter[cars->item] - 'a');
        const auto picture = askQuestion(scene, 5, true, random);
        EXPECT_EQ(picture->extraLine, "text69");
        EXPECT_EQ(picture->answers.size(), 5u);
    }
}

using Lines = std::pair<std::string, std::string>;

TEST(Questions, AnswersAreTidiedAndLongQuestionsSplit) {
    EXPECT_EQ(cleanAnswer("  a   \x10 b \x11  "), "a > b <");
    EXPECT_EQ(splitQuestion("one two three four"), Lines("one two three", "four"));
    EXPECT_EQ(splitQuestion("short wordsandnomoreblanks"), Lines("short", "wordsandnomoreblanks"));
    EXPECT_EQ(splitQuestion("noblanksatall"), Lines("", "noblanksatall"));
}

TEST(RunCounts, TheSecondHalfIsMeasuredByItsOwnAnswers) {
    struct Case {
        int tasks;
        std::vector<int> rightPerTask;
        double first;
        double second;
        int firstWrong;
    };
    // Two questions per task.
    for (const Case& c : std::initializer_list<Case>{{3, {2, 0, 2}, 100, 50, 0},
                                                     {1, {1}, formats::notMeasured, 50, formats::notMeasured},
                                                     {4, {1, 1, 2, 2}, 50, 100, 2}}) {
        SCOPED_TRACE(c.tasks);
        RunCounts counts(c.tasks, 2);
        formats::TaskLists lists;
        for (int task = 1; task <= c.tasks; ++task) {
            counts.startTask();
            for (int q = 0; q < 2; ++q) {
                counts.ask(q == 0 ? 4 : 6);
                counts.answer(q < c.rightPerTask[task - 1]);
            }
            const runtime::Answer scene = counts.endTask();
            lists.values.push_back(scene.value.value());
            lists.times.push_back(scene.listedTime.value());
            counts.tally().add(
                {.right = scene.rightCount.value(), .wrong = scene.wrongCount.value(), .counts = scene.counts});
        }
        EXPECT_TRUE(counts.lastAnswer());
        formats::GeneralResultRecord general;
        runtime::Legend legend(general);
        counts.store(legend);
        EXPECT_DOUBLE_EQ(general.firstHalfScore, c.first);
        EXPECT_DOUBLE_EQ(general.secondHalfScore, c.second);
        EXPECT_EQ(general.firstHalfWrongCount, c.firstWrong);
        EXPECT_DOUBLE_EQ(general.firstHalfTime, 0.2);
        EXPECT_DOUBLE_EQ(lists.times[0], 0.2);
        EXPECT_EQ(lists.values[0], c.rightPerTask[0] * 50);
    }
}

}  // namespace
}  // namespace witness
