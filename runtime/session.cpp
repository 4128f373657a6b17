#include "runtime/session.h"

#include <cmath>

#include "formats/charset_file.h"
#include "formats/text_file.h"
#include "platform/application.h"
#include "runtime/errors.h"

namespace runtime {
namespace {

void readSettings(Session& session) {
    const std::string& folder = session.commandLine.vvorDirectory;
    checkFile(session, formats::vvorPath(folder));
    session.settings = formats::ReadVvor(folder, formats::VvorExtent::ForExercises);
    session.random = base::Random(std::llround(session.settings.runSeed * 1000));
}

void readSharedTexts(Session& session) {
    const Place place(session, session.profile.errors.texts);
    session.texts = formats::prbinput(session.textFile(formats::prbFileName), session.codePage());
}

void readColourTable(Session& session) {
    const std::string path = session.file(formats::Path::Programs, session.profile.palette.file);
    checkFile(session, path, session.profile.errors.palette);
    const Place place(session, session.profile.errors.load, path);
    session.palette.readTable(path);
}

}  // namespace

Session::Session(const Profile& programProfile, std::string_view argumentText)
    : profile(programProfile),
      commandLine(formats::ExerciseCommandLine::parse(argumentText)),
      startTime(platform::now()),
      palette(profile.palette),
      pictures(profile.dialect, random),
      phase{.taskCount = commandLine.taskCount},
      whereabouts{.place = std::string(profile.errors.load)} {
    formats::GeneralResultRecord& general = results.general;
    general.count1 = general.count2 = general.count3 = general.count4 = profile.results.countSentinel;
}

std::string Session::textFile(std::string_view name) const {
    return formats::makeFullPath(name, settings.textDir());
}

std::string Session::file(formats::Path folder, std::string_view name) const {
    return formats::makeFullPath(name, settings.path(folder));
}

// Text is Unicode here and needs no character set, but an installation without the file is a broken one.
void checkCharset(Session& session) {
    const Place place(session, "module1:ReadCharset");
    formats::ReadCharset(session.file(formats::Path::Programs, formats::charsetFileName),
                         session.settings.languageCode);
}

void measureScreen(Session& session) {
    session.scale = Scale(platform::screenSize(), {session.settings.screenWidth, session.settings.screenHeight});
    if (session.profile.fillOnlyInPlayArea) {
        session.pictures = {session.profile.dialect.fillingOnlyIn(session.scale.playArea()), session.random};
    }
}

void startUp(Session& session) {
    readSettings(session);
    readSharedTexts(session);
    readColourTable(session);
    checkCharset(session);
    measureScreen(session);
}

base::DateTime currentDateTime() {
    return base::DateTime::from(platform::localTime());
}

}  // namespace runtime
