#include "base/text.h"
#include "formats/command_line.h"
#include "formats/palette_file.h"
#include "platform/application.h"
#include "runtime/run/errors.h"
#include "runtime/run/palette.h"
#include "runtime/run/profile.h"
#include "tools/6admin/admin.h"
#include "tools/6admin/menu_form.h"

namespace {

constexpr runtime::Profile profile{.logId = "Admin", .errors = {.source = "admin"}};

/// Columns 1-2 say whether there is a mouse, 3-5 hold the mode word, and the folder of the settings follows a blank.
struct Arguments {
    std::string mode;
    std::string vvorFolder;

    static Arguments parse(std::string_view text) {
        return {base::upper(base::mid(text, 2, 3)), text.size() > 6 ? base::mid(text, 6) : ""};
    }
};

void startUp(runtime::Session& session, const Arguments& arguments) {
    runtime::checkFile(session, formats::vvorPath(arguments.vvorFolder), "True");
    session.settings = formats::ReadVvor(arguments.vvorFolder, formats::VvorExtent::ForExercises);
    session.texts = formats::prbinput(session.textFile(formats::prbFileName), session.codePage());
    runtime::measureScreen(session);
    const std::string palette = session.file(formats::Path::Programs, formats::palette64Name);
    const runtime::Place place(session, "module1:prbinput", palette);
    session.palette.readTable(palette);
}

void run(runtime::Session& session, const Arguments& arguments) {
    startUp(session, arguments);
    admin::Admin admin{session, admin::readTexts(session.textFile(admin::textFileName), session.codePage())};
    admin.fromMenu = false;
    switch (arguments.mode.empty() ? ' ' : arguments.mode.front()) {
        case 'L':
            return admin::showMazes(admin);
        case 'U':
            return admin::showFlights(admin);
        case 'R':
            return admin::showRoutes(admin);
        case '/':
            return admin::showLegend(admin);
        default:
            break;
    }
    admin.fromMenu = true;
    admin::MenuForm menu(admin);
    menu.showModal();
}

}  // namespace

int main(int argc, char** argv) {
    return platform::runProgram([&] {
        runtime::runReportingTo(profile, [&](runtime::Session& session) {
            run(session, Arguments::parse(formats::argumentText(argc, argv)));
        });
    });
}
