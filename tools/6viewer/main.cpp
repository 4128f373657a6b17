#include "formats/command_line.h"
#include "platform/application.h"
#include "runtime/run/errors.h"
#include "runtime/run/profile.h"
#include "tools/6viewer/browser_form.h"
#include "tools/6viewer/viewer.h"

namespace {

constexpr runtime::Profile profile{.logId = "viewer",
                                   .errors = {.source = "6viewer", .form = {.load = "form1:load"}},
                                   .dialect = vec::dialects::archive,
                                   .loader = vec::loaders::viewer};

/// The command line is the folder of the settings, with its closing separator.
void browse(runtime::Session& session, const std::string& vvorFolder) {
    {
        const runtime::Place place(session, "form1:load");
        runtime::checkFile(session, vvorFolder + "VVOR", "form1:load");
        session.settings = formats::ReadVvor(vvorFolder, formats::VvorExtent::ForExercises);
        viewer::resetColours(session);
        runtime::measureScreen(session);
    }
    viewer::Viewer state(session, vvorFolder);
    viewer::BrowserForm form(state);
    form.run();
}

}  // namespace

int main(int argc, char** argv) {
    return platform::runProgram([&] {
        runtime::runReportingTo(profile,
                                [&](runtime::Session& session) { browse(session, formats::argumentText(argc, argv)); });
    });
}
