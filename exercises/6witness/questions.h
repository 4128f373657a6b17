#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/random.h"
#include "exercises/6witness/scene.h"
#include "formats/result_records.h"
#include "runtime/result_plan.h"
#include "runtime/results.h"
#include "runtime/tally.h"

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

/// The counts of a run, kept after each answer.
class RunCounts {
public:
    RunCounts(int taskCount, int questionsPerTask)
        : taskCount_(taskCount),
          questionsPerTask_(questionsPerTask),
          tally_(taskCount, runtime::FirstHalf::RoundedDown) {}

    void startTask();
    void ask(int answersOffered);
    void answer(bool right);
    /// Lists the task and adds it to its half.
    runtime::TaskEntry endTask();

    /// Whether the answer just given was the run's last.
    bool lastAnswer() const { return answers_ == taskCount_ * questionsPerTask_; }
    double percentRight() const { return answers_ == 0 ? 0 : right_ * 100.0 / answers_; }
    int taskQuestions() const { return taskQuestions_; }

    bool answered() const { return answers_ > 0; }
    /// Values 1 to 3, 6 to 8 and 13.
    void store(runtime::Legend& legend) const;

private:
    int taskCount_;
    int questionsPerTask_;
    int right_ = 0;
    int answers_ = 0;
    int questionTotal_ = 0;
    int choiceTotal_ = 0;
    int taskRight_ = 0;
    int taskQuestions_ = 0;
    int taskChoices_ = 0;
    /// The answers of each task; the first half ends after half the tasks, rounded down.
    runtime::Tally tally_;
};

}  // namespace witness
