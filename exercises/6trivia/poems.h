#pragma once

#include <string>
#include <vector>

#include "base/field_reader.h"
#include "base/random.h"

/// Poems with a question and a list of choices: how an item is stored and how its lines are laid out. No windows here.
namespace trivia {

inline constexpr int mostPoemLines = 24;
inline constexpr int lastTwoColumnLine = 20;

/// A header "kind,right,"@Font/size"", then the poem, the choices and a help that is not shown, each closed by a line
/// that begins with "*".
struct Poem {
    /// From 0.
    int right = 0;
    std::string fontName;
    int fontSize = 14;
    /// As drawn: the preparation gives a short poem one empty line before its first.
    std::vector<std::string> lines;
    std::vector<std::string> choices;
    /// Kept for the item log only: the header's kind and font text, and the help, which is not shown.
    int kindCode = 0;
    std::string fontText;
    std::vector<std::string> help;

    /// Any line holds the tag: every line is centred by itself, or a rule stands between the columns.
    bool centred() const;
    bool ruled() const;
    /// The poem again in its own format, its lines as prepared and its choices in their present order: what the item
    /// log keeps of a wrong answer. Read back, it gives the same task.
    std::vector<std::string> record() const;
};

/// Reads one poem where the reader stands. A poem of another kind than a list, one over 24 lines, a two-column line
/// below the 20th, a header without its font, or a source that ends within the item is refused.
Poem readPoem(base::FieldReader& source);

/// Removes an empty (or lone "<z>") first line and the empty last one, then a poem of up to 15 lines gets one empty
/// line at its top. Prepared lines come out unchanged.
std::vector<std::string> preparedLines(std::vector<std::string> lines);

void shuffleChoices(Poem& poem, base::Random& random);

/// The head line of a poem file: the count of poems, the question, and "@font/size" for the question and the choices.
struct PoemFileHead {
    int count = 0;
    std::string title;
    std::string fontName = "Arial";
    int fontSize = 14;
};
PoemFileHead readPoemFileHead(const std::string& line);

}  // namespace trivia
