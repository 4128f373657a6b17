// The main program: its start, and the time from an exercise's end to the feedback window.
#include <filesystem>
#include <stdexcept>

#include "base/text.h"
#include "bench/framebuffer.h"
#include "bench/start_up.h"
#include "formats/person.h"
#include "platform/clock.h"
#include "testing/installation.h"

namespace bench {
namespace {

constexpr double timesFloor = 2;
constexpr double mostFeedbackMilliseconds = 100;
constexpr int runs = 9;

/// The longest result that is stored, with a few events.
std::string fullResult() {
    const int tasks = formats::maxStoredTasks;
    const formats::GeneralResultRecord general{.score = 140,
                                               .taskNo = tasks + 1,
                                               .listFlags = {formats::ListFlag::Values, formats::ListFlag::Times},
                                               .resultState = base::Flags<formats::ResultLine>(0x62F)};
    const formats::TaskCountRecord lists{tasks, {std::vector(tasks, 1), std::vector(tasks, 2.5)}};
    return formats::ResultWriter()
        .add(general)
        .add(lists)
        .add(std::vector(3, formats::SwEntry::make("5", "Y", 1, {})))
        .text();
}

/// Its first exercise is a script whose last act is to leave a result.
void prepareStandIn(test::Installation& installation) {
    const std::string program = base::lower(installation.alternative(1, 1).program);
    installation.remove(program);
    installation.writeBytes(program, "#!/bin/sh\nexec cp result ii/R.DAT\n");
    std::filesystem::permissions(installation.path(program), std::filesystem::perms::owner_all);
    installation.writeBytes("result", fullResult());
    formats::writePersonCodeFile(installation.folder() + "codes/", {.name = "Bench", .code = "B1"},
                                 base::CodePage::Oem850);
}

double feedbackMilliseconds(test::Installation& installation, const Framebuffer& screen) {
    const formats::Rgb colour = installation.settings().windowColour(formats::ColouredWindow::Feedback);
    const std::uint32_t feedbackPixel = colour.red << 16 | colour.green << 8 | colour.blue;
    installation.remove("ii/R.DAT");
    await([&] { return !screen.showsWindow(); }, "another window covers the screen");
    platform::Process hub({"trainhub", {"B1 A0101"}, installation.folder()});
    await([&] { return installation.has("ii/R.DAT"); }, "the exercise did not run");
    const double ended = platform::now();
    await([&] { return (screen.row(screenSize.height - 20)[20] & 0xffffff) == feedbackPixel; }, "no feedback appeared");
    const double milliseconds = (platform::now() - ended) * 1000;
    hub.terminate();
    hub.wait();
    return milliseconds;
}

const Group group("trainhub", [](Bench& bench) {
    test::Installation installation;
    reportStartUp(bench, "trainhub", {"trainhub", {}, installation.folder()}, timesFloor);

    prepareStandIn(installation);
    const Framebuffer screen(bench.framebuffer());
    std::vector<double> times(runs);
    for (double& time : times) time = feedbackMilliseconds(installation, screen);
    if (!installation.errorLog().empty()) throw std::runtime_error(installation.errorLog().front());
    bench.report({"trainhub: feedback after an exercise", median(times), "ms", mostFeedbackMilliseconds});
});

}  // namespace
}  // namespace bench
