// Apart from player.cpp, so that only tests that start a whole program need one.

#include "testing/player.h"

int programMain(int argc, char** argv);

namespace test {

Player::Player(const std::string& folder, const std::string& argumentText, const PlayerSetup& setup)
    : Player(
          [name = std::string("program"), argument = argumentText]() mutable {
              char* arguments[] = {name.data(), argument.empty() ? nullptr : argument.data(), nullptr};
              return programMain(argument.empty() ? 1 : 2, arguments);
          },
          folder, setup) {}

}  // namespace test
