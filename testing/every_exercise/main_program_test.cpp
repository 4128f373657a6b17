// Every alternative in the catalogue, started and evaluated by the main program's own logic.
//
// With VELMORA_SCREENSHOTS set, the feedback of each run is printed.

#include <gmock/gmock.h>

#include "base/path.h"
#include "main/results/definitions.h"
#include "main/state/start_up.h"
#include "main/tests/windowless.h"
#include "testing/every_exercise/tested_program.h"
#include "testing/installation.h"
#include "testing/random_client.h"

namespace test {
namespace {

using namespace testing;
using formats::AlternativeRecord;
using formats::RunMode;

/// Stands where the main program would start a process, and plays the exercise to its end if chance gets there.
class PlayedAtRandom : public hub::ProcessRunner {
public:
    explicit PlayedAtRandom(const Installation& installation) : installation_(installation) {}

    int runAndWait(const platform::Command& command) override {
        EXPECT_TRUE(base::equalsIgnoringCase(base::fileNameOf(command.program), testedProgram() + ".EXE"));
        EXPECT_TRUE(base::fileExists(command.program)) << command.program;
        const PlayerSetup setup;
        Player player(installation_.folder(), command.arguments.at(0), setup);
        RandomClient client(player, setup.screen, 1);
        for (int step = 0; step < 2000 && !player.ended() && !player.messageBox(); ++step) client.act();
        EXPECT_TRUE(client.cancel()) << player.screenText();
        return 0;
    }
    void start(const platform::Command& command) override { ADD_FAILURE() << command.program; }

private:
    const Installation& installation_;
};

void expectReadable(const hub::FeedbackPage& page, const std::string& name) {
    const std::string text = base::join(page.lines, "\n");
    EXPECT_THAT(text, Not(ContainsRegex(R"(-999|-30000|\bnan\b|\binf\b|\\)"))) << "an unmeasured value or a bare mark";
    if (std::getenv("VELMORA_SCREENSHOTS")) std::printf("%s: %s\n", name.c_str(), base::join(page.lines, "|").c_str());
}

/// Returns whether the run came to a result rather than a cancel.
bool runAndCheck(const std::string& language, const AlternativeRecord& alternative) {
    const std::string name = base::format("%04d-%s", alternative.code, language.c_str());
    SCOPED_TRACE(name);
    Installation installation(language);
    auto& runMode = installation.settings().runModeFlags;
    for (const RunMode shorter : {RunMode::HalfFewerTasks, RunMode::QuarterFewerTasks}) runMode.set(shorter);
    for (const RunMode longer : {RunMode::OfferPractice, RunMode::OfferDemonstration, RunMode::OfferRepeat}) {
        runMode.clear(longer);
    }
    installation.useFullPaths();

    PlayedAtRandom runner(installation);
    hub::Windowless hub(runner, installation.folder());
    loadInstallation(hub.state);
    EXPECT_TRUE(LoadAlternative(hub.state, alternative.exercise(), alternative.number()) && StartExercise(hub.session));
    hub.settle();
    EXPECT_THAT(hub.messages, IsEmpty());
    EXPECT_THAT(installation.errorLog(), IsEmpty());
    const RunResult left = installation.result();
    EXPECT_TRUE(left.general || left.cancel || left.demoOnly) << "the run left no record";
    if (hub.feedbackPages.empty()) return false;

    constexpr int codeField = 11;
    constexpr int measureField = 18;
    constexpr int scoreField = 19;
    const formats::DbfTable results(installation.path("results/GW.DBF"), hub.state.codePage());
    const formats::DbfRecord stored = results.record(results.recordCount());
    EXPECT_EQ(stored.integer(codeField), alternative.code);
    EXPECT_EQ(stored.integer(measureField), std::max(alternative.definitionRecord, 2)) << "the catalogue's measure";
    EXPECT_NEAR(stored.real(scoreField), hub.state.run.general.score, 0.01);
    // Record 4 is unused, and so holds the text that fills the table's gaps.
    EXPECT_THAT(ReadGwDefinition(hub.state, stored.integer(measureField)).text,
                AllOf(Ne(""), Ne(ReadGwDefinition(hub.state, 4).text)));
    expectReadable(hub.feedbackPages.back(), name);
    return true;
}

class FromTheMainProgram : public TestWithParam<std::string> {};

TEST_P(FromTheMainProgram, EveryAlternativeStartsAndWhatItLeavesIsStored) {
    int results = 0;
    const auto alternatives = Installation(GetParam()).alternatives(testedProgram());
    for (const AlternativeRecord& alternative : alternatives) results += runAndCheck(GetParam(), alternative);
    std::printf("%d of %zu alternatives were played to a result\n", results, alternatives.size());
    if (randomPlayFinishes()) {
        EXPECT_GT(results, 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Shipped, FromTheMainProgram, Values("USA", "D"), [](const auto& test) { return test.param; });

}  // namespace

// Programs whose random play cannot finish define their own, which the linker takes over this one.
[[gnu::weak]] bool randomPlayFinishes() {
    return true;
}

}  // namespace test
