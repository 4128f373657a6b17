#include "exercises/6trivia/poems.h"

#include <algorithm>

#include "base/number.h"
#include "base/text.h"
#include "exercises/6trivia/items.h"
#include "runtime/run/require.h"

namespace trivia {
namespace {

using runtime::require;

std::string nextLine(base::FieldReader& source) {
    require(!source.atEnd(), "The poem file ends within a poem");
    return source.line();
}

std::vector<std::string> part(base::FieldReader& source, size_t most, std::string_view what) {
    std::vector<std::string> lines;
    for (std::string line = nextLine(source); !line.starts_with('*'); line = nextLine(source)) {
        require(lines.size() < most, std::string(what));
        lines.push_back(std::move(line));
    }
    return lines;
}

bool anyHas(const std::vector<std::string>& lines, std::string_view tag) {
    return std::ranges::any_of(lines, [tag](const std::string& line) { return line.find(tag) != line.npos; });
}

}  // namespace

bool Poem::centred() const {
    return anyHas(lines, "<z>");
}

bool Poem::ruled() const {
    return anyHas(lines, "<l>");
}

std::vector<std::string> Poem::record() const {
    std::vector<std::string> record{base::numberText(kindCode) + "," + base::numberText(right + 1) + ",\"" + fontText +
                                    "\""};
    record.insert(record.end(), lines.begin(), lines.end());
    record.emplace_back("*");
    record.insert(record.end(), choices.begin(), choices.end());
    record.emplace_back("*");
    record.insert(record.end(), help.begin(), help.end());
    record.emplace_back("*");
    return record;
}

Poem readPoem(base::FieldReader& source) {
    base::FieldReader header(nextLine(source));
    const int kind = header.integer();
    const int right = header.integer();
    const std::string font = header.atEnd() ? std::string() : header.text();
    // Only list tasks can be shown with a poem.
    require(kind >= -1 && kind <= 1, "Program poems only multiple choice");
    const size_t slash = font.find('/');
    require(slash != std::string::npos && slash >= 2, "A poem names its font as @name/size");
    Poem poem{.right = right - 1,
              .fontName = font.substr(1, slash - 1),
              .fontSize = base::toInt(base::val(base::trim(font.substr(slash + 1)))),
              .kindCode = kind,
              .fontText = font};
    std::vector<std::string> lines = part(source, mostPoemLines, "A poem has at most 24 lines");
    poem.choices = part(source, 16, "A poem has at most 16 choices");
    poem.help = part(source, 9, "A help text has at most 9 lines");
    require(!poem.choices.empty(), "A poem needs choices");
    require(poem.right >= 0 && poem.right < static_cast<int>(poem.choices.size()),
            "The right choice of a poem is one of its choices");
    for (std::string& choice : poem.choices) choice = base::trim(choice);
    poem.lines = preparedLines(std::move(lines));
    for (size_t i = lastTwoColumnLine; i < poem.lines.size(); ++i) {
        require(poem.lines[i].find("<t>") == std::string::npos, "Two-column lines stand among the first 20");
    }
    return poem;
}

std::vector<std::string> preparedLines(std::vector<std::string> lines) {
    if (!lines.empty() && (lines[0].empty() || (lines[0] == "<z>" && (lines.size() == 1 || lines[1].empty())))) {
        lines.erase(lines.begin());
    }
    if (!lines.empty() && !lines[0].empty() && lines.size() < 16) lines.insert(lines.begin(), std::string());
    return lines;
}

void shuffleChoices(Poem& poem, base::Random& random) {
    shuffleKeepingRight(poem.choices, poem.right, random);
}

PoemFileHead readPoemFileHead(const std::string& line) {
    PoemFileHead head;
    const std::vector<std::string> fields = base::split(line + ",,", ',');
    head.count = base::toInt(base::val(fields.at(0)));
    head.title = base::trim(fields.at(1));
    const size_t at = line.find('@');
    const size_t slash = at == std::string::npos ? std::string::npos : line.find('/', at);
    require(slash != std::string::npos, "The head line of a poem file names its font as @name/size");
    head.fontName = line.substr(at + 1, slash - at - 1);
    head.fontSize = base::toInt(base::val(base::trim(line.substr(line.find('/') + 1))));
    return head;
}

}  // namespace trivia
