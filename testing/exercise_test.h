#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "testing/installation.h"
#include "testing/player.h"

namespace test {

/// The base of an exercise's fixture: an installation, and one run after another of the program under test.
class ExerciseTest : public testing::Test {
protected:
    static constexpr int space = platform::key::space;
    static constexpr int enter = platform::key::enter;

    /// Ends the run before, if there is one, and starts the program.
    Player& launchWith(const std::string& argument, const PlayerSetup& setup = {}) {
        player_.reset();
        return player_.emplace(installation.folder(), argument, setup);
    }

    Player& launch(const OwnAlternative& alternative, const PlayerSetup& setup = {}) {
        player_.reset();
        return launchWith(installation.prepareRun(alternative), setup);
    }

    // What the run has left. The last two throw if the record is missing.
    std::vector<std::string> resultLines() const { return installation.readLines("ii/R.DAT"); }
    formats::GeneralResultRecord general() const { return installation.result().general.value(); }
    formats::TaskLists lists() const { return installation.result().tasks.value().lists; }

    Installation installation;
    std::optional<Player> player_;
};

}  // namespace test
