#include "exercises/6witness/questions.h"

#include "base/number.h"
#include "base/text.h"
#include "runtime/run/ending.h"

namespace witness {

std::optional<AskedQuestion> askQuestion(const Scene& scene, int slot, bool soundOn, base::Random& random) {
    int item = scene.record.questions.at(slot);
    if (item == static_cast<int>(Question::Sounds) && !soundOn) return std::nullopt;
    AskedQuestion asked;
    if (item == static_cast<int>(Question::FirstCar)) {
        // One car is first and last at once, so it is asked about in the words of the fourth item.
        item = scene.carCount == 1 ? static_cast<int>(Question::FirstCarAgain) : 2 + randomInt(random, 2) - 1;
    } else if (item == static_cast<int>(Question::Author)) {
        item = 15 + randomInt(random, 2) - 1;
    } else if (item == static_cast<int>(Question::MarkedSign)) {
        item += scene.blinkingSign ? 1 : 0;
    } else if (item >= 5 && item <= 8) {
        asked.extraLine = scene.record.text(item + 64);
    } else if (item == static_cast<int>(Question::UnderSign)) {
        asked.extraLine = scene.record.text(SceneText::UnderSignQuestion);
    }
    asked.item = item;
    const Item& texts = scene.item(item);
    asked.question = texts.lines.empty() ? std::string() : texts.lines[0];
    for (int i = 1; i <= texts.alternatives(); ++i) asked.answers.push_back(cleanAnswer(texts.lines[i]));
    asked.right = scene.letter.at(item) - 'a';
    return asked;
}

std::string cleanAnswer(std::string_view answer) {
    std::string text = base::trim(answer);
    std::string single;
    for (const char c : text) {
        if (c == ' ' && single.ends_with(' ')) continue;
        single += c == 16 ? '>' : c == 17 ? '<' : c;
    }
    return single;
}

std::pair<std::string, std::string> splitQuestion(const std::string& text) {
    const size_t middle = text.size() / 2;
    size_t blank = middle == 0 ? std::string::npos : text.find(' ', middle - 1);
    if (blank == std::string::npos && middle > 0) blank = text.rfind(' ', middle - 1);
    if (blank == std::string::npos || blank == 0) return {std::string(), text};
    return {text.substr(0, blank), text.substr(blank + 1)};
}

void RunCounts::startTask() {
    taskQuestions_ = 0;
    taskChoices_ = 0;
    taskRight_ = 0;
    taskAnswers_ = 0;
}

void RunCounts::ask(int answersOffered) {
    ++taskQuestions_;
    taskChoices_ += answersOffered;
}

void RunCounts::answer(bool right) {
    taskRight_ += right;
    ++taskAnswers_;
}

runtime::Answer RunCounts::endTask() {
    const double questions = std::max(taskQuestions_, 1);
    runtime::Answer task{.right = taskRight_ == taskQuestions_,
                         .value = static_cast<int>(base::roundHalfEven(taskRight_ * 100.0 / questions)),
                         .counts = {{questionsShown, taskQuestions_}, {choicesOffered, taskChoices_}},
                         .rightCount = taskRight_,
                         .wrongCount = taskQuestions_ - taskRight_,
                         .listedTime = taskChoices_ == 0 ? 0 : taskQuestions_ / static_cast<double>(taskChoices_),
                         // The chance of a right guess is a quotient of whole counts, kept as value 13 keeps the run's.
                         .listedForm = runtime::ListedForm::Full};
    startTask();
    return task;
}

void RunCounts::store(runtime::Legend& legend) const {
    if (answers() == 0) return;
    const auto percent = [](const runtime::Totals& part) {
        return static_cast<float>(part.right * 100.0 / (part.right + part.wrong));
    };
    const runtime::Totals& all = tally_.all();
    const formats::GeneralResultRecord& stored = legend.stored();
    legend.setScore(static_cast<float>(percentRight()));
    // The tally's counts are set here rather than stored with it: its times are not seconds, and the mean times
    // (values 4, 5 and 14) stay unmeasured.
    legend.setCounts(all.right, all.wrong);
    // A run of one task is all second half. The second half is measured by its own answers, so that an odd task
    // count cannot pass 100 per cent.
    const std::optional<runtime::Tally::Halves> halves = tally_.halves();
    double first = stored.firstHalfScore;
    if (halves && halves->first.right + halves->first.wrong > 0) {
        first = percent(halves->first);
        legend.setFirstHalfWrong(halves->first.wrong);
    }
    const runtime::Totals& second = halves ? halves->second : all;
    legend.setHalfScores(first, second.right + second.wrong > 0 ? percent(second) : stored.secondHalfScore);
    // Value 13 keeps the chance of a right guess over the run: questions shown per answer offered.
    if (all.counts[choicesOffered] > 0)
        legend.setHalfTimes(all.counts[questionsShown] / all.counts[choicesOffered], stored.secondHalfTime);
}

}  // namespace witness
