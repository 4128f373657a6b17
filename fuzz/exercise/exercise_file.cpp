// Runs one exercise program, through the test player on a virtual clock, with one of its files replaced by the
// fuzzer's bytes: its exercise text file, or another file that a short run reads (item lists, pictures, side files).
// Each input must end in the program's result, its cancel record or its own message; a run that does not end is a
// fault too. The first byte picks the file and the alternative.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <set>
#include <string>
#include <vector>

#include "base/text.h"
#include "testing/damage.h"
#include "testing/installation.h"
#include "testing/player.h"
#include "testing/random_client.h"

namespace {

struct Target {
    std::vector<formats::AlternativeRecord> alternatives;
    std::vector<std::string> files;  ///< the exercise text file first
};

const test::PlayerSetup setup;

/// A short play at random, and then the cancel key and Enter on any message until the program ends.
bool playBriefly(const test::Installation& installation, const std::string& argumentText, int seed) {
    test::Player player(installation.folder(), argumentText, setup);
    test::RandomClient client(player, setup.screen, seed);
    for (int step = 0; step < 30 && !player.ended() && !player.messageBox(); ++step) client.act();
    for (int messages = 0; !client.cancel() && player.messageBox() && messages < 10; ++messages)
        player.press(platform::key::enter);
    // A message that stays, one after another, is still the program's own end to the run.
    if (player.ended() || player.messageBox()) return true;
    // What the run was left showing, for the report that follows.
    std::fprintf(stderr, "The run did not end. Its screen:\n%s\n", player.screenText().c_str());
    return false;
}

Target find() {
    Target target;
    const test::Installation watched;
    target.alternatives = watched.alternatives(VELMORA_FUZZED_PROGRAM);
    if (target.alternatives.empty()) std::abort();
    std::set<std::string> files;
    for (const auto& alternative : target.alternatives) {
        const std::string text = watched.languageFile(base::trim(alternative.exerciseFile));
        if (files.insert(base::lower(text)).second) target.files.push_back(text);
    }
    const std::string argumentText = watched.prepareRun(target.alternatives.front());
    for (const std::string& file : test::filesReadDuring(watched, [&] { playBriefly(watched, argumentText, 0); })) {
        // The settings have their own target; the texts of the suite are not the program's own.
        if (file == "VVOR" || !files.insert(base::lower(file)).second) continue;
        target.files.push_back(file);
    }
    return target;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const Target target = find();
    if (size == 0) return 0;
    const std::size_t choice = data[0];
    const std::string& file = target.files[choice % target.files.size()];
    const auto& alternative = target.alternatives[choice / target.files.size() % target.alternatives.size()];
    const test::Installation installation;
    const std::string argumentText = installation.prepareRun(alternative);
    installation.writeBytes(file, {reinterpret_cast<const char*>(data) + 1, size - 1});
    if (!playBriefly(installation, argumentText, static_cast<int>(size))) std::abort();
    return 0;
}
