#include "exercises/6hue/parameters.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "base/number.h"
#include "base/text.h"
#include "runtime/run/exercise_file.h"
#include "runtime/run/palette.h"
#include "runtime/run/require.h"

namespace hue {
namespace {

/// The most colours that a colour list puts in play, and the most that a column of choices shows.
constexpr int mostListed = 11;
constexpr int mostChoices = 6;

constexpr int gridBits = 1 << static_cast<int>(Option::WordSearch) | 1 << static_cast<int>(Option::LetterB);

}  // namespace

int SelectionParameters::taskBlocks() const {
    return static_cast<int>(std::ranges::count_if(steps, [](Subtype step) { return step != Subtype::Demonstration; }));
}

TaskKind Alternative::kind() const {
    if ((word & gridBits) != 0) return TaskKind::GridSearch;
    if (has(Option::Memory)) return TaskKind::Memory;
    if (has(Option::YesNo)) return TaskKind::YesNo;
    return TaskKind::Selection;
}

Alternative openAlternative(runtime::Session& session, base::FieldReader& fields) {
    Alternative alternative;
    alternative.options = runtime::readOptions<Option>(fields);
    alternative.word = alternative.options.word();
    alternative.textIndex = fields.integer();
    alternative.backIndex = fields.integer();
    alternative.infoIndex = fields.integer();
    alternative.accentIndex = fields.integer();
    (void)session;
    return alternative;
}

namespace {

/// A list in a file of its own, read from behind its head line; none where the alternative's line holds the list.
std::optional<base::FieldReader> ownList(const runtime::Session& session, const std::string& listFile) {
    if (listFile.empty()) return std::nullopt;
    base::FieldReader file = runtime::openTextFile(session, session.textFile(listFile));
    file.line();
    return file;
}

}  // namespace

std::vector<ColourEntry> readColours(runtime::Session& session, base::FieldReader& fields, base::Random& random) {
    runtime::Place place(session, "Module1: farbin");
    const int count = std::min(mostListed, fields.integer());
    const std::string listFile = base::trim(fields.text());
    std::optional<base::FieldReader> own = ownList(session, listFile);
    base::FieldReader& list = own ? *own : fields;
    std::vector<ColourEntry> entries;
    for (;;) {
        std::string word = list.text();
        if (word.starts_with("*")) break;
        runtime::require(entries.size() < 100, "the colour list has more than 100 entries");
        entries.push_back({std::move(word), list.integer()});
    }
    runtime::require(count >= 2, "a colour list needs at least 2 colours in play");
    runtime::require(static_cast<int>(entries.size()) >= count, "the colour list has fewer entries than its count");
    // Only the entries in play move, so that a long list never reaches past its end.
    const int offset = static_cast<int>(std::floor(random.unit() * static_cast<double>(entries.size() - count)));
    return {entries.begin() + offset, entries.begin() + offset + count};
}

SelectionParameters readSelection(runtime::Session& session, const Alternative& alternative,
                                  base::FieldReader& fields) {
    SelectionParameters parameters;
    const std::string pattern = base::trim(fields.text());
    parameters.demoSeconds = fields.number();
    parameters.colours = readColours(session, fields, session.random);
    const int colours = static_cast<int>(parameters.colours.size());
    runtime::require(colours <= mostChoices, "a colour selection shows at most 6 colours");
    for (const char digit : pattern) {
        runtime::require(digit >= '0' && digit <= '7', "the block pattern holds a character other than 0 to 7");
        const auto subtype = static_cast<Subtype>(digit - '0');
        runtime::require(subtype != Subtype::Misnamed || colours >= 3, "a misnamed patch needs at least 3 colours");
        parameters.steps.push_back(subtype);
        parameters.letters.push_back(digit);
    }
    // The last block of tasks ends the run: a demonstration after it would have nothing to lead to.
    while (!parameters.steps.empty() && parameters.steps.back() == Subtype::Demonstration) {
        parameters.steps.pop_back();
        parameters.letters.pop_back();
    }
    runtime::require(!parameters.steps.empty(), "the block pattern holds no task block");
    if (alternative.has(Option::Capitals)) {
        for (ColourEntry& entry : parameters.colours) entry.word = capitals(entry.word);
    }
    return parameters;
}

int YesNoParameters::rowPitch() const {
    const int pitch = std::min(base::toInt(letterSize * 52 / 4), 50);
    return words < 4 ? pitch + 30 : pitch;
}

int YesNoParameters::rowOffset() const {
    return words < 4 ? 80 : 0;
}

int YesNoParameters::rowLeft(int row, int width, int rows) {
    if (rows == 1) return base::toInt(320 - width / 2.0);
    return row % 2 == 1 ? std::min(330, 630 - width) : std::max(20, 310 - width);
}

YesNoParameters readYesNo(runtime::Session& session, const Alternative& alternative, base::FieldReader& fields) {
    YesNoParameters parameters;
    parameters.instruction = fields.integer();
    parameters.demoSeconds = fields.number();
    parameters.words = fields.integer();
    parameters.mismatch = fields.number();
    parameters.letterSize = fields.number();
    parameters.filled = fields.integer() != 0;
    runtime::require(parameters.instruction >= 0 && parameters.instruction <= alternative.texts.lastIndex(),
                     "the yes-no question is no text of the file");
    runtime::require(parameters.letterSize > 0, "the letters need a size above 0");
    parameters.colours = readColours(session, fields, session.random);
    const int colours = static_cast<int>(parameters.colours.size());
    runtime::require(parameters.words >= 1, "a yes-no task needs at least one word");
    runtime::require(parameters.words <= colours, "a yes-no task has more words than colours");
    if (parameters.mismatch > 0) {
        // The odd ink of a no-task is a colour that none of the task's words names.
        std::vector<int> indexes;
        for (const ColourEntry& entry : parameters.colours) indexes.push_back(entry.index);
        std::ranges::sort(indexes);
        const auto distinct = std::distance(indexes.begin(), std::unique(indexes.begin(), indexes.end()));
        runtime::require(distinct > parameters.words, "a no-task needs a colour beyond those of its words");
    }
    return parameters;
}

MemoryParameters readMemory(runtime::Session& session, const Alternative& alternative, base::FieldReader& fields) {
    MemoryParameters parameters;
    parameters.instruction = fields.integer();
    parameters.showSeconds = fields.number();
    parameters.pauseSeconds = fields.number();
    runtime::require(parameters.instruction >= 0 && parameters.instruction <= alternative.texts.lastIndex(),
                     "the memory task's instruction is no text of the file");
    parameters.colours = readColours(session, fields, session.random);
    const int colours = static_cast<int>(parameters.colours.size());
    // One colour more than the fields, and one field more than the one that changes.
    runtime::require(colours >= 3, "the memory task needs at least 3 colours");
    runtime::require(colours <= mostChoices, "the memory task shows at most 6 colours");
    return parameters;
}

GridParameters readGrid(runtime::Session& session, const Alternative& alternative, base::FieldReader& fields) {
    GridParameters parameters;
    parameters.instruction = fields.integer();
    parameters.rows = fields.integer();
    parameters.columns = fields.integer();
    parameters.secondsPerPoint = fields.number();
    parameters.missLimit = fields.integer();
    const std::string listFile = base::trim(fields.text());
    parameters.mode = alternative.has(Option::WordSearch) ? GridMode::Words
                      : alternative.has(Option::Patches)  ? GridMode::Patches
                                                          : GridMode::Symbols;
    runtime::require(parameters.instruction >= 0 && parameters.instruction <= alternative.texts.lastIndex(),
                     "the grid's instruction is no text of the file");
    runtime::require(parameters.secondsPerPoint > 0, "the seconds that cost a point must be more than 0");
    runtime::require(parameters.rows >= 1 && parameters.columns >= 1, "the grid needs at least one row and column");
    while (parameters.cells() > 100) --parameters.columns;

    std::optional<base::FieldReader> own = ownList(session, listFile);
    base::FieldReader& list = own ? *own : fields;
    for (;;) {
        std::string text = list.text();
        if (text.starts_with("***")) break;
        runtime::require(parameters.items.size() < 16, "the item list has more than 16 items");
        GridItem item{.text = alternative.has(Option::Capitals) ? capitals(text) : text};
        item.colourIndex = list.integer();
        item.style = list.integer();
        item.slot = static_cast<int>(parameters.items.size()) + 1;
        parameters.items.push_back(std::move(item));
    }
    const int items = static_cast<int>(parameters.items.size());
    runtime::require(items >= 2, "the grid search needs at least 2 items");
    if (parameters.mode != GridMode::Words) {
        runtime::require(parameters.cells() >= items - 1, "the grid has fewer cells than items but one");
    }
    if (parameters.mode == GridMode::Symbols) {
        for (int one = 0; one < items; ++one) {
            runtime::require(!base::trim(parameters.items[one].text).empty(), "a symbol is empty");
            for (int other = 0; other < one; ++other) {
                runtime::require(parameters.items[one].text.front() != parameters.items[other].text.front(),
                                 "two symbols begin with the same character");
            }
        }
    }
    return parameters;
}

void setupPalette(runtime::Session& session, const Alternative& alternative, const std::vector<GridItem>& items) {
    std::vector<ColourEntry> colours;
    for (const GridItem& item : items) colours.push_back({item.text, item.colourIndex});
    setupPalette(session, alternative, colours);
}

void setupPalette(runtime::Session& session, const Alternative& alternative, const std::vector<ColourEntry>& colours) {
    runtime::Palette& palette = session.palette;
    palette.set(Slot::Background, palette.tableEntry(alternative.backIndex));
    palette.set(Slot::Text, palette.tableEntry(alternative.textIndex));
    palette.set(Slot::Info, palette.tableEntry(alternative.infoIndex));
    palette.set(Slot::Accent, palette.tableEntry(alternative.accentIndex));
    for (size_t colour = 0; colour < colours.size(); ++colour) {
        palette.set(static_cast<int>(colour) + 1, palette.tableEntry(colours[colour].index));
    }
}

std::string capitals(const std::string& word) {
    return base::upper(base::replace(word, "ß", "SS"));
}

}  // namespace hue
