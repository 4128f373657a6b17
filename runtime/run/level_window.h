#pragma once

#include <string>
#include <string_view>

namespace runtime {

/// A level that follows the last few answers. When the window of the last answers holds only wrong ones the level
/// falls by one; when it holds only right ones it rises by one, and the window then starts again as if it held only
/// wrong ones, so that one wrong answer right after a rise lowers the level again. The level stays within 1 and
/// `highest`.
class LevelWindow {
public:
    /// `recent` is what the window holds at the start, the oldest first: '1' a right answer, '0' a wrong one. Its
    /// length is that of the window.
    explicit LevelWindow(std::string_view recent, int level = 3, int highest = 9);

    /// Takes an answer and moves the level. A window of right answers raises the level only where `mayRise`; it is
    /// then kept, so that the next right answer may still raise it.
    void note(bool right, bool mayRise = true);
    /// Takes an answer into the window without moving the level.
    void push(bool right);
    /// Starts again from `level`, the window holding `recent`.
    void restart(std::string_view recent, int level);

    int level() const { return level_; }

private:
    std::string recent_;
    int level_;
    int highest_;
};

}  // namespace runtime
