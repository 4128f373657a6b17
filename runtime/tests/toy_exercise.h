#pragma once

#include <gmock/gmock.h>

#include <optional>

#include "runtime/forms/exercise.h"
#include "runtime/forms/phases.h"
#include "runtime/forms/start_form.h"
#include "runtime/forms/task_form.h"
#include "runtime/run/exercise_file.h"
#include "runtime/run/palette.h"
#include "runtime/run/profile.h"
#include "runtime/run/results.h"
#include "testing/installation.h"
#include "testing/player.h"

namespace runtime {

/// Every task is answered by a digit key, which is also its value.
class DigitForm : public TaskForm {
public:
    explicit DigitForm(Session& session)
        : TaskForm(session, {.form = {.place = "digits"}, .input = {.onlyWhileAnswering = true}}) {}

private:
    void presentTask() override { startAnswer(); }

    void onKey(platform::KeyEvent& key) override {
        if (key.code >= '0' && key.code <= '9') answer({.right = key.code > '4', .value = key.code - '0'});
    }
};

/// Runs an exercise made up by the test in an installation of its own.
class ToyExercise : public testing::Test {
protected:
    static constexpr platform::Modifiers alt{.alt = true};

    ToyExercise() {
        installation.writeText(installation.languageFile("TOYEX"),
                               "A toy\n**\nfirst text\n\"16,0,2,4,0,0,0,0,0,0,0,0,0,0,0,8\"\n**\n"
                               "Press a digit.\n*\n11\n***\nPress it again.\n*\n22\n***\n");
        installation.useFullPaths();
    }

    /// Three tasks, with two for practice.
    void prepare(int alternative = 1) {
        argument = installation.prepareRun({.file = "TOYEX", .tasks = 3, .option = 2, .alternative = alternative});
    }

    test::Player& play(const Profile& profile, const Exercise& exercise, const test::PlayerSetup& setup = {}) {
        if (argument.empty()) prepare();
        player_.reset();
        return player_.emplace(
            [this, profile, exercise] {
                char* arguments[] = {argument.data(), argument.data()};
                runExercise(2, arguments, profile, exercise);
            },
            setup);
    }

    template <typename Setup, typename Outcome>
    test::Player& play(const Profile& profile, const ExerciseTable<Setup, Outcome>& table) {
        if (argument.empty()) prepare();
        player_.reset();
        return player_.emplace([this, profile, &table] {
            char* arguments[] = {argument.data(), argument.data()};
            runExercise(2, arguments, profile, table);
        });
    }

    static constexpr ResultPlan digitPlan{.lists = {formats::ListFlag::Values, formats::ListFlag::Times}};

    static Exercise digits(StartScreen screen = {}) {
        return [screen](Session& session) {
            session.palette.useIndexes(openExerciseFile(session).texts.fromEnd(0));
            describeRun(session, digitPlan);
            showStartForm(session, screen);
            const Tally tally = runPhases(session, [&] { return DigitForm(session).play(); });
            endRun(session, {.tally = &tally});
        };
    }

    test::Installation installation;
    std::string argument;

private:
    std::optional<test::Player> player_;
};

}  // namespace runtime
