#pragma once

#include <string>
#include <vector>

#include "base/random.h"
#include "exercises/6chain/parameters.h"

/// The items of a run in their order, and which of them ask for a reaction. No windows.
namespace chain {

/// 1 to n, each alike likely; 1 for n = 0.
int randomInt(base::Random& random, int n);

/// 200 positions, counted from 1; the run goes round them as often as it needs.
struct Sequence {
    /// Kinds 0 to 2: the item number shown at each position.
    std::vector<int> items = std::vector<int>(sequenceLength + 1);
    /// Groups and dates: the text shown at each position.
    std::vector<std::string> texts = std::vector<std::string>(sequenceLength + 1);
    /// Whether the item continues the rule (or, for lamps and groups, breaks the order). A reaction is expected there
    /// unless the targets are inverse.
    std::vector<bool> reacts = std::vector<bool>(sequenceLength + 1);
    /// Groups: the first and last of the consecutive groups in use, from 0.
    int firstGroup = 0;
    int lastGroup = 0;

    /// Whether some position asks for a reaction.
    bool hasTarget(bool inverse) const;
};

/// Kinds 0 to 2: mostly items drawn at random, which neither continue the rule nor repeat the one before; with the
/// chance `probability` the item that continues it by the step.
Sequence buildSteps(const Parameters& parameters, base::Random& random);

/// Group words: the members of a group follow each other, and with the chance `probability` the group changes.
Sequence buildGroups(const Parameters& parameters, base::Random& random);

/// Dates from `today`'s day number on, `step` days apart; with the chance `probability` one to two days are skipped,
/// and that date breaks the rule. The others are its targets.
Sequence buildDates(const Parameters& parameters, base::Random& random, int today, int currentYear);

/// The sequence of any kind but lamps, which are drawn as the run goes.
Sequence buildSequence(const Parameters& parameters, base::Random& random, int today, int currentYear);

/// Throws unless a run of the alternative meets targets: a sequence that has none would go on for ever.
void checkTargets(const Parameters& parameters, const Sequence& sequence);

/// The lamp patterns, shown in their order; with the chance `probability` the order jumps over some.
class LampWalk {
public:
    explicit LampWalk(int patterns) : patterns_(patterns) {}

    /// At the start of each run.
    void restart(base::Random& random) { index_ = randomInt(random, patterns_); }
    /// Moves to the pattern of the next item; true if it has jumped, which asks for a reaction.
    bool next(double probability, base::Random& random);
    /// From 1.
    int index() const { return index_; }

private:
    void advance() { index_ = index_ % patterns_ + 1; }

    int patterns_;
    int index_ = 1;
};

}  // namespace chain
