#include "exercises/6coins/parameters.h"

#include "base/number.h"
#include "base/text.h"
#include "formats/gxx.h"
#include "runtime/run/ending.h"
#include "runtime/run/exercise_file.h"
#include "runtime/run/media_files.h"
#include "runtime/run/palette.h"
#include "runtime/run/require.h"
#include "runtime/run/results.h"

namespace coins {
namespace {

using runtime::require;

constexpr int headerPalette = 99;
constexpr int mostCodes = 43;

}  // namespace

std::optional<Form> selectForm(base::Flags<Option> options) {
    if (options.has(Option::HighLow)) return Form::HighLow;
    if (options.has(Option::Sort)) return Form::Sort;
    if (options.has(Option::Judge)) {
        if (options.has(Option::Low)) return Form::Enough;
        return options.has(Option::Variant) ? Form::Change : Form::Exact;
    }
    if (options.has(Option::Sum)) return Form::Sum;
    if (options.has(Option::Lay)) return Form::Lay;
    if (options.has(Option::Give)) return Form::Give;
    return std::nullopt;
}

std::string chooseCurrency(std::string& moneyFile, const std::vector<std::string>& codes, base::Random& random) {
    return runtime::chooseListCode(moneyFile, ".VEC", codes, mostCodes, random, runtime::CodeFault::BoxOnly);
}

Parameters readParameters(runtime::Session& session) {
    auto [texts, fields] = runtime::openExerciseFile(session, {.capacity = 41});
    Parameters parameters{.texts = std::move(texts), .options = runtime::readOptions<Option>(fields)};
    // The option word is in a cancel record from here on, and the variant letter once the currency is chosen: also
    // for a fault in the money file.
    runtime::noteModeWord(session, parameters.options.word());
    parameters.secondsPerPoint = fields.number();
    parameters.maxKind = base::toInt16(fields.number());
    parameters.maxPieceIndex = base::toInt16(fields.number());
    parameters.minFactor = fields.number();
    parameters.maxFactor = fields.number();
    parameters.moneyFile = fields.text();
    parameters.paletteRef = base::toInt16(fields.number());

    const std::optional<Form> form = selectForm(parameters.options);
    // Without a task form there would be nothing to answer, and the run could never end.
    require(form.has_value(), "The option word of the alternative selects no task form");
    parameters.form = *form;
    require(parameters.secondsPerPoint > 0, "The seconds per point must be above 0");

    const formats::Gxx gxx = formats::readGXX(session.exchangeFile(formats::gxxFileName), formats::CodeList::Coins);
    parameters.countryCode = chooseCurrency(parameters.moneyFile, gxx.codes(formats::CodeList::Coins), session.random);
    const std::string& code = parameters.countryCode;
    parameters.variantLetter = code == "N" ? "n" : code == "UK" ? "u" : code.substr(0, 1);
    runtime::noteModeWord(session, parameters.options.word());
    runtime::noteVariantLetter(session, parameters.variantLetter);
    if (code == "NZ" || code == "AUS") parameters.maxPieceIndex -= 2;
    if (code == "USA") parameters.maxPieceIndex += parameters.has(Option::Lay) ? 1 : -1;
    require(parameters.maxPieceIndex >= 0 && parameters.maxPieceIndex <= highestPieceIndex,
            "A task shows 1 to 29 pieces");

    base::FieldReader money =
        base::FieldReader::open(session.file(formats::Path::VectorPictures, parameters.moneyFile), session.codePage());
    parameters.currency = readCurrency(money, session.random, parameters.maxKind);
    parameters.maxKind = parameters.currency.maxKind();

    if (parameters.paletteRef == headerPalette) {
        session.palette.useHeader(parameters.currency.header);
    } else {
        session.palette.useIndexes(parameters.texts.fromEnd(parameters.paletteRef));
    }
    parameters.adaptive = session.has(formats::RunMode::Adaptive);
    parameters.mousePresent = session.commandLine.mousePresent;
    return parameters;
}

}  // namespace coins
