#include "runtime/run/session.h"

#include <cmath>

#include "base/file.h"
#include "base/path.h"
#include "formats/charset_file.h"
#include "formats/delay_file.h"
#include "formats/text_file.h"
#include "platform/application.h"
#include "runtime/run/errors.h"
#include "runtime/run/palette.h"
#include "runtime/run/profile.h"
#include "runtime/run/record.h"
#include "runtime/run/result_plan.h"

namespace runtime {

Results::Results() = default;
Results::~Results() = default;
namespace {

void seedRandom(Session& session) {
    const double seed = session.settings.runSeed;
    switch (session.profile.startUp.seeding) {
        case Seeding::Thousandths:
            session.random = base::Random(std::llround(seed * 1000));
            break;
        case Seeding::WholePart:
            session.random = base::Random(static_cast<std::int64_t>(seed));
            break;
        case Seeding::Unseeded:
            session.random = base::Random();
            break;
    }
}

void settingsRead(Session& session) {
    record(session).settingsRead = true;
    seedRandom(session);
    const ResultStyle& style = session.profile.results;
    formats::GeneralResultRecord& general = record(session).general;
    if (style.variantLetterWithSettings) general.variantLetter = formats::GeneralResultRecord{}.variantLetter;
    if (style.listsWithSettings) {
        general.listFlags = style.listsAtStart;
        general.stateWord1 = style.offeredAtStart;
    }
}

void readSettings(Session& session) {
    const std::string& folder = session.commandLine.vvorDirectory;
    const std::string path = formats::vvorPath(folder);
    // However the missing file is found out, by the check or by its reader.
    if (!session.profile.results.recordWithoutSettings && !base::fileExists(path)) record(session).withheld = true;
    checkSettingsFile(session, path);
    session.settings = formats::ReadVvor(folder, formats::VvorExtent::ForExercises);
    settingsRead(session);
}

void readSharedTexts(Session& session) {
    const ReadingPlaces& places = session.profile.errors.reading;
    if (!places.textsCheck.empty()) checkFile(session, session.textFile(formats::prbFileName), places.textsCheck);
    const Place place(session, places.texts);
    session.texts = formats::prbinput(session.textFile(formats::prbFileName), session.codePage(),
                                      session.profile.startUp.textReading);
    if (session.profile.startUp.blankAfterSolutionLead) session.texts.solutionLead += ' ';
}

void readInstructionFirst(Session& session) {
    const Place place(session, session.profile.errors.form.load);
    base::readLines(session.exchangeFile("instru"), session.codePage());
}

void readSpeedFactor(Session& session) {
    if (!session.profile.startUp.readsSpeedFactor) return;
    session.speedFactor = static_cast<float>(formats::ReadDelay(session.exchangeFile(formats::delayFileName)));
}

PaletteStyle paletteStyle(const Profile& profile) {
    constexpr PaletteStyle none{.fileEntries = 0, .slots = 0, .reading = ColourReading::Lenient};
    return profile.drawsWithSession ? profile.palette : none;
}

std::optional<vec::Interpreter> interpreter(const Profile& profile, const vec::Dialect& dialect, base::Random& random) {
    if (!profile.drawsWithSession) return std::nullopt;
    return vec::Interpreter(dialect, random);
}

}  // namespace

Session::Session(const Profile& programProfile, std::string_view argumentText)
    : Session(programProfile, formats::ExerciseCommandLine::parse(argumentText), Parsed{}) {}

Session::Session(const Profile& programProfile, formats::ExerciseCommandLine command, Parsed)
    : profile(programProfile),
      commandLine(std::move(command)),
      startTime(platform::now()),
      ownPalette_(std::make_unique<Palette>(paletteStyle(profile))),
      palette(*ownPalette_),
      pictures(interpreter(profile, profile.dialect, random)),
      phase{.taskCount = commandLine.taskCount},
      whereabouts{.place = std::string(profile.errors.form.load)} {
    formats::GeneralResultRecord& general = results_.general;
    general.count1 = general.count2 = general.count3 = general.count4 = profile.results.countSentinel;
    if (!profile.results.listsWithSettings) {
        general.listFlags = profile.results.listsAtStart;
        general.stateWord1 = profile.results.offeredAtStart;
    }
    if (profile.results.noVariantLetterYet || profile.results.variantLetterWithSettings ||
        profile.results.variantLetterAfterStartUp) {
        general.variantLetter.clear();
    }
    if (!profile.results.variantLetterAtStart.empty()) {
        general.variantLetter = std::string(profile.results.variantLetterAtStart);
    }
}

Session::~Session() = default;

Session::Session(const Profile& programProfile, formats::ExerciseCommandLine parsed, formats::VvorSettings vvor)
    : Session(programProfile, std::move(parsed), Parsed{}) {
    settings = std::move(vvor);
    settingsRead(*this);
    checkCharset(*this);
    readSharedTexts(*this);
    readSpeedFactor(*this);
    measureScreen(*this);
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
        session.pictures = interpreter(session.profile, session.profile.dialect.fillingOnlyIn(session.scale.playArea()),
                                       session.random);
    }
}

void readColourTable(Session& session) {
    const std::string path = session.file(formats::Path::Programs, session.profile.palette.file);
    const bool checked = session.profile.startUp.colourTableChecked;
    if (checked) checkFile(session, path, session.profile.errors.reading.palette);
    const Place place(session, checked ? session.profile.errors.form.load : session.profile.errors.reading.palette,
                      path);
    session.palette.readTable(path);
}

void startUp(Session& session) {
    readSettings(session);
    if (session.profile.startUp.readsInstructionFirst) readInstructionFirst(session);
    readSharedTexts(session);
    readSpeedFactor(session);
    if (session.profile.startUp.readsColourTable) readColourTable(session);
    if (session.profile.startUp.readsCharset) checkCharset(session);
    measureScreen(session);
    if (session.profile.results.variantLetterAfterStartUp) {
        record(session).general.variantLetter = formats::GeneralResultRecord{}.variantLetter;
    }
}

Results& record(Session& session) {
    return session.results_;
}

const Results& record(const Session& session) {
    return session.results_;
}

base::DateTime currentDateTime() {
    return base::DateTime::from(platform::localTime());
}

}  // namespace runtime
