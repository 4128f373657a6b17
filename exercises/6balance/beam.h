#pragma once

#include <array>
#include <string>

#include "base/random.h"

/// The balance scale as data: hook positions on a beam, the blocks hanging from them and the torque that tips it.
namespace balance {

/// The kinds of block. The store has five each of the first three and one of the 20.
enum class Kind { Empty = 0, Five = 1, Two = 2, One = 3, Twenty = 4, Unknown = 9 };

inline constexpr int mostLevels = 5;
inline constexpr int storeRows = 5;
/// The kinds that the store holds, in the order in which the shortest-way rule tries them.
inline constexpr std::array storeKinds{Kind::Five, Kind::Two, Kind::One, Kind::Twenty};

/// The greatest unknown weight. With six positions it hangs at distances 1, 2 and 3, a moment of six times its
/// weight, which the left arm (at most 93 with the store's blocks) must be able to level.
inline constexpr int mostUnknown = 35;
inline constexpr int mostUnknownOnSixPositions = 15;

/// The weight of a block of the store.
int weightOf(Kind kind);

/// The edge of a block follows the cube root of its weight: the smallest whole a from 1 up with a * a * a >= 1000 * w,
/// in thousandths.
int edgeThousandths(int weight);

/// The position of the pivot among positions 1 to n: it carries nothing.
int pivotOf(int positions);

class Beam {
public:
    /// What a position holds at its first level.
    enum class Hold { Free, Preset, Unknown };

    struct Stack {
        std::array<Kind, mostLevels> levels{};
        int count = 0;
        Hold hold = Hold::Free;
    };

    explicit Beam(int positions);

    int positions() const { return positions_; }
    int pivot() const { return pivot_; }
    /// Signed: negative on the left arm.
    int distance(int position) const { return position - pivot_; }
    const Stack& stack(int position) const { return stacks_.at(position); }
    int unknownWeight() const { return unknown_; }
    int weight(Kind kind) const { return kind == Kind::Unknown ? unknown_ : weightOf(kind); }

    /// Positive: the right side is heavier. Level at 0.
    int torque() const;
    /// The blocks hanging on the beam.
    int hung() const;

    /// Whether a block may go to the bottom of that position's stack.
    bool takes(int position) const;
    void hang(int position, Kind kind);
    /// A block that the client may take off: not the pivot, not a preset first block, not the unknown weight.
    bool removable(int position, int level) const;
    /// Takes off the block at that level (from 1); those below it move up. Returns its kind.
    Kind takeOff(int position, int level);

    /// A task's fixed first block.
    void preset(int position, Kind kind);
    void hangUnknown(int position, int weight);

private:
    int positions_;
    int pivot_;
    int unknown_ = 0;
    std::array<Stack, 7> stacks_{};
};

enum class Mode { Balance, Formula };

/// A new task that is never level. Balance mode presets 0 to 3 blocks of kinds 5, 2 and 1 on every position off the
/// pivot; formula mode hangs one unknown weight on every position right of the pivot.
Beam makeTask(Mode mode, int positions, base::Random& random);

/// The blocks that level the beam when at each step the block and position are taken that bring the torque nearest
/// to 0. Ties go to the first candidate, positions from the left and kinds 5, 2, 1, 20.
int minCount(int torque, int positions);

/// The moments of both arms, such as "5*2+1*1=11" and "2*1+1*3=5"; an empty arm gives "=0".
struct Formulas {
    std::string left;
    std::string right;
};
Formulas formulas(const Beam& beam);

/// Rounds to so many places, halves to the even neighbour, except that a half after the digit 2 rounds up: 0.125 gives
/// 0.13, 0.135 gives 0.14 and 0.145 gives 0.14. The digits are those of the seconds' standard number text.
float roundSeconds(float seconds, int places);
/// The rounded seconds between blanks, with a zero before the point below 1: " 0.13 ".
std::string secondsText(float seconds, int places);

}  // namespace balance
