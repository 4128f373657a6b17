#include "exercises/6trivia/items.h"

#include <optional>

#include "base/number.h"
#include "base/text.h"
#include "runtime/run/require.h"
#include "runtime/run/texts.h"

namespace trivia {
namespace {

using runtime::require;

std::string nextLine(base::FieldReader& source) {
    require(!source.atEnd(), "The question file ends within a question");
    return source.line();
}

/// The lines up to the next that begins with "*", which is consumed (and kept in `closing`, if asked for).
std::vector<std::string> part(base::FieldReader& source, size_t most, std::string_view what,
                              std::string* closing = nullptr) {
    std::vector<std::string> lines;
    std::string line = nextLine(source);
    for (; !line.starts_with('*'); line = nextLine(source)) {
        require(lines.size() < most, std::string(what));
        lines.push_back(std::move(line));
    }
    if (closing) *closing = std::move(line);
    return lines;
}

std::string joined(const std::vector<std::string>& lines, std::string_view separator) {
    std::string text;
    for (const std::string& line : lines) {
        if (line.empty()) continue;
        if (!text.empty()) text += separator;
        text += line;
    }
    return text;
}

}  // namespace

std::string Item::questionText() const {
    return joined(question, "\n");
}

std::string Item::helpText() const {
    return joined(help, "");
}

std::vector<std::string> Item::record() const {
    std::vector<std::string> lines{base::numberText(kindCode) + "," + base::numberText(right + 1) + "," +
                                   base::numberText(alignment)};
    lines.insert(lines.end(), question.begin(), question.end());
    lines.emplace_back("*");
    for (const std::string& answer : answers) lines.push_back(leftAligned ? " " + answer : answer + " ");
    lines.push_back(answersEnd);
    lines.insert(lines.end(), help.begin(), help.end());
    lines.emplace_back("*");
    return lines;
}

Item readItem(base::FieldReader& source) {
    base::FieldReader header(nextLine(source));
    const int kindCode = header.integer();
    const int kind = std::abs(kindCode);
    const int right = header.integer();
    const int alignment = header.integer();
    require(kind <= 3, "A question has an answer kind of 0 to 3");
    Item item{.kind = kind <= 1   ? AnswerKind::List
                      : kind == 2 ? AnswerKind::Text
                                  : AnswerKind::Number,
              .right = right - 1,
              .leftAligned = alignment != 0,
              .kindCode = kindCode,
              .alignment = alignment};
    item.question = part(source, mostQuestionLines, "A question has at most 19 lines");
    item.answers = part(source, 560, "A question has too many answers", &item.answersEnd);
    item.help = part(source, mostHelpLines, "A help text has at most 9 lines");
    require(!item.answers.empty(), "A question needs at least one answer");
    if (item.kind == AnswerKind::List) {
        require(item.answers.size() <= mostListEntries, "A list question has at most 16 answers");
        require(item.right >= 0 && item.right < static_cast<int>(item.answers.size()),
                "The right answer of a list question is one of its entries");
    }
    for (std::string& answer : item.answers) answer = base::trim(answer);
    return item;
}

void shuffleKeepingRight(std::vector<std::string>& entries, int& right, base::Random& random) {
    const int count = static_cast<int>(entries.size());
    for (int i = 0; i < count; ++i) {
        const int j = random.below(count);
        std::swap(entries[i], entries[j]);
        if (i == right) {
            right = j;
        } else if (j == right) {
            right = i;
        }
    }
}

void shuffleEntries(Item& item, base::Random& random) {
    shuffleKeepingRight(item.answers, item.right, random);
}

std::optional<double> typedNumber(std::string_view typed) {
    std::string text = base::trim(std::string(typed));
    if (text.empty()) return std::nullopt;
    for (char& c : text) {
        if (c == 'o' || c == 'O') c = '0';
        if (c == ',') c = '.';
    }
    return base::val(text);
}

bool typedAnswerRight(const Item& item, std::string_view typed) {
    const std::string mine = base::trim(std::string(typed));
    if (mine.empty()) return false;
    if (item.kind == AnswerKind::Number) {
        const double value = *typedNumber(mine);
        for (const std::string& answer : item.answers) {
            if (base::val(answer) == value) return true;
        }
        return false;
    }
    const std::string upper = runtime::upperCaseOem(mine, "ß");
    for (const std::string& answer : item.answers) {
        if (runtime::upperCaseOem(answer, "ß") == upper) return true;
    }
    return false;
}

}  // namespace trivia
