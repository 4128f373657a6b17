#include "exercises/6seek/parameters.h"

#include <algorithm>

#include "base/number.h"
#include "base/text.h"
#include "runtime/run/exercise_file.h"
#include "runtime/run/media_files.h"
#include "runtime/run/palette.h"
#include "runtime/run/require.h"
#include "runtime/run/session.h"

namespace seek {
namespace {

/// The first section holds the font's name, questions, places, error lines and colour lists.
constexpr runtime::TextBlockLayout textLayout{.capacity = 41, .overlong = runtime::Overlong::LeftUnread};

constexpr int pictureSearchBit = 0;
constexpr int mouseGridBit = 7;
constexpr int shrinkBit = 0;

/// "n,symbols" gives the symbols with n blanks before them, which weight the empty cells of the field.
std::string indented(const std::string& line) {
    const size_t comma = line.find(',');
    runtime::require(comma != std::string::npos, "a symbol line lacks the comma behind its number of blanks");
    const int blanks = base::toInt16(base::val(line.substr(0, comma)));
    runtime::require(blanks >= 0, "a symbol line's number of blanks is negative");
    return std::string(blanks, ' ') + line.substr(comma + 1);
}

}  // namespace

TaskKind kindOf(int exerciseNumber, int optionBits) {
    const auto bit = [&](int index) { return (optionBits >> index & 1) != 0; };
    switch (static_cast<Exercise>(exerciseNumber)) {
        case Exercise::KeyTasks:
            return bit(shrinkBit) ? TaskKind::ShrinkingPicture : TaskKind::ArrowKeys;
        case Exercise::Reaction:
            return bit(mouseGridBit) ? TaskKind::MouseGrid : TaskKind::KeyReaction;
        case Exercise::Counting:
        case Exercise::Shares:
            return TaskKind::Count;
        default:
            return bit(pictureSearchBit) ? TaskKind::PictureSearch : TaskKind::SymbolSearch;
    }
}

int SymbolParameters::fieldRows() const {
    return std::clamp(rows, 2, 16);
}

Opened openAlternative(runtime::Session& session) {
    auto [texts, fields] = runtime::openExerciseFile(session, textLayout);
    Opened opened{.common = {.texts = std::move(texts), .exerciseNumber = session.commandLine.exerciseNumber},
                  .fields = std::move(fields)};
    Common& common = opened.common;
    const bool ownLine = common.exerciseNumber == static_cast<int>(Exercise::Counting) ||
                         common.exerciseNumber == static_cast<int>(Exercise::Shares);
    const bool listed = common.exerciseNumber == static_cast<int>(Exercise::Search) ||
                        common.exerciseNumber == static_cast<int>(Exercise::Reaction) ||
                        common.exerciseNumber == static_cast<int>(Exercise::KeyTasks);
    if (!ownLine) {
        const int word = runtime::readOptions<SymbolOption>(opened.fields).word();
        // Any other number plays the symbol search with no option set.
        common.optionBits = listed ? word : 0;
    }
    common.kind = kindOf(common.exerciseNumber, common.optionBits);
    return opened;
}

fonts::StrokeFont loadStrokeFont(runtime::Session& session, const Common& common) {
    return runtime::loadStrokeFont(session, common.texts[0]);
}

std::vector<std::string> readTextLines(base::FieldReader& fields) {
    std::vector<std::string> lines;
    while (!fields.atEnd()) {
        std::string line = fields.line();
        if (line.starts_with("***")) break;
        lines.push_back(std::move(line));
    }
    return lines;
}

void usePalette(runtime::Session& session, const Common& common, int paletteLineOffset) {
    session.palette.useIndexes(common.texts.fromEnd(paletteLineOffset));
}

SymbolParameters readSymbolParameters(runtime::Session& session, const Common& common, base::FieldReader& fields) {
    SymbolParameters parameters{.options = base::Flags<SymbolOption>(common.optionBits)};
    parameters.rows = base::toInt16(fields.number());
    parameters.columns = base::toInt16(fields.number());
    parameters.letterLineSpacing = base::toInt16(fields.number());
    parameters.letterLineWidth = base::toInt16(fields.number());
    parameters.secondsPerPoint = fields.number();
    parameters.pause = fields.number();
    const int questionLine = base::toInt16(fields.number());
    const int paletteLineOffset = base::toInt16(fields.number());
    parameters.question = common.texts[questionLine];

    const base::CodePage page = session.codePage();
    std::vector<std::string> lines = readTextLines(fields);
    runtime::require(!lines.empty(), "the answer characters are missing");
    parameters.answers = base::encode(base::trim(lines.front()), page);
    for (size_t index = 1; index < lines.size(); ++index) {
        if (!base::trim(lines[index]).empty())
            parameters.symbolLines.push_back(base::encode(indented(lines[index]), page));
    }
    // Without symbols the field is blank but for the target.
    if (parameters.symbolLines.empty()) parameters.symbolLines.push_back(" ");

    runtime::require(!parameters.answers.empty() && parameters.answers.size() <= 10,
                     "there must be one to ten answer characters");
    runtime::require(parameters.secondsPerPoint > 0, "the seconds that cost a point must be more than 0");
    if (parameters.has(SymbolOption::LetterLines)) {
        runtime::require(parameters.letterLineWidth > 0 && parameters.letterLineSpacing > 0,
                         "the letter lines need a width and a spacing");
        // The target's row is the row twice over, and needs room for the target between its first two and last six.
        runtime::require(2 * parameters.columns >= 9, "the letter lines need at least 5 characters");
    } else {
        runtime::require(parameters.columns >= 3, "the field needs at least 3 columns");
    }
    usePalette(session, common, paletteLineOffset);
    return parameters;
}

}  // namespace seek
