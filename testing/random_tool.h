#pragma once

#include <array>
#include <map>
#include <string>

#include "testing/player.h"
#include "testing/random_client.h"
#include "testing/screen_checks.h"

// Random use of a tool: keys and clicks in whatever form or dialog it shows, then an ordinary close, and afterwards
// proof that no file it could reach was lost or left cut short.

namespace test {

/// The screens at which the tools are used: a large one, a common laptop's and the smallest the programs support.
inline constexpr std::array<platform::Size, 3> toolScreens{platform::Size{1920, 1080}, platform::Size{1366, 768},
                                                           platform::Size{1024, 768}};

/// Acts at random for `steps` acts, closing each message box that comes up with Enter or Escape, and lets `checks`
/// look at the screen before each act. Returns the number of acts, fewer when the tool ended on its own.
int useAtRandom(Player& player, RandomClient& client, int steps, int seed, ScreenChecks* checks = nullptr);
/// Escape, as a user ends a tool, until it ends; message boxes, and forms that Escape does not close, are answered
/// with Enter. False if it never ends.
bool closeNormally(Player& player);

/// The files below a folder, to be compared with what stands there later.
class KeptFiles {
public:
    explicit KeptFiles(const std::string& folder);
    /// Every file that stood there before still stands there unchanged, stands elsewhere (a rename), or has been
    /// rewritten whole: tables open with at least their old records, settings can be read. New tables open too.
    void expectNothingLost() const;

private:
    std::string folder_;
    std::map<std::string, std::string> files_;
};

}  // namespace test
