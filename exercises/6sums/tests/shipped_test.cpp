// Works out every shipped task from its text alone, and compares that with what the program would accept.

#include <gmock/gmock.h>

#include <cmath>
#include <cstdio>

#include "base/text.h"
#include "exercises/6sums/lesson.h"
#include "runtime/run/profile.h"
#include "runtime/run/session.h"
#include "testing/installation.h"
#include "testing/player.h"

namespace sums {
namespace {

/// Calculates a term by the rules of school arithmetic. A slash binds a fraction more tightly than any operation.
class Term {
public:
    explicit Term(std::string text) {
        const char* const spellings[][2] = {{" ", ""},  {",", "."}, {"×", "*"}, {"·", "*"},
                                            {"÷", ":"}, {"²", "^"}, {"√", "r"}};
        for (const auto& [from, to] : spellings) text = base::replace(text, from, to);
        text_ = text;
    }

    /// Up to the equals sign.
    double value() {
        const double result = sum();
        if (!take('=') && at_ < text_.size()) throw std::runtime_error("no term: " + text_);
        return result;
    }

private:
    bool take(char sign) { return text_[at_] == sign && ++at_; }

    double sum() {
        for (double result = product();;) {
            const int sign = take('+') ? 1 : -take('-');
            if (sign == 0) return result;
            result += sign * product();
        }
    }

    double product() {
        for (double result = factor();;) {
            const int power = take('*') ? 1 : -take(':');
            if (power == 0) return result;
            result *= std::pow(factor(), power);
        }
    }

    double factor() {
        if (take('r')) return std::sqrt(factor());
        if (take('(')) {
            const double inner = sum();
            return take(')') ? inner : NAN;
        }
        size_t length = 0;
        const double number = std::stod(text_.substr(at_), &length);
        at_ += length;
        return take('^') ? number * number : take('/') ? number / factor() : number;
    }

    std::string text_;
    size_t at_ = 0;
};

double solve(const std::string& line) {
    double first = 0;
    double second = 0;
    if (std::sscanf(line.c_str(), "%lf%% %*s %lf", &first, &second) == 2) return first * second / 100;
    if (base::contains(line, "%") && std::sscanf(line.c_str(), "%lf %*s %lf", &first, &second) == 2) {
        return 100 * first / second;
    }
    return Term(line).value();
}

std::string fractionText(double value) {
    int denominator = 1;
    while (std::abs(value * denominator - std::round(value * denominator)) > 1e-9) ++denominator;
    return base::format(denominator > 1 ? "%.0f/%d" : "%.0f", value * denominator, denominator);
}

/// The answer as it can be typed into this alternative's box.
std::string typeable(double value, const Parameters& parameters) {
    const std::string text = parameters.has(Mode::Fractions) ? fractionText(value)
                                                             : base::format("%.*f", parameters.resultDecimals(), value);
    EXPECT_LE(base::length(text), parameters.answerLength) << text;
    return text;
}

void checkTask(const Task& task, const Parameters& parameters) {
    const double result = solve(task.line);
    EXPECT_TRUE(task.accepts(typeable(result, parameters))) << task.line << result;
    EXPECT_FALSE(task.accepts(base::format("%g", result + 1))) << task.line;
}

void checkGenerated(const Lesson& lesson) {
    for (int seed = 0; seed < 40; ++seed) {
        base::Random random(seed);
        Generator generator(lesson.parameters, lesson.notation, random);
        Difficulty difficulty(lesson.ranges, seed % 4 == 0 ? std::nullopt : lesson.rangeSteps);
        for (int count = 0; count < 25; ++count) {
            checkTask(generator.generateTask(difficulty.ranges()), lesson.parameters);
            difficulty.noteAnswer(random.chance(seed % 4 / 3.0));
        }
    }
}

/// Every calculation of the explanation is right, and the last one gives the solution.
void checkExplained(const ExplainedTask& task, const Parameters& parameters) {
    SCOPED_TRACE(task.text);
    double last = NAN;
    for (const std::string& line : base::splitLines(base::replace(task.explanation, "   ", "\n"))) {
        if (!base::contains(line, "=")) continue;
        last = Term(line).value();
        EXPECT_NEAR(last, Term(line.substr(line.find('=') + 1)).value(), 1e-9) << line;
    }
    EXPECT_EQ(typedValue(typeable(last, parameters)), task.solution);
}

void checkAlternative(runtime::Session& session) {
    Lesson lesson = readLesson(session);
    loadTasks(session, lesson);
    const Parameters& parameters = lesson.parameters;
    if (parameters.source() == Source::Generated) return checkGenerated(lesson);

    const TaskList list = lesson.unreadList
                              ? readRestOfList(*lesson.unreadList, session.codePage(), 0, parameters.entryCount)
                              : lesson.levelledTasks;
    EXPECT_GE(list.size() + lesson.explainedTasks.size(), 2u * session.commandLine.taskCount);
    for (const ListEntry& entry : list) checkTask(entry.task, parameters);
    for (const ExplainedTask& task : lesson.explainedTasks) checkExplained(task, parameters);
}

TEST(ShippedTasks, AcceptTheirArithmeticallyRightAnswers) {
    for (const std::string language : {"USA", "D"}) {
        test::Installation installation(language);
        installation.settings().runModeFlags.set(formats::RunMode::Adaptive);
        installation.useFullPaths();
        const auto alternatives = installation.alternatives("6sums");
        ASSERT_FALSE(alternatives.empty());
        for (const formats::AlternativeRecord& alternative : alternatives) {
            const test::Player player([&] {
                SCOPED_TRACE(language + " " + std::to_string(alternative.code));
                const runtime::Profile profile{.logId = "Sums"};
                runtime::Session session(profile, installation.prepareRun(alternative));
                runtime::startUp(session);
                checkAlternative(session);
            });
        }
    }
}

}  // namespace
}  // namespace sums
