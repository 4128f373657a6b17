#include "exercises/6sums/parameters.h"

#include "base/number.h"
#include "base/text.h"
#include "runtime/run/errors.h"
#include "runtime/run/exercise_file.h"

namespace sums {
namespace {

constexpr int longestChain = 99;

void requirePlayable(const Parameters& parameters) {
    using runtime::require;
    if (parameters.secondsPerPoint == 0) throw base::Error(base::ErrorCode::DivisionByZero);
    require(parameters.answerLength >= 0, "the answer length is negative");
    if (parameters.source() != Source::Generated) return;

    require(parameters.operandCount() >= 1 && parameters.operandCount() <= longestChain, "no such chain length");
    const bool percentages = parameters.allows(Operation::PercentValue) || parameters.allows(Operation::PercentRate);
    require(!percentages || !parameters.has(Mode::Fractions), "there are no percentages of fractions");
}

}  // namespace

std::vector<Operation> Parameters::operations() const {
    using enum Operation;
    std::vector all{Add, Subtract, Multiply, Divide, PercentValue, PercentRate};
    std::erase_if(all, [this](Operation operation) { return !allows(operation); });
    return all;
}

Source Parameters::source() const {
    if (has(Mode::ExplainedList)) return Source::ExplainedList;
    return has(Mode::TaskList) ? Source::TaskList : Source::Generated;
}

int Parameters::resultDecimals() const {
    return allows(Operation::Multiply) || allows(Operation::Divide) ? 2 * operandDecimals : operandDecimals;
}

Parameters readParameters(base::FieldReader& fields) {
    Parameters parameters;
    parameters.modeWord = runtime::readOptions<Mode>(fields);
    parameters.modeWord2 = runtime::readOptions<Option>(fields);
    parameters.entryCount = base::toInt16(fields.number());
    parameters.secondsPerPoint = base::toInt16(fields.number());
    parameters.operandDecimals = base::toInt16(fields.number());
    fields.skipFields(1);
    parameters.pauseLength = base::ROUNDX(fields.number(), 0);
    parameters.answerLength = base::toInt16(fields.number());
    parameters.pictureFile = fields.text();
    parameters.listFile = base::trim(fields.text());
    fields.skipFields(1);
    parameters.paletteLineIndex = base::toInt16(fields.number());

    if (parameters.source() != Source::ExplainedList) parameters.modeWord2.set(Option::OneLineTasks);
    requirePlayable(parameters);
    return parameters;
}

}  // namespace sums
