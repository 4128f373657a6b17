#include <algorithm>

#include "base/text.h"
#include "exercises/6reason/forms.h"
#include "exercises/6reason/points_form.h"
#include "runtime/parts/choice_list.h"
#include "runtime/run/feedback.h"
#include "runtime/run/texts.h"

namespace reason {
namespace {

constexpr double textPoints = 14;
constexpr double statementPoints = 20;

/// The row of the task: the practice has the first rows, the counted run those behind them.
const LogicTask& taskOf(const runtime::Session& session, const std::vector<LogicTask>& tasks, int practiceRows) {
    const runtime::Phase& phase = session.phase;
    return tasks.at(phase.taskNo - 1 + (phase.practice ? 0 : practiceRows));
}

/// Three statements beside their heading, a question, and the five answers in a list.
class LogicListForm : public PointsForm {
public:
    LogicListForm(runtime::Session& session, const Parameters& parameters, const std::vector<LogicTask>& tasks,
                  int practiceRows)
        : PointsForm(session, parameters, {.place = "LogikA: newTask", .verdictTop = 360, .lineTop = 400}),
          tasks_(tasks),
          practiceRows_(practiceRows) {
        okButton().onClick = [this] { list_.choose(); };
        double widest = 0;
        for (int answer = 0; answer < logicAnswerCount; ++answer) {
            answers_.push_back(texts()[static_cast<int>(Text::FirstAnswer) + answer]);
            widest = std::max(widest, designWidth(answers_.back(), textPoints));
        }
        statementLeft_ = std::max(designWidth(texts()[Text::LogicHeading], textPoints) + 8, 319 - widest / 2);
    }

private:
    void presentTask() override {
        clearTask();
        task_ = &taskOf(session(), tasks_, practiceRows_);
        const platform::Font font = fontOf(textPoints);
        const platform::Colour ink = colour(Slot::Text);
        printAt({6, 36}, texts()[Text::LogicHeading], ink, font);
        for (int statement = 0; statement < 3; ++statement) {
            const std::string text =
                statement < static_cast<int>(task_->statements.size()) ? task_->statements[statement] : "";
            printAt({statementLeft_ + 6, 36.0 * (statement + 1)}, text, ink, font);
        }
        sketch().line({0, 140}, {639, 140}, {ink, scale().pixelSize()});
        printAt({6, 150}, texts()[parameters().questionField], ink, font);
        list_.preselect(0);
        list_.open(answers_, {.left = 320,
                              .centred = true,
                              .fit = {{.font = font, .atMost = 600}},
                              .top = 200,
                              .rowHeight = 26,
                              .frameColour = ink});
        list_.print(font, ink, 3);
        startTask();
    }

    void onTimeOut() override { list_.choose(); }

    void chosen(int row) {
        const runtime::Place place(session(), "LogikA: feedback");
        const int solution = std::tolower(static_cast<unsigned char>(task_->solution.at(0))) - 'a';
        judge(row == solution, answers_.at(solution));
    }

    const std::vector<LogicTask>& tasks_;
    const int practiceRows_;
    const LogicTask* task_ = nullptr;
    std::vector<std::string> answers_;
    double statementLeft_ = 0;
    runtime::ChoiceList list_{*this, [this](int row) { chosen(row); }};
};

/// Statements in a box, answered by a typed letter or digit.
class LogicKeyForm : public PointsForm {
public:
    LogicKeyForm(runtime::Session& session, const Parameters& parameters, const std::vector<LogicTask>& tasks,
                 int practiceRows)
        : PointsForm(session, parameters,
                     {.place = "LogikB: newTask", .withOk = false, .verdictTop = 370, .lineTop = 410}),
          tasks_(tasks),
          practiceRows_(practiceRows) {}

private:
    void presentTask() override {
        clearTask();
        typed_.hide();
        task_ = &taskOf(session(), tasks_, practiceRows_);
        // The box is measured by the statements as they are printed, so that it holds them.
        double widest = 0;
        for (const std::string& statement : task_->statements) {
            widest = std::max(widest, designWidth(statement, statementPoints));
        }
        const platform::Font large = fontOf(statementPoints);
        for (size_t statement = 0; statement < task_->statements.size(); ++statement) {
            printCentred({319, 36.0 * static_cast<double>(statement + 1) + 80}, task_->statements[statement],
                         colour(Slot::Statement), large);
        }
        sketch().box({290 - widest / 2, 105}, {350 + widest / 2, 225}, {colour(Slot::Box), scale().pixelSize()});
        printCentred({319, 280}, texts()[parameters().questionField], colour(Slot::Text), fontOf(textPoints));
        startTask();
    }

    void onCharacter(platform::CharEvent& typed) override {
        const char32_t character = typed.character;
        const bool letter = (character >= U'a' && character <= U'z') || (character >= U'A' && character <= U'Z');
        if (letter || (character >= U'0' && character <= U'9')) {
            typed.swallow();
            give(runtime::upperCaseOem(std::string(1, static_cast<char>(character))));
        }
    }

    void onKey(platform::KeyEvent& key) override {
        const int code = key.code;
        const bool answerKey = code == 18 || (code >= 'A' && code <= 'Z') || (code >= '0' && code <= '9') ||
                               (code >= 96 && code <= 105) || code == 144;
        if (!answerKey) runtime::playWarn(session());
    }

    void onTimeOut() override { give(" "); }

    void give(const std::string& key) {
        const runtime::Place place(session(), "LogikB: feedback");
        typed_.setText(key);
        typed_.show();
        judge(task_->solution == key, task_->solution);
    }

    const std::vector<LogicTask>& tasks_;
    const int practiceRows_;
    const LogicTask* task_ = nullptr;
    platform::Label typed_{*this, scaled({.bounds = {0, 320, 640, 40},
                                          .font = {.pointSize = 20.25},
                                          .textColour = colour(Slot::Statement),
                                          .align = platform::Alignment::Centre,
                                          .visible = false})};
};

}  // namespace

Outcome playLogic(runtime::Session& session, const Parameters& parameters, const std::vector<LogicTask>& tasks,
                  int practiceRows) {
    if (session.phase.practice) session.phase.taskCount = std::min(session.phase.taskCount, practiceRows);
    if (parameters.has(Option::TypedAnswer)) {
        return {.tally = LogicKeyForm(session, parameters, tasks, practiceRows).play()};
    }
    return {.tally = LogicListForm(session, parameters, tasks, practiceRows).play()};
}

}  // namespace reason
