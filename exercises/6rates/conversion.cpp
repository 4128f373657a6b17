#include "exercises/6rates/conversion.h"

#include <algorithm>
#include <cmath>

#include "base/number.h"
#include "base/text.h"
#include "runtime/run/require.h"

namespace rates {
namespace {

constexpr int drawBit = 32;
constexpr int longestDeviation = 9999;
/// A task that comes out 0 is drawn again, but not for ever.
constexpr int drawAttempts = 1000;

/// The groups that a side can draw from, in the order of the draw.
struct Group {
    int code;
    std::vector<int> items;
};
const std::vector<Group>& groups() {
    static const std::vector<Group> all{{49, {1, 2, 6, 4}},  {48, {2, 6, 4}},     {41, {1, 9, 3, 4, 10}},
                                        {40, {9, 3, 4, 10}}, {37, {1, 5, 6, 11}}, {36, {5, 6, 11}}};
    return all;
}

}  // namespace

std::vector<int> candidates(int code, int count) {
    if ((code & drawBit) == 0) return {code};
    for (const Group& group : groups()) {
        if (group.code == code) return group.items;
    }
    std::vector<int> all(static_cast<size_t>(count));
    for (int item = 1; item <= count; ++item) all[static_cast<size_t>(item - 1)] = item;
    return all;
}

void checkModeWord(int modeWord, const CurrencyList& currencies) {
    const int count = currencies.count();
    const std::vector<int> sources = candidates(modeWord & 63, count);
    const std::vector<int> targets = candidates((modeWord >> 6) & 63, count);
    for (const int item : sources) {
        runtime::require(item >= 1 && item <= count,
                         "The mode word names currency " + base::str(item) + " of a list of" + base::str(count));
    }
    for (const int item : targets) {
        runtime::require(item >= 1 && item <= count,
                         "The mode word names currency " + base::str(item) + " of a list of" + base::str(count));
    }
    const bool pair = std::ranges::any_of(sources, [&](int source) {
        return std::ranges::any_of(targets, [&](int target) { return target != source; });
    });
    runtime::require(pair, "The mode word leaves no pair of two currencies");
}

int fnbselect(int code, int count, base::Random& random) {
    const std::vector<int> items = candidates(code, count);
    if (items.size() == 1 && (code & drawBit) == 0) return items.front();
    return items[static_cast<size_t>(random.below(static_cast<int>(items.size())))];
}

double fnwert(double amount, const Currency& currency, int decimals) {
    return base::ROUNDX(amount * currency.rate, decimals);
}

double fnwandel(double amount, const Currency& from, const Currency& to) {
    return fnwert(amount / from.rate, to, 2);
}

std::string amountText(double amount, int decimals, const std::string& name) {
    std::string text = base::numberText(amount);
    if (decimals > 0) {
        if (base::indexOf(text, ".") < 0) text += ".";
        const int places = base::length(text) - base::indexOf(text, ".") - 1;
        if (places < decimals) text += base::repeat("0", decimals - places);
    }
    return text + " " + name;
}

Task makeTask(const Parameters& parameters, double low, double high, base::Random& random) {
    const CurrencyList& list = parameters.currencies;
    const bool fixedTarget = (parameters.targetCode() & drawBit) == 0;
    for (int attempt = 0; attempt < drawAttempts; ++attempt) {
        Task task;
        task.baseAmount = base::ROUNDX(low + random.unit() * (high - low), parameters.amountDecimals);
        task.from = fnbselect(parameters.sourceCode(), list.count(), random);
        task.shownAmount = fnwert(task.baseAmount, list.item(task.from), parameters.amountDecimals);
        if (fixedTarget) {
            task.to = parameters.targetCode();
            while (task.from == task.to) task.from = fnbselect(parameters.sourceCode(), list.count(), random);
            task.shownAmount = fnwert(task.baseAmount, list.item(task.from), parameters.amountDecimals);
        } else {
            do {
                task.to = fnbselect(parameters.targetCode(), list.count(), random);
            } while (task.to == task.from);
        }
        task.correctAmount = fnwandel(task.shownAmount, list.item(task.from), list.item(task.to));
        if (task.shownAmount > 0 && task.correctAmount > 0) return task;
    }
    throw std::runtime_error("No amount of the range converts to more than 0");
}

Judgement judge(double answer, double correctAmount, int decimals) {
    const double given = base::ROUNDX(answer, 2);
    const double deviation = base::ROUNDX((given - correctAmount) * 100 / correctAmount, decimals);
    const double capped = std::clamp(deviation, double{-longestDeviation}, double{longestDeviation});
    return {.right = given == correctAmount, .deviation = deviation, .listed = base::toInt(capped)};
}

}  // namespace rates
