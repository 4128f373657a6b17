// The start of every program that the build makes: each exercise with the first alternative of the catalogue that uses
// it, and each tool as the main program starts it. The list comes from the build, so a new program is measured, or
// reported as not measured, without a change here.
#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <stdexcept>

#include "bench/start_up.h"
#include "formats/command_line.h"
#include "testing/installation.h"

namespace bench {
namespace {

constexpr double exerciseTimesFloor = 1.5;
/// The tools are desktop programs like the main program, with its limit.
constexpr double toolTimesFloor = 2;

/// Programs whose start another group measures: trainhub's own, and the frames' calibration.
constexpr std::string_view measuredElsewhere[] = {"trainhub", "speedcal"};

/// The build's programs, or those of them that BENCH_ONLY names (separated by commas), to look into a few.
std::vector<std::string> builtPrograms() {
    std::ifstream list(BENCH_PROGRAMS);
    if (!list) throw std::runtime_error("the build's list of programs is missing");
    const char* only = std::getenv("BENCH_ONLY");
    const std::string wanted = only ? "," + std::string(only) + "," : std::string();
    std::vector<std::string> programs;
    for (std::string name; std::getline(list, name);) {
        if (!name.empty() && (wanted.empty() || wanted.find("," + name + ",") != std::string::npos)) {
            programs.push_back(name);
        }
    }
    return programs;
}

/// The argument text with which the main program starts each tool.
std::optional<std::string> toolArguments(std::string_view program, test::Installation& installation) {
    const std::string& folder = installation.folder();
    if (program == "6intake") return formats::MouseFlagField(true) + folder + " INTAKE P.DAT";
    // The service program with its menu, as the add-on programs start it.
    if (program == "6admin") return formats::MouseFlagField(true) + "MEN " + folder;
    if (program == "6viewer" || program == "linesmith") return folder;
    if (program == "dirsetup") return installation.settings().sourceFolder + " L=USA";
    if (program == "mazegen") return folder;
    if (program == "scribe") return std::string();
    return std::nullopt;
}

void measureExercise(Bench& bench, const formats::AlternativeRecord& alternative) {
    const test::Installation installation;
    const platform::Command command{alternative.program, {installation.prepareRun(alternative)}, installation.folder()};
    reportStartUp(bench, alternative.program, command, exerciseTimesFloor);
    // An error message is a screen too, but not the one to be timed.
    if (!installation.errorLog().empty()) throw std::runtime_error(installation.errorLog().front());
}

void measureTool(Bench& bench, const std::string& program) {
    test::Installation installation;
    installation.useFullPaths();
    const auto arguments = toolArguments(program, installation);
    if (!arguments) throw std::runtime_error("the bench does not know how to start it");
    platform::Command command{program, {}, installation.folder()};
    if (!arguments->empty()) command.arguments.push_back(*arguments);
    reportStartUp(bench, program, command, toolTimesFloor);
    if (!installation.errorLog().empty()) throw std::runtime_error(installation.errorLog().front());
}

const Group exercises("exercises", [](Bench& bench) {
    const test::Installation installation;
    for (const std::string& program : builtPrograms()) {
        const auto alternatives = installation.alternatives(program);
        if (!alternatives.empty()) bench.attempt(program, [&] { measureExercise(bench, alternatives.front()); });
    }
});

const Group tools("tools", [](Bench& bench) {
    const test::Installation installation;
    for (const std::string& program : builtPrograms()) {
        if (std::ranges::count(measuredElsewhere, program) > 0 || !installation.alternatives(program).empty()) continue;
        bench.attempt(program, [&] { measureTool(bench, program); });
    }
});

}  // namespace
}  // namespace bench
