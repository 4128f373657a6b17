#include "exercises/6dictate/comparison.h"

#include <algorithm>

#include "base/text.h"
#include "runtime/run/ending.h"

namespace dictate {
namespace {

enum class Mark { Open, Matched, Wrong };

struct Word {
    std::string text;
    Mark mark = Mark::Open;
};

using Words = std::vector<Word>;

/// Neighbouring words.
struct Span {
    int first = 0;
    int count = 0;
};

Words wordsOf(const std::vector<std::string>& texts) {
    Words words;
    for (const std::string& text : texts) words.push_back({text});
    return words;
}

/// Runs of blanks count as one. An empty input is one empty word.
Words typedWords(const std::string& typedText) {
    std::vector<std::string> texts = base::split(typedText, ' ');
    if (!typedText.empty()) std::erase(texts, "");
    return wordsOf(texts);
}

/// The leftmost of the longest runs of open words.
Span luwf(const Words& typed) {
    Span longest, run;
    for (int i = 0; i < std::ssize(typed); ++i) {
        run = typed[i].mark == Mark::Open ? Span{run.first, run.count + 1} : Span{i + 1, 0};
        if (run.count > longest.count) longest = run;
    }
    return longest;
}

/// Matches a chunk of typed words with the leftmost place in the text where they are all still free.
bool pruef(Words& typed, Span chunk, Words& target) {
    const auto first = typed.begin() + chunk.first;
    const auto place =
        std::search(target.begin(), target.end(), first, first + chunk.count,
                    [](const Word& a, const Word& b) { return a.mark == Mark::Open && a.text == b.text; });
    if (place == target.end()) return false;
    for (int i = 0; i < chunk.count; ++i) first[i].mark = place[i].mark = Mark::Matched;
    return true;
}

/// Settles some words of a run: a chunk that the text has, or failing that the run's first word. Chunks shrink in
/// growing steps, so that long phrases claim their places before single words can.
void settle(Words& typed, Span run, Words& target) {
    for (int windows = 1; windows < run.count; windows *= 2) {
        for (int offset = 0; offset < windows; ++offset) {
            if (pruef(typed, {run.first + offset, run.count - windows + 1}, target)) return;
        }
    }
    if (!pruef(typed, {run.first, 1}, target)) typed[run.first].mark = Mark::Wrong;
}

bool takeSynonym(std::vector<std::string>& pool, const std::string& word) {
    const auto found = std::ranges::find(pool, word);
    if (found == pool.end()) return false;
    pool.erase(found);
    return true;
}

}  // namespace

Comparison compnew(const Item& item, const std::string& typedText) {
    Words target = wordsOf(base::split(item.targetText, ' '));
    Words typed = typedWords(typedText);
    for (Span run = luwf(typed); run.count > 0; run = luwf(typed)) settle(typed, run, target);

    Comparison comparison{.targetWords = static_cast<int>(target.size())};
    std::vector<std::string> pool = item.synonyms;
    for (const Word& word : typed) {
        comparison.unplaced.push_back(word.mark == Mark::Wrong && !takeSynonym(pool, word.text));
    }
    // Synonyms typed on top of the words they stand for must not outnumber the text.
    const auto placed = static_cast<int>(std::count(comparison.unplaced.begin(), comparison.unplaced.end(), false));
    comparison.correctWords = std::min(placed, comparison.targetWords);
    return comparison;
}

Outcome judge(const Item& item, const std::vector<std::string>& lines, double seconds) {
    Outcome outcome;
    int typedChars = 0;
    for (const std::string& line : lines) typedChars += base::length(outcome.typedLines.emplace_back(base::trim(line)));

    const std::string typedText = base::join(outcome.typedLines, " ");
    outcome.exact = typedText == item.targetText;
    outcome.comparison = compnew(item, typedText);
    // A double blank in the text is an empty word that only an exact copy gets right.
    if (outcome.exact) outcome.comparison.correctWords = outcome.comparison.targetWords;
    if (typedChars > 0 && seconds > 0) outcome.charsPerMinute = typedChars / (seconds / 60);
    return outcome;
}

void storeOutcome(runtime::Legend& legend, const Outcome& outcome) {
    const Comparison& comparison = outcome.comparison;
    if (outcome.charsPerMinute) {
        legend.setScore(*outcome.charsPerMinute - 100.0 * comparison.wrongWords() / comparison.targetWords);
        legend.setMeanTime(*outcome.charsPerMinute);
    }
    legend.setCounts(comparison.correctWords, comparison.wrongWords());
    legend.setFirstHalfWrong(outcome.exact ? 0 : formats::notMeasured);
}

}  // namespace dictate
