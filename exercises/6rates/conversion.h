#pragma once

#include <string>
#include <vector>

#include "base/random.h"
#include "exercises/6rates/parameters.h"

namespace rates {

/// The items that one side of the mode word can give: a fixed item, a group or the whole list, in the order in which
/// a draw picks them.
std::vector<int> candidates(int code, int count);

/// Throws unless the mode word names items of the list only and leaves a pair of two different currencies.
void checkModeWord(int modeWord, const CurrencyList& currencies);

/// One side's item: a fixed one, or a draw from its group or the list.
int fnbselect(int code, int count, base::Random& random);

/// An amount converted from the first currency and rounded.
double fnwert(double amount, const Currency& currency, int decimals);
/// An amount converted from one currency into another, always to two places.
double fnwandel(double amount, const Currency& from, const Currency& to);

/// The amount as the task shows it: with exactly `decimals` places, no zero before the point, and the name.
std::string amountText(double amount, int decimals, const std::string& name);

struct Task {
    double baseAmount = 0;
    int from = 0;
    int to = 0;
    double shownAmount = 0;
    double correctAmount = 0;
};

/// Draws a task with a base amount between the two ends. Throws if no amount shown or converted comes out above 0.
Task makeTask(const Parameters& parameters, double low, double high, base::Random& random);

/// How far an answer lies from the correct amount.
struct Judgement {
    bool right = false;
    /// In per cent, rounded to the decimals of the amount.
    double deviation = 0;
    /// The whole per cent of the list, within -9999 and 9999.
    int listed = 0;
};

/// The answer counts to two places, as the correct amount does.
Judgement judge(double answer, double correctAmount, int decimals);

}  // namespace rates
