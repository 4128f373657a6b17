#include "exercises/6jumble/single.h"

#include "base/number.h"

namespace jumble::single {
namespace {

constexpr int firstColour = 2;
constexpr int colourSpan = 11;
constexpr int colourCycle = 13;
constexpr int smallestSize = 3;
constexpr int rotationStep = 30;
constexpr int randomTurns = 11;
constexpr int changingBits = Turning | Changing | Growing | Recolouring | Tracing;

}  // namespace

Characters::Characters(const Parameters& parameters, base::Random& random) : parameters_(parameters), random_(random) {
    twoLetters_ = parameters.has(Option::SecondChar);
    sizeMax_ = twoLetters_ ? 6 : 10;
    for (int type = 1; type <= keyCount; ++type) {
        if (!parameters.options.has(static_cast<Option>(type - 1))) continue;
        types_.push_back(static_cast<ChangeType>(type));
        if (parameters.keysDefaulted) std::swap(types_[random_.below(static_cast<int>(types_.size()))], types_.back());
    }
}

void Characters::newTask() {
    state_[0] = state_[1] = parameters_.options.word() & changingBits;
    const int sizeSpan = sizeMax_ - smallestSize;
    for (Letter& letter : letters_) {
        letter.angle = 0;
        letter.letter = base::toInt(random_.unit() * parameters_.letterRange);
        letter.colour = base::toInt(random_.unit() * colourSpan + firstColour);
        letter.size =
            parameters_.has(Option::Size) ? static_cast<int>(random_.unit() * sizeSpan) + smallestSize : sizeMax_ - 1;
    }
    liveFirst_ = 0;
    liveLast_ = twoLetters_ ? 1 : 0;
}

std::vector<int> Characters::step(bool redrawAll) {
    std::vector<int> drawn;
    for (int i = liveFirst_; i <= liveLast_; ++i) {
        const int state = state_[i];
        if (state == 0 && !redrawAll) continue;
        Letter& letter = letters_[i];
        if (state & Turning) letter.angle = static_cast<int>(random_.unit() * randomTurns) * rotationStep;
        if (state & Changing) letter.letter = base::toInt(random_.unit() * parameters_.letterRange);
        if (state & Growing) letter.size = static_cast<int>(random_.unit() * (sizeMax_ - smallestSize)) + smallestSize;
        // Trace mode alone keeps the colour cycling, so that the overlapping drawings can be told apart.
        if (state != 0) letter.colour = letter.colour % colourCycle + 1;
        drawn.push_back(i);
    }
    return drawn;
}

void Characters::command(int label) {
    const ChangeType type = base::at(types_, label);
    for (int i = liveFirst_; i <= liveLast_; ++i) {
        Letter& letter = letters_[i];
        int& state = state_[i];
        switch (type) {
            case ChangeType::Rotation:
                state &= ~Turning;
                letter.angle = (letter.angle + rotationStep) % 360;
                break;
            case ChangeType::Letter:
                state &= ~Changing;
                letter.letter = (letter.letter + 1) % (parameters_.letterRange + 1);
                break;
            case ChangeType::Size:
                state &= ~Growing;
                if (++letter.size > sizeMax_) letter.size = smallestSize;
                break;
            case ChangeType::Colour:
                state &= ~Recolouring;
                letter.colour = letter.colour % colourCycle + 1;
                // Without a trace command of its own, the colour command switches trace mode.
                if (!parameters_.has(Option::Trace)) state ^= Tracing;
                break;
            case ChangeType::Trace:
                state ^= Tracing;
                break;
            case ChangeType::Switch:
                break;
        }
    }
    if (type == ChangeType::Switch) {
        liveFirst_ = liveFirst_ == 0 ? 1 : 0;
        liveLast_ = liveFirst_;
        // The newly live letter shows that it is live by changing its colour again.
        state_[liveFirst_] = (state_[liveFirst_] & changingBits) | Recolouring;
    }
}

Characters::Comparison Characters::compare(const runtime::TextBlock& texts) const {
    Comparison result;
    for (int k = 0; k <= (twoLetters_ ? 1 : 0); ++k) {
        const Letter& live = letters_[k];
        const Letter& reference = letters_[k + 2];
        std::string& text = result.texts[k];
        if (twoLetters_) text = texts[static_cast<int>(Text::FirstCharacter) + k];
        const auto compareOne = [&](int property, int a, int b) {
            if (!parameters_.options.has(static_cast<Option>(property))) return;
            ++result.compared;
            const bool same = a == b;
            result.matches += same;
            text += texts[static_cast<int>(Text::Rotation) + property] + (same ? "+ " : "- ");
        };
        compareOne(0, live.angle, reference.angle);
        compareOne(1, live.letter, reference.letter);
        compareOne(2, live.size, reference.size);
        compareOne(3, live.colour, reference.colour);
        compareOne(4, tracing(k) ? 1 : 0, 0);
    }
    return result;
}

}  // namespace jumble::single
