#pragma once

#include <gmock/gmock.h>

#include "platform/controls.h"
#include "testing/exercise_test.h"

namespace sums {

/// Plays the program on an exercise file with one alternative. No practice is offered unless a test asks for it.
class SumsTest : public test::ExerciseTest {
protected:
    SumsTest() { settings.runModeSelection = formats::VariantMode::First; }

    /// `parameters` goes up to the answer length; `rest` is the ranges or the list.
    void writeLesson(const std::string& parameters, const std::string& rest) {
        installation.writeText(
            installation.languageFile("SMALL"),
            "A lesson\n**\n-\n/ late (\\ early)\nsecond try rule\nexplained 1\nexplained 2\nAnswer:\n"
            "Again.\n-\nExplain?\n/% of \\\n/ of \\ in %\n+-¨:\n"
            "\"16,0,0,1,2,0,4,8,4,56,26,36,33,37,63,0\"\n**\nThe instruction\n*\n" +
                parameters + ",SUMS.VEC,,0,0\n" + rest + "\n***\nThe next instruction\n*\n");
    }

    test::Player& start(int tasks, int practiceTasks = 0, platform::Size screen = {640, 480}) {
        return launch({.file = "SMALL", .tasks = tasks, .option = practiceTasks}, {.screen = screen});
    }

    /// Starts, and leaves the instruction.
    test::Player& begin(int tasks, platform::Size screen = {640, 480}) {
        start(tasks, 0, screen).press(space);
        return *player_;
    }

    void answer(const std::string& text, double seconds = 1) {
        player_->wait(seconds);
        player_->type(text + "\n");
    }

    const platform::Control& box() const {
        for (const platform::Control* control : player_->controls()) {
            if (dynamic_cast<const platform::TextBox*>(control)) return *control;
        }
        throw std::runtime_error("no answer box");
    }

    void expectShown(const std::string& text) const {
        EXPECT_TRUE(player_->shows(text)) << text << " is not in\n" << player_->screenText();
    }

    formats::VvorSettings& settings = installation.settings();
};

}  // namespace sums
