#pragma once

#include <array>
#include <string>
#include <vector>

#include "base/random.h"
#include "exercises/6jumble/parameters.h"

/// The single-character task: live letters that keep changing in rotation, letter, size and colour until the client
/// stops and steps each property to match an upright reference letter.
namespace jumble::single {

/// What a command label does; the option bit of type t is t - 1.
enum class ChangeType { Rotation = 1, Letter, Size, Colour, Trace, Switch };

/// The bits of a live letter's state: which properties still change, and whether old drawings stay.
enum StateBit { Turning = 1, Changing = 2, Growing = 4, Recolouring = 8, Tracing = 16 };

struct Letter {
    int angle = 0;
    int letter = 0;
    int size = 3;
    int colour = 2;
};

/// A letter grows by this many design units per step of its size.
inline constexpr int sizeStep = 35;
inline constexpr int liveCount = 2;

class Characters {
public:
    Characters(const Parameters& parameters, base::Random& random);

    /// The type of each command label, in label order; shuffled where the keys are the default ones.
    const std::vector<ChangeType>& types() const { return types_; }
    bool twoLetters() const { return twoLetters_; }
    int sizeMax() const { return sizeMax_; }

    void newTask();
    /// One timer step: the live letters that still change get new properties. Returns the indexes to draw.
    std::vector<int> step(bool redrawAll);
    /// A command label, from 0.
    void command(int label);
    bool live(int index) const { return index >= liveFirst_ && index <= liveLast_; }
    int state(int index) const { return state_[index]; }
    bool tracing(int index) const { return (state_[index] & Tracing) != 0; }

    /// 0 and 1 are the live letters, 2 and 3 their references.
    const Letter& letter(int index) const { return letters_[index]; }

    struct Comparison {
        int matches = 0;
        int compared = 0;
        /// "rotation+ letter- " for each live letter.
        std::array<std::string, liveCount> texts;
    };
    Comparison compare(const runtime::TextBlock& texts) const;

private:
    const Parameters& parameters_;
    base::Random& random_;
    bool twoLetters_ = false;
    int sizeMax_ = 10;
    std::vector<ChangeType> types_;
    std::array<Letter, 4> letters_{};
    std::array<int, liveCount> state_{};
    int liveFirst_ = 0;
    int liveLast_ = 0;
};

}  // namespace jumble::single
