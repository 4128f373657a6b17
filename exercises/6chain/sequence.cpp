#include "exercises/6chain/sequence.h"

#include <cmath>

#include "runtime/run/require.h"

namespace chain {
namespace {

/// For a step of 0 no difference is barred besides the step itself; 99 stands for none.
constexpr int noDifference = 99;

/// Whether `next` continues the rule after `previous`: by the step, or with wrapping the way round from the last item
/// to the first or back.
bool continuesRule(const Parameters& parameters, int previous, int next) {
    const int step = parameters.step;
    if (next - previous == step) return true;
    if (!parameters.has(Option::WrapAround)) return false;
    const int last = parameters.itemMax;
    return (step == 1 && previous == last && next == 1) || (step == -1 && previous == 1 && next == last);
}

/// Whether a distractor `next` would seem to follow the rule: by continuing it, or by repeating the item before (for
/// a step of 0, by lying 99 away from it).
bool seemsToFollow(const Parameters& parameters, int previous, int next) {
    const int barred = parameters.step == 0 ? noDifference : 0;
    return continuesRule(parameters, previous, next) || next - previous == barred;
}

const std::string& member(const Parameters& parameters, int group, int index) {
    return parameters.groups.at(group).members.at(index);
}

int memberCount(const Parameters& parameters, int group) {
    return static_cast<int>(parameters.groups.at(group).members.size());
}

}  // namespace

int randomInt(base::Random& random, int n) {
    return static_cast<int>(std::floor(n * random.unit())) + 1;
}

bool Sequence::hasTarget(bool inverse) const {
    for (int position = 1; position <= sequenceLength; ++position) {
        if (reacts[position] != inverse) return true;
    }
    return false;
}

Sequence buildSteps(const Parameters& parameters, base::Random& random) {
    const int itemMax = parameters.itemMax;
    const int step = parameters.step;
    const bool wrap = parameters.has(Option::WrapAround);
    Sequence sequence;
    std::vector<int>& items = sequence.items;
    items[1] = randomInt(random, itemMax);
    for (int i = 2; i < sequenceLength; ++i) {
        bool target = false;
        if (random.unit() < parameters.probability) {
            int next = items[i - 1] + step;
            target = true;
            if (next > itemMax) {
                if (wrap && step == 1) {
                    next = 1;
                } else {
                    target = false;
                }
            }
            if (next < 1) {
                if (wrap && step == -1) {
                    next = itemMax;
                } else {
                    target = false;
                }
            }
            items[i] = next;
        }
        sequence.reacts[i] = target;
        if (!target) {
            do {
                items[i] = randomInt(random, itemMax);
            } while (seemsToFollow(parameters, items[i - 1], items[i]));
        }
    }
    // Item 1 follows the last when the run goes round. With wrapping, the way round counts as continuing here too:
    // the client would take it for a target.
    int& last = items[sequenceLength];
    do {
        last = randomInt(random, itemMax);
    } while (continuesRule(parameters, items[sequenceLength - 1], last) || continuesRule(parameters, last, items[1]));
    return sequence;
}

Sequence buildGroups(const Parameters& parameters, base::Random& random) {
    const int inUse = parameters.itemMax;
    Sequence sequence;
    sequence.firstGroup = randomInt(random, static_cast<int>(parameters.groups.size()) + 1 - inUse) - 1;
    sequence.lastGroup = sequence.firstGroup + inUse - 1;
    const auto drawGroup = [&] { return randomInt(random, inUse) + sequence.firstGroup - 1; };
    const int startGroup = drawGroup();
    int group = startGroup;
    std::vector<std::string>& texts = sequence.texts;

    int index = randomInt(random, memberCount(parameters, group) - 2) - 1;
    texts[1] = member(parameters, group, index);
    index += randomInt(random, 2);
    texts[2] = member(parameters, group, index);
    for (int n = 3; n < sequenceLength; ++n) {
        if (random.unit() < parameters.probability) {
            sequence.reacts[n] = true;
            const int previous = group;
            do {
                group = drawGroup();
            } while (group == previous);
        }
        const int previous = index;
        do {
            index = randomInt(random, memberCount(parameters, group)) - 1;
        } while (index == previous);
        texts[n] = member(parameters, group, index);
    }

    // Item 1 follows the last: coming back to the first group is a change, unless the run is still in it.
    std::string& last = texts[sequenceLength];
    last = texts[2];
    sequence.reacts[sequenceLength] = true;
    if (group == startGroup) {
        sequence.reacts[sequenceLength] = false;
        while (last == texts[1] || last == texts[sequenceLength - 1]) {
            last = member(parameters, startGroup, randomInt(random, memberCount(parameters, startGroup)) - 1);
        }
    }
    for (int position = 1; position <= sequenceLength; ++position) sequence.items[position] = position;
    return sequence;
}

Sequence buildDates(const Parameters& parameters, base::Random& random, int today, int currentYear) {
    const DateMaterial& dates = parameters.dates;
    Sequence sequence;
    int day = today + dates.startOffset + static_cast<int>(std::floor(dates.randomRange * random.unit()));
    for (int position = 1; position <= sequenceLength; ++position) {
        day += parameters.step;
        sequence.reacts[position] = true;
        if (random.unit() < parameters.probability) {
            sequence.reacts[position] = false;
            const int skipped = randomInt(random, 2);
            day += parameters.step < 0 ? -skipped : skipped;
        }
        sequence.texts[position] = base::julianToDate(day, dates.format, currentYear);
        sequence.items[position] = position;
    }
    sequence.reacts[1] = false;
    return sequence;
}

Sequence buildSequence(const Parameters& parameters, base::Random& random, int today, int currentYear) {
    switch (parameters.kind) {
        case Kind::Texts:
        case Kind::Characters:
        case Kind::Pictures:
            return buildSteps(parameters, random);
        case Kind::Groups:
            return buildGroups(parameters, random);
        case Kind::Dates:
            return buildDates(parameters, random, today, currentYear);
        case Kind::Lamps:
            break;
    }
    return {};
}

void checkTargets(const Parameters& parameters, const Sequence& sequence) {
    const bool inverse = parameters.has(Option::InverseTargets);
    if (parameters.kind == Kind::Lamps) {
        // Jumps come by chance alone: never, or every time.
        const bool never = parameters.probability <= 0;
        const bool always = parameters.probability >= 1;
        runtime::require(inverse ? !always : !never,
                         "No lamp pattern would ever be a target: the chance of a jump (value 2) rules it out");
        return;
    }
    runtime::require(sequence.hasTarget(inverse),
                     "The sequence has no target: its chance (value 2) or its step (value 3) rules them out");
}

bool LampWalk::next(double probability, base::Random& random) {
    advance();
    if (random.unit() >= probability) return false;
    for (int jump = randomInt(random, patterns_ - 2); jump > 0; --jump) advance();
    return true;
}

}  // namespace chain
