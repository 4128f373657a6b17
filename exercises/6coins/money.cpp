#include "exercises/6coins/money.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "base/error.h"
#include "base/number.h"
#include "runtime/run/require.h"

namespace coins {
namespace {

using runtime::require;

int valueOf(const Currency& currency, int kind) {
    return currency.value(kind);
}

/// The step of the alternative's amounts, if any.
int amountStep(const Parameters& parameters) {
    if (parameters.has(Option::StepsOf50)) return 50;
    if (parameters.has(Option::StepsOf10)) return 10;
    if (parameters.has(Option::StepsOf5)) return 5;
    return 0;
}

/// Swaps each piece from the second on with one at a random place before it or itself.
void mix(Pieces& pieces, base::Random& random, size_t from = 0) {
    for (size_t i = from; i < pieces.size(); ++i) {
        std::swap(pieces[i], pieces.at(static_cast<size_t>(roundedDraw(random, static_cast<int>(i)))));
    }
}

/// A kind below the highest.
int lowerKind(const Currency& currency, base::Random& random) {
    return static_cast<int>(std::floor(random.unit() * currency.maxKind()));
}

int pieceLimit(const Parameters& parameters) {
    return parameters.maxPieceIndex + 1;
}

}  // namespace

Decomposition notwendig(const Currency& currency, long amount, int mostPieces) {
    Decomposition result{.pieces = {}, .remainder = amount};
    for (int kind = currency.maxKind(); kind >= 0; --kind) {
        const long value = valueOf(currency, kind);
        for (long n = result.remainder / value; n > 0; --n) {
            if (std::ssize(result.pieces) >= mostPieces) break;
            result.pieces.push_back(kind);
            result.remainder -= value;
        }
    }
    return result;
}

std::optional<int> zminz(const Currency& currency, const Pieces& pieces, long amount) {
    std::vector<int> kindCount(static_cast<size_t>(currency.maxKind() + 1), 0);
    for (const int kind : pieces) ++base::at(kindCount, kind);
    std::optional<int> best;
    // Kind by kind from the highest down, every count of each: the sums grow with the count, so a sum beyond the
    // target ends the counts of that kind.
    const std::function<void(int, long, int)> maxminz = [&](int kind, long runningSum, int chosen) {
        const long value = valueOf(currency, kind);
        for (int i = 0; i <= kindCount[static_cast<size_t>(kind)]; ++i) {
            const long sum = runningSum + i * value;
            if (sum > amount) break;
            if (sum == amount) {
                if (!best || chosen + i < *best) best = chosen + i;
                break;
            }
            if (kind > 0) maxminz(kind - 1, sum, chosen + i);
        }
    };
    maxminz(currency.maxKind(), 0, 0);
    return best;
}

GreedyPass greedyPass(const Currency& currency, const Pieces& purse, long amount) {
    GreedyPass pass{.count = 0, .left = amount};
    for (const int kind : purse) {
        if (pass.left <= 0) break;
        const long value = valueOf(currency, kind);
        if (value > pass.left) continue;
        pass.left -= value;
        ++pass.count;
    }
    return pass;
}

int randomInt(base::Random& random, int n) {
    return random.below(n) + 1;
}

int roundedDraw(base::Random& random, int n) {
    return static_cast<int>(base::roundHalfEven(random.unit() * n));
}

Money::Money(const Parameters& parameters, base::Random& random)
    : parameters_(parameters), currency_(parameters.currency), random_(random) {}

long Money::units(double factor) const {
    return static_cast<long>(base::roundHalfEven(currency_.amountUnit * factor));
}

void Money::runInit() {
    lastCoin = parameters_.maxPieceIndex;
    if (adaptive()) {
        levels_.restart("11", 3);
        previousLevel_ = 3;
        levelStep();
        return;
    }
    minAmount_ = units(parameters_.minFactor);
    paidAmount_ = units(parameters_.maxFactor);
    maxoptim();
    purse_ = currency_.purseA;
    // A smaller range leaves no amount to draw, and amounts below the smallest piece cannot be laid.
    require(paidAmount_ - minAmount_ > 2, "The amount range of the alternative is too small");
    require(minAmount_ >= valueOf(currency_, 0), "The amounts of the alternative start below the smallest piece");
}

void Money::levelStep() {
    const long smallest = valueOf(currency_, 0);
    const long half = static_cast<long>(std::floor(currency_.amountUnit * 50));
    const long whole = static_cast<long>(std::floor(currency_.amountUnit * 100));
    const int level = levels_.level();
    if (level <= 2) {
        lastCoin = 10;
        minAmount_ = std::max(units(10), 2 * smallest);
        paidAmount_ = std::max(units(100), units(20.0 * smallest));
        if (level == 2) paidAmount_ += half;
        purse_ = currency_.purseB;
    } else if (level <= 4) {
        lastCoin = 12;
        minAmount_ = std::max(units(20), 2 * smallest);
        paidAmount_ = std::max(units(200), units(20.0 * smallest));
        if (level == 4) paidAmount_ += half;
        purse_ = level == 4 ? currency_.purseA : currency_.purseB;
    } else {
        const int change = level > previousLevel_ ? 1 : level < previousLevel_ ? -1 : 0;
        lastCoin += change;
        paidAmount_ += change * whole;
        purse_ = currency_.purseA;
    }
    lastCoin = std::min(lastCoin, parameters_.maxPieceIndex);
    maxoptim();
}

void Money::maxoptim() {
    const std::string& code = parameters_.countryCode;
    if (code == "USA") {
        const bool high = !adaptive() || levels_.level() > 3;
        paidAmount_ = high ? 300 : 100;
        minAmount_ = high ? 70 : 5;
        return;
    }
    if (currency_.amountUnit > 1) {
        if (paidAmount_ >= 5000) {
            paidAmount_ = 5000;
            return;
        }
    } else {
        paidAmount_ = std::min(paidAmount_, units(parameters_.maxFactor));
    }
    if (parameters_.form != Form::Give) return;
    const bool nl = code == "NL";
    std::vector<long> payable{code == "CDN" ? 25 : 50, 100};
    if (code != "A" && code != "N" && !nl) payable.push_back(200);
    if (nl) payable.push_back(250);
    payable.insert(payable.end(), {500, 1000, nl ? 2500 : 2000, 4000, 5000});
    for (const long value : payable) {
        if (value >= paidAmount_) {
            paidAmount_ = value;
            return;
        }
    }
    paidAmount_ = 5000;
}

long Money::newAmount() {
    long amount = static_cast<long>(std::floor(random_.unit() * (paidAmount_ - minAmount_ - 2))) + minAmount_;
    amount -= amount % valueOf(currency_, 0);
    if (const int step = amountStep(parameters_); step > 0) {
        amount -= amount % step;
        if (amount == 0) amount = step;
    }
    return amount;
}

std::string Money::noteAnswer(bool right) {
    if (!adaptive()) return {};
    previousLevel_ = levels_.level();
    levels_.note(right);
    levelStep();
    return std::to_string(levels_.level());
}

HighLowTask highLowTask(const Parameters& parameters, base::Random& random) {
    const int maxKind = parameters.currency.maxKind();
    HighLowTask task;
    const bool lowest = parameters.has(Option::Low);
    const int first = lowest ? randomInt(random, maxKind) - 1 : 0;
    const int last = lowest ? maxKind : randomInt(random, maxKind);
    for (int kind = first; kind <= last; ++kind) task.pieces.push_back(kind);
    mix(task.pieces, random);
    // The first of equal values counts.
    long best = lowest ? parameters.currency.value(maxKind) + 1 : 0;
    for (int i = 0; i < std::ssize(task.pieces); ++i) {
        const long value = parameters.currency.value(task.pieces[static_cast<size_t>(i)]);
        if (lowest ? value < best : value > best) {
            best = value;
            task.target = i;
        }
    }
    return task;
}

Pieces distinctKinds(int maxKind, base::Random& random) {
    Pieces kinds;
    while (std::ssize(kinds) <= maxKind) {
        const int kind = randomInt(random, maxKind + 1) - 1;
        if (std::find(kinds.begin(), kinds.end(), kind) == kinds.end()) kinds.push_back(kind);
    }
    return kinds;
}

bool sortedByPlace(const Pieces& pieces, const std::vector<std::optional<double>>& xs, bool ascending) {
    std::vector<std::pair<int, double>> laid;
    for (size_t i = 0; i < pieces.size(); ++i) {
        // Every piece belongs on the counter.
        if (!xs.at(i)) return false;
        laid.emplace_back(pieces[i], *xs[i]);
    }
    std::sort(laid.begin(), laid.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    for (size_t i = 1; i < laid.size(); ++i) {
        const bool inOrder = ascending ? laid[i].second < laid[i - 1].second : laid[i - 1].second < laid[i].second;
        if (!inOrder) return false;
    }
    return true;
}

ChangeTask changeTask(const Parameters& parameters, Money& money, base::Random& random) {
    const Currency& currency = parameters.currency;
    ChangeTask task{.price = money.newAmount(), .paid = money.paidAmount()};
    Decomposition change = notwendig(currency, task.paid - task.price, pieceLimit(parameters));
    // What did not fit within the limit of pieces raises the price, so that the exact change is what lies there.
    task.price += change.remainder;
    task.pieces = std::move(change.pieces);
    task.rightAnswer = randomInt(random, 3);
    if (task.pieces.size() <= 1) task.rightAnswer = 3;
    if (task.rightAnswer == 3) {
        task.pieces.push_back(lowerKind(currency, random));
    } else if (task.rightAnswer == 1) {
        const int last = static_cast<int>(task.pieces.size()) - 1;
        const auto removed = static_cast<size_t>(std::floor(random.unit() * last));
        task.pieces[removed] = task.pieces.back();
        task.pieces.pop_back();
    }
    const int lastCoin = static_cast<int>(task.pieces.size()) - 1;
    for (int swap = 0; swap < 2; ++swap) {
        const auto a = static_cast<size_t>(roundedDraw(random, lastCoin));
        const auto b = static_cast<size_t>(roundedDraw(random, lastCoin));
        std::swap(task.pieces[a], task.pieces[b]);
    }
    money.lastCoin = lastCoin;
    return task;
}

namespace {

/// The price and its pieces within the limit; what did not fit is taken off the price.
YesNoTask pricePieces(const Parameters& parameters, Money& money) {
    YesNoTask task{.price = money.newAmount()};
    Decomposition split = notwendig(parameters.currency, task.price, pieceLimit(parameters));
    task.price -= split.remainder;
    task.pieces = std::move(split.pieces);
    return task;
}

}  // namespace

YesNoTask enoughTask(const Parameters& parameters, Money& money, base::Random& random) {
    const Currency& currency = parameters.currency;
    const int maxKind = currency.maxKind();
    YesNoTask task = pricePieces(parameters, money);
    const int lastCoin = static_cast<int>(task.pieces.size()) - 1;
    if (random.unit() <= 0.5) {
        task.yes = false;
        task.price += currency.value(roundedDraw(random, maxKind));
    } else {
        task.yes = true;
        auto& piece = task.pieces[static_cast<size_t>(std::floor(random.unit() * lastCoin))];
        if (piece < maxKind) ++piece;
    }
    // The first piece stays in its place.
    for (int swap = 0; swap < 2 && lastCoin > 0; ++swap) {
        const auto a = static_cast<size_t>(randomInt(random, lastCoin));
        const auto b = static_cast<size_t>(randomInt(random, lastCoin));
        std::swap(task.pieces[a], task.pieces[b]);
    }
    money.lastCoin = lastCoin;
    return task;
}

YesNoTask exactTask(const Parameters& parameters, Money& money, base::Random& random) {
    const Currency& currency = parameters.currency;
    const int maxKind = currency.maxKind();
    YesNoTask task = pricePieces(parameters, money);
    int lastCoin = static_cast<int>(task.pieces.size()) - 1;
    const bool allHighest =
        std::all_of(task.pieces.begin(), task.pieces.end(), [&](int kind) { return kind == maxKind; });
    if (random.unit() <= 0.5 && !allHighest) {
        task.yes = false;
        size_t k = 0;
        do {
            k = static_cast<size_t>(roundedDraw(random, lastCoin));
        } while (task.pieces[k] == maxKind);
        ++task.pieces[k];
    } else {
        task.yes = true;
        task.pieces.push_back(lowerKind(currency, random));
        ++lastCoin;
    }
    const auto a = static_cast<size_t>(roundedDraw(random, lastCoin));
    const auto b = static_cast<size_t>(roundedDraw(random, lastCoin));
    std::swap(task.pieces[a], task.pieces[b]);
    money.lastCoin = lastCoin;
    return task;
}

Pieces sumTask(const Parameters& parameters, Money& money, base::Random& random) {
    const Currency& currency = parameters.currency;
    Pieces pieces = notwendig(currency, money.newAmount(), 1).pieces;
    if (pieces.empty()) pieces.push_back(0);
    money.lastCoin = parameters.maxPieceIndex;
    for (int i = 1; i <= parameters.maxPieceIndex; ++i) {
        pieces.push_back(lowerKind(currency, random));
        std::swap(pieces.back(), pieces.at(static_cast<size_t>(roundedDraw(random, i))));
    }
    return pieces;
}

LayTask layTask(const Parameters& parameters, Money& money, base::Random& random) {
    const Currency& currency = parameters.currency;
    const int limit = pieceLimit(parameters);
    LayTask task{.amount = money.newAmount()};
    Decomposition split = notwendig(currency, task.amount, limit);
    // What did not fit within the limit of pieces is taken off the amount, so that the offer can make it.
    task.amount -= split.remainder;
    task.pieces = std::move(split.pieces);
    task.solutionCount = static_cast<int>(task.pieces.size());
    if (parameters.has(Option::Variant) && !task.pieces.empty()) {
        // One piece but the first is offered split into smaller kinds as well.
        const int solution = task.solutionCount;
        const int k = task.pieces.back() != 0 ? solution - 1 : solution - 2;
        const auto p = k < 1 ? size_t{0} : static_cast<size_t>(randomInt(random, k));
        const int splitKind = p < task.pieces.size() ? task.pieces[p] : 0;
        long work = currency.value(splitKind);
        for (int kind = splitKind - 1; kind >= 0; --kind) {
            for (long n = work / currency.value(kind); n > 0 && std::ssize(task.pieces) < limit; --n) {
                task.pieces.push_back(kind);
                work -= currency.value(kind);
            }
        }
        mix(task.pieces, random);
    }
    for (size_t i = task.pieces.size(); std::ssize(task.pieces) < limit; ++i) {
        task.pieces.push_back(lowerKind(currency, random));
        std::swap(task.pieces.back(), task.pieces.at(static_cast<size_t>(roundedDraw(random, static_cast<int>(i)))));
    }
    if (parameters.has(Option::Variant)) {
        const std::optional<int> fewest = zminz(currency, task.pieces, task.amount);
        if (!fewest) throw MissingPiece();
        task.solutionCount = *fewest;
    }
    money.lastCoin = limit - 1;
    return task;
}

GiveTask giveTask(const Parameters& parameters, Money& money, base::Random&) {
    const Currency& currency = parameters.currency;
    GiveTask task{.price = money.newAmount(), .paid = money.paidAmount(), .purse = money.purse()};
    task.change = task.paid - task.price;
    const std::optional<int> fewest = zminz(currency, task.purse, task.change);
    if (parameters.has(Option::Low)) {
        // One pass over the purse finds the fewest pieces when it lists them highest first; where it leaves part of
        // the change uncovered, the exact search counts.
        const GreedyPass pass = greedyPass(currency, task.purse, task.change);
        task.solutionCount = pass.left == 0 || !fewest ? pass.count : *fewest;
    } else if (parameters.has(Option::Variant)) {
        if (!fewest) throw MissingPiece();
        task.solutionCount = *fewest;
    }
    money.lastCoin = static_cast<int>(task.purse.size()) - 1;
    return task;
}

}  // namespace coins
