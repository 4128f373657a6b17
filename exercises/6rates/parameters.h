#pragma once

#include <string>
#include <vector>

#include "base/flags.h"
#include "runtime/run/text_block.h"

namespace runtime {
struct Session;
}

namespace rates {

/// Bits of the option word.
enum class Option { HelpTableAtStart = 10, AllCurrencies = 11, KeepCalculator = 12 };

enum class Text { OkCaption = 1, HelpCaption, InfoCaption, Solution, Deviation, TimeLeft };

enum class Slot { Background = 0, Text = 1, Feedback = 2, Selected = 10, SelectedBack = 11 };

/// A currency of the list: units of it per unit of the first.
struct Currency {
    std::string name;
    double rate = 0;
};

/// The currency list of an alternative, in the language folder: a line with the count and the format of the rates
/// between a slash and a backslash, a line "name,rate" for each currency, a line "*" and three lines of help.
struct CurrencyList {
    std::vector<Currency> items;
    /// A picture of "#" places for the rates of the help table.
    std::string rateFormat;
    std::vector<std::string> helpLines;

    int count() const { return static_cast<int>(items.size()); }
    /// From 1.
    const Currency& item(int number) const { return items.at(static_cast<size_t>(number - 1)); }
};

/// The help lines are cut or filled to this length.
inline constexpr int helpLineLength = 52;
/// The help table has no room for more rows.
inline constexpr int mostHelpRows = 15;

/// Reads a list; throws for one that no task can be made from.
CurrencyList readCurrencyList(base::FieldReader& file);

/// One alternative.
struct Parameters {
    /// Bits 0-5 choose the source currency, bits 6-11 the target.
    int modeWord = 0;
    base::Flags<Option> options;
    /// The range of the base amount, in units of the first currency.
    double amountMin = 0;
    double amountMax = 0;
    /// Help steps that a task may show.
    int helpSteps = 0;
    double timeDivisor = 30;
    /// Seconds for a task and for its feedback; no limit unless they are positive.
    double taskSeconds = 0;
    double feedbackSeconds = 0;
    std::string currencyFile;
    int questionText = 0;
    /// Of the amount shown.
    int amountDecimals = 0;
    int paletteOffset = 0;

    runtime::TextBlock texts;
    /// Read as the task form loads.
    CurrencyList currencies;
    bool currenciesRead = false;
    /// The settings and the alternative let help be asked for.
    bool helpAllowed = false;
    bool adaptive = false;
    bool mousePresent = false;

    bool has(Option option) const { return options.has(option); }
    int sourceCode() const { return modeWord & 63; }
    int targetCode() const { return (modeWord >> 6) & 63; }
};

/// Also sets the session's palette.
Parameters readParameters(runtime::Session& session);
/// The currency list, which the task form reads as it loads, once the start form is done.
void readCurrencies(runtime::Session& session, Parameters& parameters);

}  // namespace rates
