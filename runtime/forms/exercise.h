#pragma once

#include <functional>

#include "runtime/forms/phases.h"
#include "runtime/forms/start_form.h"
#include "runtime/run/result_plan.h"
#include "runtime/run/session.h"

namespace runtime {

/// One whole run, from reading the parameters to writing the result. The program ends when it returns.
using Exercise = std::function<void(Session&)>;

/// The body of an exercise's main: starts up, runs `exercise`, and turns any error into a report and a cancel record.
int runExercise(int argc, char** argv, const Profile& profile, const Exercise& exercise);

/// An exercise in the usual order, which the runtime runs: the alternative is read, the run described, the start form
/// shown, the practice played if it was accepted and then the counted tasks, and the result stored. `Setup` is what
/// the exercise reads (parameters, material, rules that last across both phases); `Outcome` what a phase comes to.
/// The members are in the order in which the run calls them; those left empty do nothing.
/// A program with several kinds of task may choose a table for each with runTable. A program whose order truly
/// differs gives runExercise a function of its own, and uses describeRun and endRun.
template <typename Setup, typename Outcome>
struct ExerciseTable {
    ResultPlan plan;
    std::function<Setup(Session&)> read;
    /// Whether `read` describes the run itself (describeRun) as soon as it has what the record needs, so that a bad
    /// value found later in the alternative leaves a cancel record that names what came before it. The table's
    /// plan, planOf and facts are then left unused.
    bool describedByRead = false;
    /// The plan, in place of `plan`, where the alternative chooses it (such as by its kind of task). The lists are
    /// then noted no sooner than the run is described.
    std::function<const ResultPlan&(const Setup&)> planOf = {};
    /// How this alternative adds to the plan.
    std::function<RunFacts(const Setup&)> facts = {};
    /// Reads what else the run is made of, such as pictures, a scene or colours, once the run is described: a cancel
    /// record for a file that is missing or bad then notes the alternative.
    std::function<void(Session&, Setup&)> load = {};
    /// For an alternative that is no run of tasks, such as only a demonstration or a browser: shows it, writes its
    /// result and returns true, and the run ends there, before the loaded step is noted unless wholeRunAt says
    /// otherwise.
    std::function<bool(Session&, Setup&)> wholeRun = {};
    /// Where such a run needs what the plan notes at the loaded step and the material that `prepare` reads, it comes
    /// after them: RecordStep::Loaded.
    RecordStep wholeRunAt = RecordStep::Described;
    /// Reads what the start form depends on, such as a list whose length gives the variants, once what the plan
    /// notes at the loaded step is in a cancel record.
    std::function<void(Session&, Setup&)> prepare = {};
    /// The lines, offer and variants of the start form.
    std::function<StartScreen(Session&, const Setup&)> start = {};
    /// Takes what the client chose on the start form before the first phase: reads the chosen variant's material,
    /// or shows the demonstration that was accepted and keeps in `Setup` what the result needs of it.
    std::function<void(Session&, Setup&, const StartChoice&)> chosen = {};
    /// Plays the tasks of session.phase.
    std::function<Outcome(Session&, Setup&)> play;
    /// For counted tasks in blocks, each played and stored (`end`) on its own after the practice: how many there are.
    std::function<int(const Setup&)> blocks = {};
    /// Readies the setup before each block, from 0, and returns the variant that names the block, from 1 for "A".
    std::function<int(Session&, Setup&, int block)> nextBlock = {};
    /// The tally to store, and the legend's values.
    std::function<Ending(Session&, const Setup&, const Outcome&)> end;
    /// Follows the stored result, or each block's, such as passes over the tasks that went wrong (offerRepeats).
    std::function<void(Session&, Setup&, Outcome&)> afterResult = {};
    PracticeEnd practiceEnd = PracticeEnd::Notice;
};

/// Runs `frame` in a session that has started up: for a program that chooses one of several tables once it has read
/// what decides between them, such as the kind of task of the alternative.
template <typename Setup, typename Outcome>
void runTable(Session& session, const ExerciseTable<Setup, Outcome>& frame) {
    const bool planKnown = !frame.planOf && !frame.describedByRead;
    if (planKnown && frame.plan.noted.lists == RecordStep::Start) noteLists(session, frame.plan.lists);
    Setup setup = frame.read(session);
    if (!frame.describedByRead) {
        describeRun(session, frame.planOf ? frame.planOf(setup) : frame.plan,
                    frame.facts ? frame.facts(setup) : RunFacts{});
    }
    if (frame.load) frame.load(session, setup);
    const auto wholeRun = [&](RecordStep step) {
        return frame.wholeRun && frame.wholeRunAt == step && frame.wholeRun(session, setup);
    };
    if (wholeRun(RecordStep::Described)) return;
    reachStep(session, RecordStep::Loaded);
    if (frame.prepare) frame.prepare(session, setup);
    if (wholeRun(RecordStep::Loaded)) return;
    const StartChoice choice = showStartForm(session, frame.start ? frame.start(session, setup) : StartScreen{});
    if (frame.chosen) frame.chosen(session, setup, choice);
    if (frame.blocks) {
        if (session.phase.practice) {
            frame.play(session, setup);
            frame.practiceEnd == PracticeEnd::Notice ? endPractice(session) : startMainPhase(session);
        }
        for (int block = 0, count = frame.blocks(setup); block < count; ++block) {
            startBlock(session, frame.nextBlock(session, setup, block));
            Outcome outcome = frame.play(session, setup);
            endRun(session, frame.end(session, setup, outcome));
            if (frame.afterResult) frame.afterResult(session, setup, outcome);
        }
        return;
    }
    Outcome outcome = runPhases(
        session, [&] { return frame.play(session, setup); }, frame.practiceEnd);
    endRun(session, frame.end(session, setup, outcome));
    if (frame.afterResult) frame.afterResult(session, setup, outcome);
}

template <typename Setup, typename Outcome>
int runExercise(int argc, char** argv, const Profile& profile, const ExerciseTable<Setup, Outcome>& frame) {
    return runExercise(argc, argv, profile, [&frame](Session& session) { runTable(session, frame); });
}

}  // namespace runtime
