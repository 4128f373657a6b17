#include "exercises/6alike/parameters.h"

#include <cstdlib>

#include "base/number.h"
#include "base/text.h"
#include "runtime/require.h"
#include "runtime/session.h"

namespace alike {
namespace {

constexpr runtime::TextBlockLayout textLayout{.capacity = 31};

}  // namespace

int Parameters::modeWord() const {
    base::Flags<Option> word = options;
    word.set(Option::FiguresOrTexts);
    word.set(Option::Unused5, false);
    return word.word();
}

std::vector<TextItem> readTextItems(base::FieldReader& fields, bool adaptive) {
    std::vector<TextItem> items;
    while (items.size() < mostTextItems && !fields.atEnd()) {
        const std::string level = fields.text();
        if (level.size() > 2 && level.starts_with("***")) break;
        TextItem item;
        if (adaptive) {
            item.level = base::toInt16(std::atof(level.c_str()));
            if (item.level > 9 || item.level < 1) item.level = 11;
        }
        if (fields.atEnd()) break;
        item.left = fields.text();
        item.right = fields.text();
        item.same = fields.integer() != 0;
        item.kind = base::toInt16(fields.number());
        if (fields.atEnd()) break;  // a list without its end mark loses its last record
        items.push_back(std::move(item));
    }
    return items;
}

Parameters readParameters(runtime::Session& session) {
    auto [texts, fields] = runtime::openExerciseFile(session, textLayout);
    Parameters parameters{.texts = std::move(texts), .options = runtime::readOptions<Option>(fields)};
    parameters.errorPenalty = fields.number();
    parameters.answerSeconds = fields.number();
    parameters.pauseSeconds = fields.number();
    parameters.itemFile = base::trim(fields.text());
    parameters.pictureFile = base::trim(fields.text());
    parameters.instructionIndex = base::toInt16(fields.number());
    fields.skipFields(1);
    parameters.colourLineOffset = base::toInt16(fields.number());
    runtime::require(!parameters.has(Option::Sounds), "this program offers no sound comparison");

    if (parameters.form() == Form::Texts) {
        const bool adaptive = session.has(formats::RunMode::Adaptive) && parameters.has(Option::LevelTexts);
        if (parameters.itemFile.empty()) {
            parameters.items = readTextItems(fields, adaptive);
        } else {
            base::FieldReader items = runtime::openTextFile(session, session.textFile(parameters.itemFile));
            items.line();
            parameters.items = readTextItems(items, adaptive);
        }
        runtime::require(!parameters.items.empty(), "the text comparison has no items");
    }
    session.palette.useIndexes(parameters.texts.fromEnd(parameters.colourLineOffset));
    return parameters;
}

}  // namespace alike
