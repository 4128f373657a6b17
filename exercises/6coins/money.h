#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "base/random.h"
#include "exercises/6coins/parameters.h"
#include "runtime/run/level_window.h"
#include "runtime/run/tally.h"

namespace coins {

/// Pieces of money, as kinds.
using Pieces = std::vector<int>;

/// The pieces offered cannot make the amount that a task asks for: the data do not fit the task.
struct MissingPiece : std::runtime_error {
    MissingPiece() : std::runtime_error("fehlende vorgabemünze") {}
};

/// An amount broken into pieces, largest first, within a limit of pieces.
struct Decomposition {
    Pieces pieces;
    /// What found no place within the limit.
    long remainder = 0;
};
Decomposition notwendig(const Currency& currency, long amount, int mostPieces);

/// The fewest of `pieces` that make `amount` exactly; none when no choice of them does.
std::optional<int> zminz(const Currency& currency, const Pieces& pieces, long amount);

/// The pieces that one pass over the purse in its order takes, each that still fits; and what is left uncovered.
struct GreedyPass {
    int count = 0;
    long left = 0;
};
GreedyPass greedyPass(const Currency& currency, const Pieces& purse, long amount);

/// How far a given or laid amount was off, in the smallest unit.
inline constexpr runtime::Counter deviation{"deviation"};

/// The amounts of a run and, in adaptive mode, its level: what a run starts with and what each task draws.
class Money {
public:
    Money(const Parameters& parameters, base::Random& random);

    /// At the start of each phase.
    void runInit();
    /// A random amount between the run's lower and upper end, in the alternative's steps.
    long newAmount();
    /// Books a task's verdict in adaptive mode and returns the level's digit for the list of levels; moves nothing and
    /// returns nothing otherwise.
    std::string noteAnswer(bool right);

    long minAmount() const { return minAmount_; }
    long paidAmount() const { return paidAmount_; }
    /// The purse that change tasks offer.
    const Pieces& purse() const { return purse_; }
    /// The last index of the pieces of a task, which the forms set as they lay them out.
    int lastCoin = 0;
    std::optional<int> level() const { return adaptive() ? std::optional(levels_.level()) : std::nullopt; }

private:
    bool adaptive() const { return parameters_.adaptive; }
    void levelStep();
    void maxoptim();
    long units(double factor) const;

    const Parameters& parameters_;
    const Currency& currency_;
    base::Random& random_;
    long minAmount_ = 0;
    long paidAmount_ = 0;
    Pieces purse_;
    /// It starts as if two right answers had just been given.
    runtime::LevelWindow levels_{"11"};
    int previousLevel_ = 3;
};

/// From 1 to n, and 1 for n below 1.
int randomInt(base::Random& random, int n);
/// u · n rounded, halves to even: from 0 to n.
int roundedDraw(base::Random& random, int n);

// The tasks of the forms, drawn without a screen. Piece lists keep the order in which they are laid out.

struct HighLowTask {
    Pieces pieces;
    int target = 0;
};
HighLowTask highLowTask(const Parameters& parameters, base::Random& random);

/// One piece of each kind in random order.
Pieces distinctKinds(int maxKind, base::Random& random);
/// Whether the kinds, ordered by the x of their places, fall (descending) or rise; a piece without a place fails.
bool sortedByPlace(const Pieces& pieces, const std::vector<std::optional<double>>& xs, bool ascending);

struct ChangeTask {
    long price = 0;
    long paid = 0;
    Pieces pieces;
    /// 1 too little, 2 right, 3 too much.
    int rightAnswer = 2;
};
ChangeTask changeTask(const Parameters& parameters, Money& money, base::Random& random);

struct YesNoTask {
    long price = 0;
    Pieces pieces;
    bool yes = true;
};
YesNoTask enoughTask(const Parameters& parameters, Money& money, base::Random& random);
YesNoTask exactTask(const Parameters& parameters, Money& money, base::Random& random);

Pieces sumTask(const Parameters& parameters, Money& money, base::Random& random);

struct LayTask {
    long amount = 0;
    Pieces pieces;
    /// The fewest pieces that make it.
    int solutionCount = 0;
};
/// Throws MissingPiece where the exact search finds no way.
LayTask layTask(const Parameters& parameters, Money& money, base::Random& random);

struct GiveTask {
    long price = 0;
    long paid = 0;
    long change = 0;
    Pieces purse;
    int solutionCount = 0;
};
/// Throws MissingPiece where the exact search finds no way.
GiveTask giveTask(const Parameters& parameters, Money& money, base::Random& random);

}  // namespace coins
