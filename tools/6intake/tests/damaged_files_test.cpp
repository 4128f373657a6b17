#include <gmock/gmock.h>

#include "formats/person.h"
#include "testing/damage.h"
#include "testing/player.h"

namespace {

void prepare(test::Installation& home) {
    home.settings().generalFlags.set(formats::General::Logbook);
    home.saveSettings();
    formats::writePersonCodeFile(home.path("codes"), {.name = "Anna", .text = "old", .code = "ANNA"},
                                 home.settings().codePage());
}

/// Answers until the questions are through, closing any messages, and cancels if chance does not get there.
void answerAtRandom(const test::Installation& home, const std::string& mode, int seed) {
    test::Player player(home.folder(), "-2" + home.folder() + ' ' + mode);
    base::Random random(seed);
    for (int step = 0; step < 150 && !player.ended(); ++step) {
        if (random.chance(0.3)) player.press(platform::key::down);
        for (int count = 0; count < 2; ++count) player.press(platform::key::backspace);
        player.type(std::to_string(random.below(100)) + '\n');
    }
    for (int step = 0; step < 10 && !player.ended(); ++step) {
        player.press(player.messageBox() ? platform::key::enter : platform::key::escape);
    }
    EXPECT_TRUE(player.ended()) << player.screenText();
}

TEST(DamagedFiles, EndInTheProgramsOwnMessageOrDoNoHarm) {
    for (const std::string mode : {"INTAKE P.DAT", "MED M.DAT ANNA", "FRAG"}) {
        SCOPED_TRACE(mode);
        test::forEachDamagedFile(prepare, [&](const auto& home, int round) { answerAtRandom(home, mode, round); });
    }
}

}  // namespace
