#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>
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

    /// An exercise file of one alternative in the shipped layout: a heading, the texts (each quoted) between "**"
    /// lines, one instruction and the alternative's line.
    struct OwnExerciseFile {
        std::string name;
        std::string heading;
        std::vector<std::string> texts;
        std::string instruction;
        std::string alternative;
    };

    /// Writes the file into the language folder and starts the program on it; without a practice count the
    /// instruction is passed with the space bar at once.
    Player& startOn(const OwnExerciseFile& file, OwnAlternative run, const PlayerSetup& setup = {}) {
        std::string text = file.heading + "\n**\n";
        for (const std::string& line : file.texts) text += '"' + line + "\"\n";
        text += "**\n" + file.instruction + "\n*\n" + file.alternative + "\n***\n";
        installation.writeText(installation.languageFile(file.name), text);
        run.file = file.name;
        Player& player = launch(run, setup);
        if (run.option == 0) player.press(space);
        return player;
    }

    /// A fault ends the run: a message box that names `fault` comes up, and once it is confirmed with Enter the run
    /// ends with a cancel record.
    testing::AssertionResult endsOnFault(Player& player, std::string_view fault, double seconds = 5) {
        if (!player.waitUntil([&] { return player.messageBox().has_value(); }, seconds)) {
            return testing::AssertionFailure() << "no message box came up; the screen shows " << player.screenText();
        }
        const std::string box = *player.messageBox();
        if (box.find(fault) == std::string::npos) {
            return testing::AssertionFailure() << "the message box does not name \"" << fault << "\": " << box;
        }
        player.press(enter);
        if (!player.waitForEnd(seconds)) return testing::AssertionFailure() << "the run did not end";
        if (!installation.result().cancel) return testing::AssertionFailure() << "the run left no cancel record";
        return testing::AssertionSuccess();
    }

    // What the run has left. The last two throw if the record is missing.
    std::vector<std::string> resultLines() const { return installation.readLines("ii/R.DAT"); }
    formats::GeneralResultRecord general() const { return installation.result().general.value(); }
    formats::TaskLists lists() const { return installation.result().tasks.value().lists; }

    Installation installation;
    std::optional<Player> player_;
};

}  // namespace test
