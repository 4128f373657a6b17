#include "exercises/6balance/beam.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "base/error.h"
#include "base/number.h"

namespace balance {

int weightOf(Kind kind) {
    switch (kind) {
        case Kind::Five:
            return 5;
        case Kind::Two:
            return 2;
        case Kind::One:
            return 1;
        case Kind::Twenty:
            return 20;
        case Kind::Empty:
        case Kind::Unknown:
            break;
    }
    return 0;
}

int edgeThousandths(int weight) {
    int edge = 1;
    while (static_cast<long long>(edge) * edge * edge < 1000LL * weight) ++edge;
    return edge;
}

int pivotOf(int positions) {
    return std::max(2, std::min(3, positions - 1));
}

Beam::Beam(int positions) : positions_(positions), pivot_(pivotOf(positions)) {}

int Beam::torque() const {
    int sum = 0;
    for (int position = 1; position <= positions_; ++position) {
        const Stack& hanging = stacks_[position];
        for (int level = 0; level < hanging.count; ++level) sum += distance(position) * weight(hanging.levels[level]);
    }
    return sum;
}

int Beam::hung() const {
    int count = 0;
    for (int position = 1; position <= positions_; ++position) count += stacks_[position].count;
    return count;
}

bool Beam::takes(int position) const {
    return position >= 1 && position <= positions_ && position != pivot_ && stacks_[position].hold != Hold::Unknown &&
           stacks_[position].count < mostLevels;
}

void Beam::hang(int position, Kind kind) {
    if (!takes(position)) throw base::Error(base::ErrorCode::InvalidCall, "no room on the hook");
    Stack& hanging = stacks_[position];
    hanging.levels[hanging.count++] = kind;
}

bool Beam::removable(int position, int level) const {
    if (position < 1 || position > positions_ || position == pivot_) return false;
    const Stack& hanging = stacks_[position];
    if (level < 1 || level > hanging.count || hanging.hold == Hold::Unknown) return false;
    return level != 1 || hanging.hold == Hold::Free;
}

Kind Beam::takeOff(int position, int level) {
    if (!removable(position, level)) throw base::Error(base::ErrorCode::InvalidCall, "block cannot be taken off");
    Stack& hanging = stacks_[position];
    const Kind kind = hanging.levels[level - 1];
    std::copy(hanging.levels.begin() + level, hanging.levels.begin() + hanging.count,
              hanging.levels.begin() + level - 1);
    hanging.levels[--hanging.count] = Kind::Empty;
    return kind;
}

void Beam::preset(int position, Kind kind) {
    stacks_.at(position) = {.levels = {kind}, .count = 1, .hold = Hold::Preset};
}

void Beam::hangUnknown(int position, int weight) {
    unknown_ = weight;
    stacks_.at(position) = {.levels = {Kind::Unknown}, .count = 1, .hold = Hold::Unknown};
}

Beam makeTask(Mode mode, int positions, base::Random& random) {
    const int most = positions == 6 ? mostUnknownOnSixPositions : mostUnknown;
    for (;;) {
        Beam beam(positions);
        for (int position = 1; position <= positions; ++position) {
            if (position == beam.pivot()) continue;
            if (mode == Mode::Balance) {
                // 0 and 3 come half as often as 1 and 2.
                const int kind = base::toInt(random.unit() * 3);
                if (kind != 0) beam.preset(position, static_cast<Kind>(kind));
            } else if (position > beam.pivot()) {
                // Drawn anew for each position; the last draw holds for all.
                beam.hangUnknown(position, random.between(1, most));
                for (int earlier = beam.pivot() + 1; earlier < position; ++earlier) {
                    beam.hangUnknown(earlier, beam.unknownWeight());
                }
            }
        }
        if (beam.torque() != 0) return beam;
    }
}

int minCount(int torque, int positions) {
    const int pivot = pivotOf(positions);
    int count = 0;
    for (int rest = torque; rest != 0; ++count) {
        int best = 999;
        int step = 0;
        for (int position = 1; position <= positions; ++position) {
            for (const Kind kind : storeKinds) {
                const int moment = (position - pivot) * weightOf(kind);
                if (std::abs(rest + moment) < best) {
                    best = std::abs(rest + moment);
                    step = moment;
                }
            }
        }
        rest += step;
    }
    return count;
}

Formulas formulas(const Beam& beam) {
    Formulas sides;
    std::string terms;
    int sum = 0;
    const auto close = [&] {
        std::string side = terms + "=" + base::numberText(sum);
        terms.clear();
        sum = 0;
        return side;
    };
    for (int position = 1; position <= beam.positions(); ++position) {
        if (position == beam.pivot()) {
            sides.left = close();
            continue;
        }
        const Beam::Stack& hanging = beam.stack(position);
        const int arm = std::abs(beam.distance(position));
        for (int level = 0; level < hanging.count; ++level) {
            const int weight = beam.weight(hanging.levels[level]);
            if (!terms.empty()) terms += "+";
            terms += base::numberText(weight) + "*" + base::numberText(arm);
            sum += weight * arm;
        }
    }
    sides.right = close();
    return sides;
}

float roundSeconds(float seconds, int places) {
    const double factor = std::pow(10.0, places);
    const double scaled = factor * seconds;
    double whole = base::roundHalfEven(scaled);
    const std::string text = base::str(seconds);
    const size_t point = text.find('.');
    // A half that the even rule took down after the digit 2 goes up; one that the binary fraction has already taken
    // up stays as it is.
    if (point != std::string::npos && text.size() == point + places + 2 && text.back() == '5' &&
        text[text.size() - 2] == '2' && whole < scaled) {
        whole += 1;
    }
    return static_cast<float>(whole / factor);
}

std::string secondsText(float seconds, int places) {
    const float rounded = roundSeconds(seconds, places);
    return std::string(" ") + (rounded > 0 && rounded < 1 ? "0" : "") + base::numberText(rounded) + " ";
}

}  // namespace balance
