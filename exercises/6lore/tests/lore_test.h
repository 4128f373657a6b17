#pragma once

#include <gmock/gmock.h>

#include "testing/exercise_test.h"

namespace lore {

/// Plays the program on a small lesson of six items, "ant" to "fox", whose pictures are discs in slots 3 to 8.
class LoreTest : public test::ExerciseTest {
protected:
    LoreTest() {
        installation.writeText("vec/SIX.VEC",
                               "6  /c,16,24,25,26,27,28,29,30,31,32,33,36,34,37,63,0\n"
                               "K9,F3,\n*b01\nK9,F4,\n*b10\nK9,F5,\n*b11\nK9,F6,\n*b00\nK9,F7,\n*b01\nK9,F8,\n*b10\n");
        installation.writeText(installation.languageFile("SIX.ITM"),
                               "6\n*ant,A\n*bee,B\n*cat,C\n*dog,D\n*elk,E\n*fox,F\n");
    }

    /// `parameters` is the first line of the alternative up to the row styles; `list` follows the last.
    void writeLesson(const std::string& parameters, const std::string& itemFile = "SIX.ITM",
                     const std::string& list = "") {
        installation.writeText(
            installation.languageFile("SMALL"),
            "A lesson\n**\n-\ngoal\nby mouse\nby keys\nthen Enter\nchecked\n/ per cent\nmissed\n-\n-\n"
            "shown for\n/ gone\n\"Find: \"\n@RGB\n**\nThe instruction\n*\n" +
                parameters + ",SIX.VEC," + itemFile + "\n0,-1,-1,-1,0,99\n0\n" + list + "***\n");
    }

    test::Player& start(int tasks) { return launch({.file = "SMALL", .tasks = tasks}); }

    test::Player& start(const std::string& argument) { return launchWith(argument); }
};

}  // namespace lore
