#include "exercises/6trivia/parameters.h"

#include <algorithm>

#include "base/number.h"
#include "base/text.h"
#include "runtime/errors.h"

namespace trivia {

using runtime::require;

Parameters readParameters(runtime::Session& session) {
    auto [texts, fields] = runtime::openExerciseFile(session, {.capacity = 41, .overlong = runtime::Overlong::Refused});
    Parameters parameters{.texts = std::move(texts), .options = runtime::readOptions<Option>(fields)};
    fields.skipFields(1);
    int itemCount = fields.integer();
    parameters.helpSteps = base::toInt16(fields.number());
    parameters.taskTimeLimit = fields.number();
    parameters.autoPause = fields.number();
    parameters.secondsPerPoint = fields.integer();
    fields.skipFields(4);
    parameters.itemFile = base::trim(fields.text());
    fields.skipFields(1);
    const int paletteOffset = fields.integer();
    session.palette.useIndexes(parameters.texts.fromEnd(paletteOffset));
    // The score divides by it.
    require(parameters.secondsPerPoint != 0, "The seconds per point must not be 0");

    if (!parameters.itemFile.empty()) {
        const runtime::Place place(session, "Form1: swis");
        base::FieldReader file = runtime::openTextFile(session, session.textFile(parameters.itemFile));
        const int inFile = base::toInt(base::val(file.line()));
        if (itemCount < 1) itemCount = inFile;
        itemCount = std::min(itemCount, inFile);
        for (int i = 0; i < itemCount; ++i) parameters.items.push_back(readItem(file));
    } else {
        for (int i = 0; i < itemCount; ++i) parameters.items.push_back(readItem(fields));
    }
    require(!parameters.items.empty(), "The alternative has no questions");
    // Fewer questions than tasks make one shorter variant.
    session.phase.taskCount = std::min(session.phase.taskCount, static_cast<int>(parameters.items.size()));
    require(session.phase.taskCount > 0, "The run has no tasks");
    parameters.helpOn = session.has(formats::RunMode::HelpOnRequest) && parameters.helpSteps != 0;
    return parameters;
}

std::vector<int> variantBlock(int itemCount, int taskCount, int variant) {
    const int variants = std::clamp(itemCount / taskCount, 1, mostVariants);
    const int first = (variant - 1) * (itemCount / variants);
    std::vector<int> block;
    for (int i = 0; i < taskCount && first + i < itemCount; ++i) block.push_back(first + i);
    return block;
}

}  // namespace trivia
