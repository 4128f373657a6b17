#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "formats/person.h"
#include "formats/vvor.h"
#include "tools/6intake/arguments.h"
#include "tools/6intake/questionnaire.h"

namespace intake {

template <class Value>
using ByQuestion = std::array<Value, questionNo::highest + 1>;

struct Answers {
    Answers() { numbers.fill(formats::PersonData::unanswered); }

    ByQuestion<int> numbers;
    ByQuestion<std::string> texts;
};

/// What the controls held, kept so that a question comes back as it was left.
struct Input {
    int row = 0;
    std::string text;
};

/// The way through a questionnaire: which question is asked, which answers are accepted, and the steps back.
class Interview {
public:
    /// `settings` name the person codes and the folders of each person's own files.
    Interview(Questionnaire questionnaire, const Arguments& arguments, formats::VvorSettings settings);

    const Questionnaire& questionnaire() const { return questionnaire_; }
    const Question& question() const { return questionnaire_.questions[history_.back()]; }
    const Input& earlierInput() const { return inputs_[question().number]; }
    bool atLastQuestion() const { return question().number == questionnaire_.questions.back().number; }
    bool canGoBack() const { return history_.size() > 1; }
    bool finished() const { return finished_; }
    const Answers& answers() const { return answers_; }

    /// Takes the answer and moves on, or returns the message with which it is refused.
    std::optional<std::string> answer(const Input& input);
    void goBack();

private:
    std::optional<std::string> WerteHolen(const Input& input);
    bool acceptsText(const std::string& text) const;
    /// Why the code of a new person is refused though no person has it.
    std::optional<std::string> leftFilesRefusal(const std::string& code) const;
    bool isAsked(const Question& question) const;
    void skip(const Question& question);

    Questionnaire questionnaire_;
    bool newPerson_;
    formats::VvorSettings settings_;
    std::string vvorDirectory_;
    Answers answers_;
    ByQuestion<Input> inputs_;
    std::vector<size_t> history_{0};
    bool finished_ = false;
};

/// The characters that a typed or pasted one becomes in the answer (a letter that the code page lacks is entered as
/// it will be stored, "Ł" as "L", "€" as "EUR"); nothing if it is refused.
std::optional<std::u32string> filterCharacter(const Question& question, char32_t typed, bool boxIsEmpty,
                                              base::CodePage page);

}  // namespace intake
