#pragma once

#include <gmock/gmock.h>

#include "base/text.h"
#include "testing/exercise_test.h"

namespace retain {

/// Plays the program on alternatives that a test writes. Each text of the file says which it is.
class RetainTest : public test::ExerciseTest {
protected:
    /// `parameters` is all that follows the instruction. Colour list -1 is black on cream; packs pass with 60 per cent.
    test::Player& start(const std::string& parameters, int tasks, int practiceWords = 0) {
        installation.writeText(
            installation.languageFile("SMALL"),
            "Small\n**\n-\ntype them\n-\nmark them\n/ right\n/ missed\n/ extra\nwhich one\nmemorise\n"
            "which string\nwrong pattern\n-\n-\nsums over\nwait\n"
            "\"16,0,4,2,1,5,6,7,8,9,10,11,12,13,14,15\"\n60\n**\nThe instruction\n*\n" +
                base::trimRight(parameters, "\n") + "\n***\n");
        return launch({.file = "SMALL", .tasks = tasks, .option = practiceWords}, setup);
    }

    /// The same, and goes past the instruction.
    test::Player& begin(const std::string& parameters, int tasks) {
        test::Player& player = start(parameters, tasks);
        player.press(space);
        return player;
    }

    /// Lines "<letter>01", "<letter>02" and so on.
    static std::string numbered(char letter, int count) {
        std::string lines;
        for (int number = 1; number <= count; ++number) {
            lines += letter + std::string(number < 10 ? "0" : "") + std::to_string(number) + "\n";
        }
        return lines;
    }

    /// Those of such lines that are on the screen.
    static std::vector<std::string> shown(const test::Player& player, char letter) {
        std::vector<std::string> found;
        for (const test::ScreenText& text : player.texts()) {
            if (text.text.size() == 3 && text.text[0] == letter) found.push_back(text.text);
        }
        return found;
    }

    test::PlayerSetup setup;
};

}  // namespace retain
