#include "exercises/6quiz/rules.h"

#include <algorithm>
#include <cmath>

#include "base/number.h"
#include "base/text.h"
#include "runtime/run/require.h"
#include "runtime/run/texts.h"

namespace quiz {

std::string upper(std::string_view text) {
    return runtime::upperCaseOem(text, "ß");
}

std::vector<std::string> answerWords(std::string_view answer) {
    std::vector<std::string> words = base::split(answer, ' ');
    for (std::string& word : words) {
        if (word.starts_with('(')) word.erase(0, 1);
        if (word.ends_with(')')) word.pop_back();
    }
    return words;
}

namespace {

/// " A B " holds " B ": the typed text is one word, or a run of whole words, of the answer.
bool wordRunOf(std::string_view answer, std::string_view typed) {
    return base::contains(" " + std::string(answer) + " ", " " + std::string(typed) + " ");
}

}  // namespace

bool typedTextRight(TextRule rule, std::string_view answer, std::string_view typed, std::string_view ignoredWords) {
    std::string given = upper(base::trim(typed));
    if (given.empty()) return false;
    switch (rule) {
        case TextRule::WordRun:
            return wordRunOf(upper(base::trim(answer)), given);
        case TextRule::Alternatives:
            if (ignoredWords == "to ," && !given.starts_with("TO ") && answer.starts_with("to ")) given = "TO " + given;
            return wordRunOf(upper(answer), given);
        case TextRule::Default:
            break;
    }
    std::string expected = upper(answer);
    // The listed words are taken out of both sides alike, also inside longer words. An empty field, as at the end of
    // "to ,", names no word.
    for (const std::string& word : base::split(upper(ignoredWords), ',')) {
        if (word.empty() || ignoredWords.empty()) continue;
        expected = base::replace(expected, word, "@&@");
        given = base::replace(given, word, "@&@");
    }
    expected = base::trim(expected);
    std::string head(answer);
    if (const size_t bracket = head.find('('); bracket != std::string::npos && bracket >= 1) {
        head = base::trim(head.substr(0, bracket));
    }
    if (given == upper(head) || given == expected) return true;
    const std::vector<std::string> words = answerWords(expected);
    return std::ranges::find(words, given) != words.end();
}

std::optional<long> typedNumber(std::string_view typed) {
    std::string text = upper(base::trim(typed));
    if (text.empty()) return std::nullopt;
    for (char& c : text) {
        if (c == 'O') c = '0';
        if (c == ',') c = '.';
    }
    return static_cast<long>(base::roundHalfEven(base::leadingNumber(text)));
}

double answerNumber(std::string_view answer) {
    return base::leadingNumber(answer);
}

int QuestionPicker::pick(std::string_view digits, int level) {
    const int count = static_cast<int>(used_.size());
    runtime::require(count > 0, "The pass has questions to ask");
    const auto fits = [&](int i) {
        return !used_[i] && (digits.empty() || (i < static_cast<int>(digits.size()) && digits[i] - '0' == level));
    };
    int taken = -1;
    int draw = 0;
    for (int attempt = 1; attempt <= 60; ++attempt) {
        draw = random_.below(count);
        if (fits(draw) && (draw != last_ || count == 1)) {
            taken = draw;
            break;
        }
    }
    if (taken < 0) {
        for (int j = 0; j < count && taken < 0; ++j) {
            if (fits(j)) taken = j;
        }
    }
    if (taken < 0) taken = draw;
    used_[taken] = true;
    last_ = taken;
    return taken;
}

ChoiceEntries drawChoices(const std::string& answer, const std::vector<std::string>& pool, int length,
                          base::Random& random) {
    std::vector<std::string> others;
    for (const std::string& text : pool) {
        if (text != answer && std::ranges::find(others, text) == others.end()) others.push_back(text);
    }
    // A pool with too few different texts makes a shorter list rather than a draw that never ends.
    const int entries = std::min(length, static_cast<int>(others.size()) + 1);
    ChoiceEntries choices{.right = random.below(entries)};
    for (int i = 0; i < entries; ++i) {
        if (i == choices.right) {
            choices.entries.push_back(answer);
            continue;
        }
        for (;;) {
            const std::string& drawn = pool[random.below(static_cast<int>(pool.size()))];
            if (drawn != answer && std::ranges::find(choices.entries, drawn) == choices.entries.end()) {
                choices.entries.push_back(drawn);
                break;
            }
        }
    }
    return choices;
}

std::string choiceRecord(const ChoiceEntries& choices) {
    std::string record = base::str(choices.right + 1) + "}";
    for (const std::string& entry : choices.entries) record += entry + "}";
    return record;
}

ChoiceEntries readChoiceRecord(std::string_view record, int length) {
    const std::vector<std::string> fields = base::split(record, '}');
    runtime::require(fields.size() >= 2 && base::trim(fields.back()).empty(), "A logged list ends its fields with }");
    ChoiceEntries choices{.right = base::toInt(base::val(fields[0])) - 1};
    for (size_t i = 1; i + 1 < fields.size() && static_cast<int>(choices.entries.size()) < length; ++i) {
        choices.entries.push_back(base::trim(fields[i]));
    }
    runtime::require(choices.right >= 0 && choices.right < static_cast<int>(choices.entries.size()),
                     "A logged list names its right entry");
    return choices;
}

HelpLines helpLines(const Parameters& parameters, const Question& question, std::string_view firstLetterLead,
                    std::string_view lastLetterLead) {
    const int count = parameters.helpLines();
    if (count > 0) return {question.lines[0], question.lines[1]};
    if (count == 0) return {};
    if (parameters.heardMorse()) return {question.question, {}};
    const std::string answer = base::trim(question.answer);
    if (answer.empty()) return {};
    const std::vector<std::string> letters = base::characters(answer);
    std::string last = letters.back();
    if (parameters.has(Mode::Alternatives)) {
        if (const int at = base::indexOf(answer, partSeparator); at > 0) last = letters.at(at - 1);
    }
    return {std::string(firstLetterLead) + " " + upper(letters.front()),
            std::string(lastLetterLead) + " " + upper(last)};
}

QuestionLines questionLines(std::string_view lead, std::string_view question, const LayoutModes& modes) {
    const std::string asked = base::trim(question);
    // The hint: the part behind a "#", up to the "|".
    std::string hint = asked;
    const size_t hash = hint.find('#');
    size_t bar = std::string::npos;
    if (hash != std::string::npos) {
        hint = hint.substr(hash + 1);
        bar = hint.find('|');
        if (bar != std::string::npos) hint = hint.substr(0, bar);
    }
    const std::string text(lead);
    std::string combined;
    std::string below;
    if (modes.heardMorse) {
        if (!text.ends_with(':') && !text.starts_with('&')) {
            combined = text;
        } else if (text.starts_with('@') || text.starts_with('&')) {
            combined = text.substr(1);
        }
    } else if (text.starts_with('@')) {
        combined = asked + " " + text.substr(1);
    } else if (text.starts_with('&')) {
        combined = asked;
        below = text.substr(1);
    } else {
        combined = base::trim(text + " " + asked);
    }
    QuestionLines lines;
    if (below.empty()) {
        if (!base::trim(text).ends_with(':')) combined += "?";
        lines.second = combined;
        return lines;
    }
    lines.second = below;
    const size_t split = modes.answerIsRest ? combined.find('|') : std::string::npos;
    if (split == std::string::npos) {
        lines.first = combined;
        return lines;
    }
    const std::string first = combined.substr(0, split);
    const size_t firstHash = modes.hashS ? first.find('#') : std::string::npos;
    lines.first = first.substr(0, firstHash);
    const std::string second = combined.substr(split + 1);
    const size_t secondHash = modes.hashS ? second.find('#') : std::string::npos;
    if (secondHash != std::string::npos) {
        lines.third = second.substr(0, secondHash) + "\n" + second.substr(secondHash + 1);
    } else if (modes.hintLine) {
        lines.third = hash != std::string::npos && bar != std::string::npos ? hint + "\n" + second : second;
    } else {
        lines.third = second;
        lines.thirdInFirstFont = true;
    }
    return lines;
}

std::string longAnswerText(std::string_view answer, std::string_view label) {
    std::string rest(answer);
    std::string first;
    while (base::length(rest) > 79) {
        const size_t at = rest.find(partSeparator);
        if (at == std::string::npos) {
            rest = base::left(rest, 79);
            continue;
        }
        const std::string piece = rest.substr(0, at) + std::string(partSeparator);
        if (base::length(first + piece) < 76) {
            first += piece;
            rest = rest.substr(at + partSeparator.size());
        } else {
            rest = base::left(rest, 79);
        }
    }
    first = base::trim(first);
    std::string lead = base::trim(label) + " ";
    if (base::length(lead + first) > 79) lead = "OK: ";
    return lead + first + "\n" + rest;
}

void PassScore::add(bool right, double deviation) {
    ++task_;
    rightCount += right;
    const bool firstHalf = task_ <= half_;
    switch (scoring_) {
        case Scoring::Percent:
            value1 = static_cast<float>(rightCount * 100.0 / task_);
            if (firstHalf) {
                value2 = value1;
                firstHalfRights_ = rightCount;
            } else {
                value3 = static_cast<float>((rightCount - firstHalfRights_) * 100.0 / (task_ - half_));
            }
            break;
        case Scoring::Points:
            break;
        case Scoring::Deviation:
            deviationSum_ = std::lround(base::roundHalfEven(deviationSum_ + deviation));
            value1 = static_cast<double>(deviationSum_) / task_;
            if (firstHalf) {
                value2 = value1;
                secondHalfDeviationSum_ = 0;
            } else {
                secondHalfDeviationSum_ = std::lround(base::roundHalfEven(secondHalfDeviationSum_ + deviation));
                value3 = static_cast<double>(secondHalfDeviationSum_) / (task_ - half_);
            }
            break;
    }
}

}  // namespace quiz
