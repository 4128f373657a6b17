// The start of every exercise program in the catalogue, with the first alternative that uses it.
#include <stdexcept>

#include "base/path.h"
#include "bench/start_up.h"
#include "testing/installation.h"

namespace bench {
namespace {

constexpr double timesFloor = 1.5;

void measure(Bench& bench, const formats::AlternativeRecord& alternative) {
    const test::Installation installation;
    const platform::Command command{alternative.program, {installation.prepareRun(alternative)}, installation.folder()};
    reportStartUp(bench, alternative.program, command, timesFloor);
    // An error message is a screen too, but not the one to be timed.
    if (!installation.errorLog().empty()) throw std::runtime_error(installation.errorLog().front());
}

const Group group("exercises", [](Bench& bench) {
    const test::Installation installation;
    for (const std::string& program : base::listFiles(installation.folder())) {
        const auto alternatives = installation.alternatives(program);
        if (!alternatives.empty()) bench.attempt(program, [&] { measure(bench, alternatives.front()); });
    }
});

}  // namespace
}  // namespace bench
