#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/random.h"
#include "exercises/6witness/scene.h"
#include "formats/result_records.h"
#include "runtime/run/answer.h"
#include "runtime/run/tally.h"

namespace runtime {
class Legend;
}

/// The questions after a scene, and what the run's answers come to.
namespace witness {

/// One question as the form shows it: texts still in the OEM page.
struct AskedQuestion {
    /// The item whose texts, answers and letter are used.
    int item = 0;
    std::string question;
    /// A second line of its own, for the items that have one.
    std::string extraLine;
    std::vector<std::string> answers;
    /// From 0.
    int right = 0;
};

/// The question in slot `slot` (from 0) of the scene's list, or nothing where the list asks about the sounds and the
/// scene had none. The first cars are asked about in one of two ways, and so is the saying.
std::optional<AskedQuestion> askQuestion(const Scene& scene, int slot, bool soundOn, base::Random& random);

/// Outer blanks dropped, runs of blanks made one, and the arrow characters 16 and 17 written as ">" and "<".
std::string cleanAnswer(std::string_view answer);

/// A question too wide for one line is split at the first blank from its middle on, else at the last blank before it;
/// one without blanks stays one line. The first line is empty when there is only one.
std::pair<std::string, std::string> splitQuestion(const std::string& text);

/// What the tally of a run counts beyond right and wrong: the questions shown and the answers offered with them,
/// whose quotient is the chance of a right guess.
inline constexpr runtime::Counter questionsShown{"questions"};
inline constexpr runtime::Counter choicesOffered{"choices"};

/// The counts of a run, kept after each answer: the tally of the scenes booked so far and the answers of the current
/// one.
class RunCounts {
public:
    RunCounts(int taskCount, int questionsPerTask)
        : taskCount_(taskCount),
          questionsPerTask_(questionsPerTask),
          tally_(taskCount, runtime::FirstHalf::RoundedDown) {}

    void startTask();
    void ask(int answersOffered);
    void answer(bool right);
    /// The scene's answers as one task, for the caller to book in tally(): the per cent of them right, and the chance
    /// of a guess in the list of times. The scene's counts start again.
    runtime::Answer endTask();
    /// The scenes booked so far; the first half ends after half of them, rounded down.
    runtime::Tally& tally() { return tally_; }

    /// Whether the answer just given was the run's last.
    bool lastAnswer() const { return answers() == taskCount_ * questionsPerTask_; }
    double percentRight() const { return answers() == 0 ? 0 : right() * 100.0 / answers(); }
    int taskQuestions() const { return taskQuestions_; }

    bool answered() const { return answers() > 0; }
    /// Values 1 to 3, 6 to 8 and 13.
    void store(runtime::Legend& legend) const;

private:
    int right() const { return tally_.all().right + taskRight_; }
    int answers() const { return tally_.all().right + tally_.all().wrong + taskAnswers_; }

    int taskCount_;
    int questionsPerTask_;
    int taskRight_ = 0;
    int taskAnswers_ = 0;
    int taskQuestions_ = 0;
    int taskChoices_ = 0;
    runtime::Tally tally_;
};

}  // namespace witness
