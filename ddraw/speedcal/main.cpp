#include "ddraw/speedcal/windows.h"
#include "formats/command_line.h"
#include "formats/delay_file.h"
#include "platform/application.h"
#include "platform/message_box.h"
#include "runtime/run/errors.h"

namespace speedcal {
namespace {

constexpr std::string_view colourLine = "8,7,56,63,63,63,47,36,37,38,19,44,51,52,53,54,";

void storeFactor(const formats::VvorSettings& settings, float speedFactor) {
    const std::string path = settings.exchangeFile(formats::delayFileName);
    const std::vector<std::string> lines = formats::readDelayLines(path);
    runtime::createFile([&] { formats::WriteDelay(path, lines, speedFactor); });
}

void calibrate(const std::string& vvorDirectory, runtime::ErrorReport& report) {
    const formats::VvorSettings settings = formats::ReadVvor(vvorDirectory);
    report.logWith(settings);
    const Language language = settings.languageCode == "D" ? Language::German : Language::English;
    runtime::Palette palette = runtime::readColourTable(settings);
    palette.useIndexes(colourLine);
    base::Random random(static_cast<std::int64_t>(settings.runSeed));

    IntroWindow(language).showModal();
    MeasureWindow window(palette, random, [&](const Measurement& measurement) {
        // The message says that the factor has been written, so it comes last.
        storeFactor(settings, measurement.speedFactor());
        platform::messageBox(resultMessage(language, measurement, static_cast<int>(platform::framesPerSecond)));
        platform::endProgram();
    });
    window.showModal();
}

}  // namespace
}  // namespace speedcal

int main(int argc, char** argv) {
    return runtime::runReportingErrors({.caption = "speedcal", .endOfFilePrefix = "speedcal"}, [&](auto& report) {
        speedcal::calibrate(formats::argumentText(argc, argv), report);
    });
}
