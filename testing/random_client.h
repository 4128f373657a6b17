#pragma once

#include "base/random.h"
#include "testing/player.h"

namespace test {

/// A client who presses keys, clicks and waits at random, though more often where something is likely to happen.
class RandomClient {
public:
    RandomClient(Player& player, platform::Size screen, int seed) : RandomClient(player, screen, screen, seed) {}
    /// For a play area in the middle of a larger screen. Clicks fall around it too.
    RandomClient(Player& player, platform::Size screen, platform::Size playArea, int seed)
        : player_(player), screen_(screen), playArea_(playArea), random_(seed) {}

    /// One key, click or wait. It never uses the cancel key or the cancel field.
    void act();
    /// Presses the cancel key, and goes on playing for as long as the program does not take it. False if it never does.
    bool cancel();

private:
    void pressKey();
    void typeWord();
    void useMouse();
    platform::Point target();

    Player& player_;
    platform::Size screen_;
    platform::Size playArea_;
    base::Random random_;
};

}  // namespace test
