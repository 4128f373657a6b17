// What must hold for every alternative in the catalogue, whatever the client does.
//
// VELMORA_ROUNDS=n plays n times as much, with other seeds and settings each round.
// VELMORA_SCREENSHOTS=folder saves pictures along the way, every 40 steps or every VELMORA_SCREENSHOT_STEPS, and the
// "R.DAT" and "FB.DAT" that each run leaves, so that two builds can be compared file by file. VELMORA_RECORDS=folder
// saves only those. VELMORA_SCREENSHOT_UNTIL=n takes pictures only up to step n, and VELMORA_SCREEN=WxH plays every
// alternative on a screen of that size, so that the first screens of two builds can be compared at one size.

#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>

#include "base/text.h"
#include "testing/damage.h"
#include "testing/every_exercise/tested_program.h"
#include "testing/installation.h"
#include "testing/random_client.h"
#include "testing/screen_checks.h"

namespace test {
namespace {

using formats::AlternativeRecord;
using testing::IsEmpty;

struct Screen {
    platform::Size size;
    platform::Size playArea = size;
};

constexpr Screen screens[] = {{{1024, 768}}, {{1366, 768}}, {{1920, 1080}}, {{800, 600}}, {{1920, 1080}, {1024, 768}}};

void saveScreenshot(const Player& player, const std::string& name) {
    const char* folder = std::getenv("VELMORA_SCREENSHOTS");
    if (!folder || player.ended()) return;
    std::filesystem::create_directories(folder);
    player.saveScreenshot(std::string(folder) + '/' + name + ".png");
}

int screenshotSteps() {
    const char* steps = std::getenv("VELMORA_SCREENSHOT_STEPS");
    return steps ? std::max(std::atoi(steps), 1) : 40;
}

bool picturedStep(int step) {
    const char* until = std::getenv("VELMORA_SCREENSHOT_UNTIL");
    return step % screenshotSteps() == 0 && (!until || step <= std::atoi(until));
}

Screen screenOfTurn(int turn) {
    if (const char* size = std::getenv("VELMORA_SCREEN")) {
        const std::vector<std::string> sides = base::split(size, 'x');
        if (sides.size() == 2) return {{std::atoi(sides[0].c_str()), std::atoi(sides[1].c_str())}};
    }
    return screens[turn % std::size(screens)];
}

void saveResultFile(const Installation& installation, const std::string& name) {
    const char* folder = std::getenv("VELMORA_RECORDS");
    if (!folder) folder = std::getenv("VELMORA_SCREENSHOTS");
    if (!folder) return;
    std::filesystem::create_directories(folder);
    for (const std::string file : {"R.DAT", "FB.DAT"}) {
        if (!installation.has("ii/" + file)) continue;
        std::ofstream(std::string(folder) + '/' + name + '.' + file, std::ios::binary)
            << installation.readBytes("ii/" + file);
    }
}

void expectStorable(const RunResult& result) {
    ASSERT_TRUE(result.general || result.cancel || result.demoOnly) << "the run left no record";
    EXPECT_TRUE(!result.tasks || result.tasks->fault == formats::ListFault::None);
    EXPECT_TRUE(!result.cancel || result.cancel->fault == formats::ListFault::None);
    if (const auto& general = result.general) {
        EXPECT_TRUE(std::isfinite(general->score + general->firstHalfScore + general->secondHalfScore +
                                  general->meanTime + general->timePerRight));
    }
}

/// Any mixture of the options that a therapist can set.
void chooseSettings(formats::VvorSettings& settings, base::Random& random) {
    settings.runModeFlags = base::Flags<formats::RunMode>(random.below(1 << 12));
    settings.feedbackFlags = base::Flags<formats::Feedback>(random.below(1 << 11));
    settings.runModeSelection = static_cast<formats::VariantMode>(random.between(1, 4));
}

void playAtRandom(const std::string& language, const AlternativeRecord& alternative, int round) {
    const int turn = alternative.number() + round + (language == "D" ? 2 : 0);
    const auto [screen, playArea] = screenOfTurn(turn);
    const int seed = 1000 * round + turn;
    const std::string name = base::format("%04d-%s-round%d", alternative.code, language.c_str(), round);
    SCOPED_TRACE(name +
                 base::format(" at %d x %d on %d x %d", playArea.width, playArea.height, screen.width, screen.height));

    Installation installation(language);
    installation.setSeed(seed);
    base::Random random(seed);
    if (round > 0) chooseSettings(installation.settings(), random);
    // Both only show something, and the screen checks look at what lies around them.
    installation.settings().generalFlags.set(formats::General::CancelButton);
    installation.settings().runModeFlags.set(formats::RunMode::ShowTaskNumber);
    installation.settings().screenWidth = playArea.width;
    installation.settings().screenHeight = playArea.height;
    Player player(installation.folder(), installation.prepareRun(alternative), {.screen = screen});
    RandomClient client(player, screen, playArea, seed);
    ScreenChecks checks(screen, playArea);

    std::set<std::string> clipped;
    for (const ScreenText& text : player.texts()) {
        if (text.clipped) clipped.insert(text.text);
    }
    for (int step = 0; step < 600 && !player.ended() && !player.messageBox(); ++step) {
        if (picturedStep(step)) saveScreenshot(player, name + base::format("-%03d", step));
        client.act();
        const std::size_t known = checks.faults().size();
        checks.look(player);
        if (checks.faults().size() > known) saveScreenshot(player, name + base::format("-%03d-fault", step));
    }
    const bool ended = client.cancel();
    saveResultFile(installation, name);
    EXPECT_THAT(installation.errorLog(), IsEmpty());
    ASSERT_TRUE(ended) << player.screenText();
    EXPECT_EQ(player.exitCode(), 0);
    EXPECT_THAT(clipped, IsEmpty());
    EXPECT_THAT(checks.faults(), IsEmpty());
    expectStorable(installation.result());
}

class EveryAlternative : public testing::TestWithParam<std::string> {};

TEST_P(EveryAlternative, PlaysToARecordWithoutAnError) {
    const auto alternatives = Installation(GetParam()).alternatives(testedProgram());
    ASSERT_THAT(alternatives, testing::Not(IsEmpty()));
    for (int round = 0; round < rounds(); ++round) {
        for (const AlternativeRecord& alternative : alternatives) playAtRandom(GetParam(), alternative, round);
    }
}

// The legend of all exercises lists what follows the mark in each exercise's text file.
TEST_P(EveryAlternative, ItsTextFileDescribesTheExerciseForTheLegend) {
    const Installation installation(GetParam());
    std::set<std::string> files;
    for (const AlternativeRecord& alternative : installation.alternatives(testedProgram()))
        files.insert(base::trim(alternative.exerciseFile));
    for (const std::string& file : files) {
        const std::vector<std::string> lines = installation.readLines(installation.languageFile(file));
        const auto mark = std::ranges::find_if(lines, [](const std::string& line) { return line.starts_with("///"); });
        ASSERT_NE(mark, lines.end()) << file << " has no description";
        const bool described = std::any_of(mark, lines.end(), [](const std::string& line) {
            return !base::trim(line.starts_with("///") ? line.substr(3) : line).empty();
        });
        EXPECT_TRUE(described) << file << " has an empty description";
    }
}

INSTANTIATE_TEST_SUITE_P(Shipped, EveryAlternative, testing::Values("USA", "D"),
                         [](const auto& test) { return test.param; });

/// Plays a little, closing any messages, and returns whether there was one.
bool playBriefly(const Installation& installation, const std::string& argumentText, int seed) {
    const PlayerSetup setup;
    Player player(installation.folder(), argumentText, setup);
    RandomClient client(player, setup.screen, seed);
    for (int step = 0; step < 60 && !player.ended() && !player.messageBox(); ++step) client.act();

    int messages = 0;
    while (!client.cancel() && player.messageBox() && ++messages < 10) player.press(platform::key::enter);
    EXPECT_TRUE(player.ended()) << player.screenText();
    return messages > 0;
}

void playWithDamage(const AlternativeRecord& alternative, const std::string& file, int round) {
    base::Random random(round);
    for (const Damage damage : everyDamage) {
        const Installation installation;
        const std::string argumentText = installation.prepareRun(alternative);
        if (!installation.has(file)) return;
        SCOPED_TRACE(base::format("%04d round %d: ", alternative.code, round) +
                     damageFile(installation, file, damage, random));

        // A picture cut short is refused as faulty: what would be shown for its missing rows is made up.
        const bool picture = file.starts_with("bmp/") && (damage == Damage::CutShort || damage == Damage::Empty);
        bool complained = false;
        const auto play = [&] { complained = playBriefly(installation, argumentText, round); };
        if (!picture) {
            play();
        } else if (filesReadDuring(installation, play).contains(file)) {
            EXPECT_TRUE(complained || !installation.errorLog().empty()) << "shown without a word";
        }
        // Garbled settings may send the record elsewhere.
        if (!complained && file != "VVOR") expectStorable(installation.result());
    }
}

TEST(DamagedDataFiles, EndInTheProgramsOwnMessageOrDoNoHarm) {
    const Installation watched;
    std::set<std::string> tried;
    for (const AlternativeRecord& alternative : watched.alternatives(testedProgram())) {
        const std::string argumentText = watched.prepareRun(alternative);
        const auto files = filesReadDuring(watched, [&] { playBriefly(watched, argumentText, 0); });
        ASSERT_THAT(files, testing::Contains("VVOR"));
        for (const std::string& file : files) {
            // One picture or sound of a folder stands for the others.
            const std::filesystem::path path = file;
            const bool oneOfMany = file.starts_with("bmp/") || file.starts_with("wav/");
            if (!tried.insert(oneOfMany ? path.parent_path() : path).second) continue;
            for (int round = 0; round < rounds(); ++round) playWithDamage(alternative, file, round);
        }
    }
}

}  // namespace
}  // namespace test
