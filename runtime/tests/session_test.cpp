#include <filesystem>

#include "base/text.h"
#include "runtime/form/sketch.h"
#include "runtime/forms/start_form.h"
#include "runtime/run/errors.h"
#include "runtime/run/feedback.h"
#include "runtime/run/media_files.h"
#include "runtime/run/palette.h"
#include "runtime/run/profile.h"
#include "runtime/run/record.h"
#include "runtime/run/tally.h"
#include "runtime/run/texts.h"
#include "runtime/tests/toy_exercise.h"
#include "testing/scratch_folder.h"

namespace runtime {
namespace {

using formats::Feedback;
using platform::Colour;
using testing::ElementsAre;
using SessionTest = ToyExercise;

constexpr Profile profile{.logId = "toy"};

TEST(Scale, CentresThePlayAreaAndLimitsItToTheScreen) {
    const Scale scale({1024, 768}, {800, 600});
    EXPECT_EQ(scale.playArea(), (platform::Rect{112, 84, 800, 600}));
    EXPECT_EQ(scale.unmap({912, 84}), (DesignPoint{640, 0}));
    EXPECT_EQ(Scale({1024, 768}, {2000, -1}).playArea(), (platform::Rect{0, 0, 1024, 768}));
    EXPECT_EQ(Scale({800, 480}, {-1, -1}).scaleMin(100), 100);
    EXPECT_EQ(scale.scaleFontSize(4), 5);
    EXPECT_EQ(scale.scaleFontSize(4, true), 4);
    EXPECT_EQ(makeEven(-3), -4);
}

TEST(Scale, TurnsDesignPlacesIntoPixelsAndBack) {
    // 800 x 600 in the middle of 1024 x 768: a design unit is 1.25 pixels, and the play area starts at (112, 84).
    const Scale scale({1024, 768}, {800, 600});
    EXPECT_EQ(scale.map({10, 20}), platform::PointF(124.5, 109));
    // Corners round half to even, as every place on the screen does.
    EXPECT_EQ(scale.mapRect({10, 20, 30, 40}), (platform::Rect{124, 109, 38, 50}));
    EXPECT_EQ(scale.mapSize({30, 40}), (platform::Size{38, 50}));
    EXPECT_EQ(scale.between({0, 0}, {8, 8}), (platform::Rect{112, 84, 11, 11}));
    EXPECT_TRUE(scale.hits({113, 85}, {0, 0}, {8, 8}));
    EXPECT_FALSE(scale.hits({112, 85}, {0, 0}, {8, 8}));
    EXPECT_EQ(scale.unmap(scale.map({10, 20})), (DesignPoint{10, 20}));
    EXPECT_DOUBLE_EQ(scale.unscaleX(25), 20);
    EXPECT_DOUBLE_EQ(scale.unscaleY(25), 20);
    EXPECT_EQ(scale.stepPixels({-6, 18}), platform::PointF(-7.5, 22.5));
    // A cell holds its bottom and right edges but not its top and left ones, which belong to the cells before.
    for (const auto& [pixel, inside] : {std::pair{platform::Point{122, 94}, true},
                                        {platform::Point{112, 94}, false},
                                        {platform::Point{122, 84}, false},
                                        {platform::Point{113, 85}, true}}) {
        EXPECT_EQ(scale.inCell(pixel, {0, 0}, {8, 8}), inside) << pixel.x << "," << pixel.y;
    }
}

TEST(Sketch, CopiesMovesAndReadsBackInDesignUnits) {
    const Scale scale({1024, 768}, {800, 600});
    platform::Canvas screen(1024, 768, platform::colours::white);
    Sketch sketch(screen, scale);
    sketch.fillRect({0, 0, 8, 8}, platform::colours::black);
    EXPECT_EQ(sketch.pixel({4, 4}), platform::colours::black);
    EXPECT_EQ(sketch.pixel({20, 4}), platform::colours::white);

    // A red square of 5 pixels moves on in design steps and leaves what lay under it as it was.
    const platform::Canvas sprite(5, 5, platform::Colour{255, 0, 0});
    SavedPixels under;
    sketch.moveSprite(under, sprite, {0, 0});
    EXPECT_EQ(screen.pixel(platform::PointF(112, 84)), (platform::Colour{255, 0, 0}));
    sketch.moveSprite(under, sprite, {20, 0});
    EXPECT_EQ(screen.pixel(platform::PointF(112, 84)), platform::colours::black);
    EXPECT_EQ(sketch.pixel({20, 0}), (platform::Colour{255, 0, 0}));
    EXPECT_EQ(screen.pixel(platform::PointF(137 + 5, 84)), platform::colours::white);

    sketch.copy(sprite, {100, 100});
    EXPECT_EQ(screen.pixel(scale.map({100, 100})), (platform::Colour{255, 0, 0}));
    const platform::Font font = scale.font(12);
    EXPECT_DOUBLE_EQ(sketch.textWidth("Velmora", font), platform::textWidth(font, "Velmora") / 1.25);

    // Text that ends at a place stands to its left; a point lights the pixel under its design place.
    const platform::Rect ending = sketch.textEndingAt({400, 200}, "42", font, platform::colours::black);
    EXPECT_EQ(ending.right(), platform::toPixel(scale.mapX(400)));
    sketch.point({300, 300}, platform::colours::black);
    EXPECT_EQ(sketch.pixel({300, 300}), platform::colours::black);
}

TEST(Tally, SplitsAtTheEvenHalf) {
    Tally tally(5);
    for (const double seconds : {1, 3, 5, 7, 9}) tally.add(Totals::answer(seconds > 2, seconds));
    formats::GeneralResultRecord general;
    tally.store(general);
    EXPECT_EQ(general, (formats::GeneralResultRecord{.meanTime = 5,
                                                     .timePerRight = 6.25,
                                                     .rightCount = 4,
                                                     .wrongCount = 1,
                                                     .firstHalfWrongCount = 1,
                                                     .firstHalfTime = 2,
                                                     .secondHalfTime = 7}));
    EXPECT_EQ(halfTask(7), 4);
}

TEST(Tally, BlocksKeepTheListsAtFortyEntries) {
    for (const auto& [tasks, size] :
         {std::pair{0, 1}, {1, 1}, {40, 1}, {41, 2}, {80, 2}, {81, 3}, {100, 3}, {121, 4}}) {
        EXPECT_EQ(blockSize(tasks), size) << tasks;
    }
}

TEST(Tally, AHalfWithoutTasksLeavesTheMeanToTheOther) {
    EXPECT_EQ(meanOver(9, 3), 3);
    EXPECT_EQ(meanOver(9, 0), std::nullopt);
    EXPECT_EQ(meanOfHalves(2, 5), 3.5);
    EXPECT_EQ(meanOfHalves(std::nullopt, 5), 5);
    EXPECT_EQ(meanOfHalves(2, std::nullopt), 2);
    EXPECT_EQ(meanOfHalves(std::nullopt, std::nullopt), std::nullopt);
}

TEST(Tally, CanSplitAtTheHalfRoundedDown) {
    for (const auto& [tasks, half] : {std::pair{7, 3}, {6, 3}, {3, 1}, {1, 0}}) {
        SCOPED_TRACE(tasks);
        Tally tally(tasks, FirstHalf::RoundedDown);
        EXPECT_EQ(tally.halfTask(), half);
        for (int task = 1; task <= tasks; ++task) tally.add(Totals::answer(task <= half, 1));
        const auto both = tally.halves();
        ASSERT_EQ(both.has_value(), half > 0);
        if (!both) continue;
        EXPECT_EQ(both->first.tasks, half);
        EXPECT_EQ(both->first.right, half);
        EXPECT_EQ(both->second.tasks, tasks - half);
        EXPECT_EQ(both->second.right, 0);
    }
}

TEST(Tally, OneWrongAnswerMeasuresNoHalvesAndNoTimePerRight) {
    Tally tally(1);
    tally.add(Totals::answer(false, 20000));
    formats::GeneralResultRecord general;
    tally.store(general);
    EXPECT_EQ(general, (formats::GeneralResultRecord{.meanTime = 9999, .rightCount = 0, .wrongCount = 1}));
}

TEST(Palette, ReadsColourLines) {
    Palette palette;
    EXPECT_TRUE(palette.useRgbLine("@RGB1,255,0,0,16,0,255,9"));
    EXPECT_EQ(palette[1], Colour(255, 0, 0));
    EXPECT_EQ(palette[16], Colour(0, 255, 9));
    EXPECT_TRUE(palette.useRgbLine("@RGB,1,255,0,0"));
    EXPECT_EQ(palette[0], Colour(1, 255, 0));
    EXPECT_THROW((void)palette.useRgbLine("@RGB1,256,0,0"), base::Error);
    EXPECT_THROW((void)palette.useRgbLine("@RGB17,0,0,0"), base::Error);
    EXPECT_THROW(palette.useIndexes("1,2,3"), base::Error);
}

TEST(Palette, ReadsLenientlyForTheFullScreenPrograms) {
    const test::ScratchFolder folder;
    folder.write("table", "300,-1\r\n" + base::repeat("4,5,6\r\n", 63));
    Palette palette(fullScreenPalette);
    palette.readTable(folder / "table");
    EXPECT_EQ(palette.tableEntry(0), Colour(44, 255, 0));
    EXPECT_THROW((void)palette.tableEntry(64), base::Error);

    palette.useIndexes("1,,0,\"1\"" + base::repeat(",1", 12) + ",63", "FILE");
    EXPECT_THAT(palette.slots().first(4),
                ElementsAre(Colour(4, 5, 6), Colour(44, 255, 0), Colour(4, 5, 6), Colour(4, 5, 6)));
    const auto faultOf = [&](auto change) {
        try {
            change();
        } catch (const WordedError& error) {
            return std::string(error.what());
        }
        return std::string();
    };
    EXPECT_EQ(faultOf([&] { palette.useIndexes(base::repeat("1,", 15) + "64", "FILE"); }),
              "File FILE is faulty (the colour line needs 16 numbers from 0 to 63)");
    EXPECT_EQ(faultOf([&] { palette.useIndexes(base::repeat("1,", 15), "FILE"); }),
              "File FILE is faulty (the colour line needs 16 numbers from 0 to 63)");
    EXPECT_EQ(faultOf([&] { (void)palette.useRgbLine("@RGB16,1,2,3", "FILE"); }),
              "File FILE is faulty (the colour entries go from 0 to 15)");
}

// A forms-based program that reads its table as the full-screen programs do has its entry 64 all the same, and a number
// beyond that is the error of its step, with the number of an index out of range.
TEST(Palette, CanTakeANumberBeyondTheTableForAnErrorOfTheStep) {
    const test::ScratchFolder folder;
    folder.write("table", base::repeat("4,5,6\r\n", 64));
    Palette palette({.slots = 16, .reading = ColourReading::Lenient, .indexBeyondTableIsError = true});
    palette.readTable(folder / "table");
    palette.useIndexes(base::repeat("0,", 15) + "64", "FILE");
    EXPECT_EQ(palette[0], Colour(4, 5, 6));
    EXPECT_EQ(palette[15], platform::colours::black);
    for (const std::string beyond : {"65", "-1"}) {
        try {
            palette.useIndexes(base::repeat("0,", 15) + beyond, "FILE");
            ADD_FAILURE() << beyond << " was taken";
        } catch (const base::Error& error) {
            EXPECT_EQ(error.code(), base::ErrorCode::SubscriptOutOfRange) << beyond;
        }
    }
}

TEST(ReplacePathVariables, CanJoinAVariablesFolderWithOneSeparator) {
    formats::VvorSettings settings;
    settings.path(formats::Path::Sounds) = "wav\\";
    settings.soundBaseDir = "sounds/";
    EXPECT_EQ(ReplacePathVariables(settings, "@ws\\retain\\@row.wav"), "wav\\\\retain\\@row.wav");
    EXPECT_EQ(ReplacePathVariables(settings, "@ws\\retain\\@WS/x @wu/all", PathJoin::OneSeparator),
              "wav\\retain\\wav\\x sounds/all");
    EXPECT_EQ(ReplacePathVariables(settings, "@wsretain", PathJoin::OneSeparator), "wav\\retain");
}

TEST_F(SessionTest, OpensTheChosenAlternativeAndPictureSet) {
    prepare(2);
    play(profile, [](Session& session) {
        ExerciseFile file = openExerciseFile(session);
        EXPECT_EQ(file.texts.fromEnd(-1), "first text");
        EXPECT_EQ(file.texts[30], "");
        EXPECT_THROW(file.texts[31], base::Error);
        EXPECT_EQ(file.fields.integer(), 22);
        EXPECT_EQ(openExerciseFile(session, {.skippedFields = 1}).texts.lastIndex(), 0);
        EXPECT_EQ(openExerciseFile(session, {.capacity = 1, .lastIndexWhenFull = -1}).texts.lastIndex(), -1);
        EXPECT_EQ(fnxfile(session, " signs_x.vec"), "SIGNS_EU.VEC");
    }).waitForEnd();
    EXPECT_FALSE(installation.has("ii/errwin.dat"));
}

// The full-screen programs draw on their own, name their bitmaps in their own way and learn of a missing file from
// its reader.
TEST_F(SessionTest, AFullScreenSessionNamesBitmapsAndLeavesAMissingFileToItsReader) {
    using enum PictureSetNaming;
    constexpr Profile fullScreen{
        .logId = "toy", .errors = {.missingFiles = MissingFiles::NotOpened}, .drawsWithSession = false};
    installation.writeText("ii/GXX", "-\n-\n e1,US\n");
    const std::string gxx = installation.path("ii/GXX");
    std::string missing;
    play(fullScreen, [&](Session& session) {
        // Such a program draws with colours and surfaces of its own.
        EXPECT_FALSE(session.pictures);
        EXPECT_TRUE(session.palette.slots().empty());
        const PictureSetName marked = pictureSetName(session, " pic_x.trf", Bitmaps);
        EXPECT_EQ(marked.name, "PIC_E1.BMP");
        EXPECT_EQ(marked.code, "E1");
        EXPECT_EQ(pictureSetName(session, "plain.trf", Bitmaps).name, "PLAIN.BMP");
        EXPECT_EQ(fnxfile(session, "plain.trf"), "PLAIN.TRF");

        std::filesystem::remove(gxx);
        const PictureSetName leading = pictureSetName(session, "_x.trf", Bitmaps);
        EXPECT_EQ(leading.name, "_X.TRF");
        EXPECT_EQ(leading.code, "");
        EXPECT_EQ(fnxfile(session, "plain.vec"), "PLAIN.VEC");
        try {
            (void)pictureSetName(session, "plain.bmp", Bitmaps);
        } catch (const base::Error& error) {
            missing = formats::couldNotOpenMessage(error);
        }
    }).waitForEnd();
    EXPECT_THAT(missing,
                testing::MatchesRegex("File .*GXX could not be opened \\(The file could not be located.\\)\n"));
}

TEST_F(SessionTest, AnUnseededProgramDrawsTheSameNumbersWhateverTheSeed) {
    const auto firstDraws = [&](const Profile& seeded, double seed) {
        installation.setSeed(seed);
        prepare(1);
        std::vector<int> draws;
        play(seeded, [&](Session& session) {
            for (int draw = 0; draw < 4; ++draw) draws.push_back(session.random.below(1000));
        }).waitForEnd();
        return draws;
    };
    constexpr Profile unseeded{.logId = "toy", .startUp = {.seeding = Seeding::Unseeded}};
    EXPECT_EQ(firstDraws(unseeded, 12.5), firstDraws(unseeded, 3.25));
    EXPECT_NE(firstDraws(profile, 12.5), firstDraws(profile, 3.25));
}

TEST_F(SessionTest, FeedbackFollowsTheSettings) {
    std::vector<std::string> texts;
    test::Player& player = play(profile, [&](Session& session) {
        session.settings.feedbackFlags = {Feedback::WarningSound, Feedback::ErrorText, Feedback::Solution};
        texts = {answerFeedback(session, "42"), praiseFeedback(session), timeScoreText(session, 1, 1)};
        session.settings.feedbackFlags = {Feedback::ErrorText, Feedback::AnswerTime, Feedback::Score};
        texts.insert(texts.end(), {answerFeedback(session, "42"), timeScoreText(session, 0.254, 119.5),
                                   timeScoreText(session, 1, 1), timeScoreText(session, 1, 1.5)});
    });
    // A score shown as 1 takes the language texts' singular; one shown with decimals does not.
    EXPECT_THAT(texts, ElementsAre("Right answer: 42", "", "", "Wrong!", "Time: 0.25 sec Score: 119.5 points",
                                   "Time: 1 sec Score: 1 point", "Time: 1 sec Score: 1.5 points"));
    EXPECT_THAT(player.takeSounds(), ElementsAre("warn.wav"));
}

TEST_F(SessionTest, TheRuleOfTheScoreSaysSecondInTheSingularForOne) {
    std::vector<std::string> lines;
    play(profile, [&](Session& session) {
        for (const double seconds : {1.0, 30.0, 1.5}) lines.push_back(scoreRuleLines(session, seconds).back());
    }).waitForEnd();
    EXPECT_THAT(lines, ElementsAre(" Every 1 second of answer time costs one point.",
                                   " Every 30 seconds of answer time cost one point.",
                                   " Every 1.5 seconds of answer time cost one point."));
}

TEST_F(SessionTest, TheProfileCanWidenTheSolutionLeadAndNameListsAndStatesBeforeTheRunIsDescribed) {
    std::string correction;
    test::Player& player = play(
        {.logId = "toy",
         .startUp = {.blankAfterSolutionLead = true},
         .results = {.listsAtStart = {formats::ListFlag::Values}, .offeredAtStart = {formats::RunState::MouseOrKeys}}},
        [&](Session& session) {
            session.settings.feedbackFlags = {Feedback::Solution};
            correction = correctionIfWanted(session, "42");
            require(false, "the alternative is damaged");
        });
    ASSERT_TRUE(player.messageBox());
    player.press(platform::key::enter);
    EXPECT_EQ(correction, "Right answer:  42");
    EXPECT_THAT(installation.readLines("ii/R.DAT"), ElementsAre(R"("c",0,1,"A",0,128,0)", ""));
}

// Without the settings the record keeps no letter; that run's record lands where no settings name a folder, so the
// records table of a program with this option shows it.
TEST_F(SessionTest, TheVariantLetterCanWaitForTheSettings) {
    test::Player& player = play({.logId = "toy", .results = {.variantLetterWithSettings = true}},
                                [](Session&) { require(false, "the alternative is damaged"); });
    ASSERT_TRUE(player.messageBox());
    player.press(platform::key::enter);
    EXPECT_THAT(installation.readLines("ii/R.DAT"), ElementsAre(R"("c",0,0,"A",0,0,0)", ""));
}

// The same for the lists and state bits that are named before the run is described: once the settings are read they
// are there, as they would be without the option.
TEST_F(SessionTest, TheListsNamedAtTheStartCanWaitForTheSettings) {
    test::Player& player = play({.logId = "toy",
                                 .results = {.listsAtStart = {formats::ListFlag::Values},
                                             .offeredAtStart = {formats::RunState::MouseOrKeys},
                                             .listsWithSettings = true}},
                                [](Session&) { require(false, "the alternative is damaged"); });
    ASSERT_TRUE(player.messageBox());
    player.press(platform::key::enter);
    EXPECT_THAT(installation.readLines("ii/R.DAT"), ElementsAre(R"("c",0,1,"A",0,128,0)", ""));
}

TEST_F(SessionTest, KeepsEightyEventsAndFollowsTheResultStyle) {
    play({.logId = "toy", .results = {.countSentinel = formats::notMeasuredReal, .taskCountRecord = false}},
         [](Session& session) {
             for (int number = 1; number <= 81; ++number) addTaskLine(session, "7", "-", number);
             writeRdatOk(session, 0);
         });
    const test::RunResult result = installation.result();
    EXPECT_EQ(result.general.value().count4, -99999);
    EXPECT_FALSE(result.tasks);
    ASSERT_EQ(result.events.size(), 80u);
    EXPECT_EQ(result.events.back().line, "s7-    8003-09-202610:00:00");
}

}  // namespace
}  // namespace runtime
