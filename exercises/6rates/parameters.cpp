#include "exercises/6rates/parameters.h"

#include "exercises/6rates/conversion.h"

#include "base/number.h"
#include "base/text.h"
#include "formats/text_file.h"
#include "runtime/run/exercise_file.h"
#include "runtime/run/palette.h"
#include "runtime/run/require.h"
#include "runtime/run/texts.h"

namespace rates {
namespace {

constexpr int mostDecimals = 9;

Currency readCurrency(const std::string& line) {
    const int comma = base::indexOf(line, ",");
    runtime::require(comma >= 0, "A currency line has no comma: " + line);
    Currency currency{.name = base::trim(base::left(line, comma)), .rate = base::val(base::mid(line, comma + 1))};
    runtime::require(!currency.name.empty(), "A currency has no name: " + line);
    runtime::require(currency.rate > 0, "The rate of " + currency.name + " is not above 0");
    return currency;
}

}  // namespace

CurrencyList readCurrencyList(base::FieldReader& file) {
    CurrencyList list;
    const std::string first = file.line();
    const int count = base::toInt(base::leadingNumber(first));
    const int slash = base::indexOf(first, "/");
    const int backslash = base::indexOf(first, "\\");
    runtime::require(slash >= 0 && backslash > slash + 1, "The first line gives no format of the rates");
    list.rateFormat = base::mid(first, slash + 1, backslash - slash - 1);

    std::string line;
    while (list.count() < count && !file.atEnd()) {
        line = file.line();
        if (runtime::isSectionLine(line, 1)) break;
        list.items.push_back(readCurrency(line));
    }
    runtime::require(list.count() > 0, "The list has no currencies");
    while (!runtime::isSectionLine(line, 1) && !file.atEnd()) line = file.line();
    while (list.helpLines.size() < 3) {
        const std::string help = file.atEnd() ? "" : file.line();
        list.helpLines.push_back(base::left(help + base::repeat(" ", helpLineLength), helpLineLength));
    }
    return list;
}

Parameters readParameters(runtime::Session& session) {
    // A missing file is an error of the loading, reported by the reader that cannot open it.
    auto [texts, fields] = runtime::openExerciseFile(session.textFile(session.commandLine.exerciseFile),
                                                     session.codePage(), session.commandLine.alternativeNumber,
                                                     {.capacity = 31, .overlong = runtime::Overlong::Cut});
    Parameters parameters{.modeWord = formats::fntonum(fields.text()),
                          .options = runtime::readOptions<Option>(fields),
                          .amountMin = fields.number(),
                          .amountMax = fields.number(),
                          .helpSteps = fields.integer(),
                          .timeDivisor = fields.number(),
                          .taskSeconds = fields.number(),
                          .feedbackSeconds = fields.number(),
                          .currencyFile = fields.text(),
                          .questionText = fields.integer(),
                          .amountDecimals = fields.integer(),
                          .paletteOffset = fields.integer(),
                          .texts = std::move(texts)};

    runtime::require(session.commandLine.taskCount > 0, "The task count must be at least 1");
    runtime::require(parameters.timeDivisor != 0, "The time divisor must not be 0");
    runtime::require(parameters.amountDecimals >= 0 && parameters.amountDecimals <= mostDecimals,
                     "The decimals of the amount must lie between 0 and 9");
    const int lastText = parameters.texts.lastIndex();
    runtime::require(parameters.questionText >= 1 && parameters.questionText <= lastText,
                     "The question text" + base::str(parameters.questionText) + " is not in the list of texts");
    runtime::require(parameters.paletteOffset <= 0 && lastText + parameters.paletteOffset >= 1,
                     "The colour list" + base::str(parameters.paletteOffset) + " is not in the list of texts");
    // The start form's colours are checked too, though its screen is black on grey.
    session.palette.useIndexes(parameters.texts.fromEnd(0));
    session.palette.useIndexes(parameters.texts.fromEnd(parameters.paletteOffset));

    parameters.adaptive = session.has(formats::RunMode::Adaptive);
    parameters.mousePresent = session.commandLine.mousePresent;
    const int freeSteps = parameters.has(Option::HelpTableAtStart) ? 1 : 0;
    parameters.helpAllowed = freeSteps < parameters.helpSteps && session.has(formats::RunMode::HelpOnRequest);
    return parameters;
}

void readCurrencies(runtime::Session& session, Parameters& parameters) {
    const std::string path = session.textFile(parameters.currencyFile);
    const runtime::Place place(session, "Form2: Load", path);
    base::FieldReader list = runtime::openTextFile(session, path, "Form2: Load");
    parameters.currencies = readCurrencyList(list);
    checkModeWord(parameters.modeWord, parameters.currencies);
    if (parameters.has(Option::AllCurrencies)) {
        runtime::require(parameters.currencies.count() <= mostHelpRows,
                         "The help table has room for " + base::numberText(mostHelpRows) + " currencies");
    }
    parameters.currenciesRead = true;
}

}  // namespace rates
