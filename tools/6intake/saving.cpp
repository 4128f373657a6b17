#include "tools/6intake/saving.h"

#include <algorithm>

#include "runtime/run/errors.h"
#include "tools/6intake/journal.h"

namespace intake {
namespace {

void savePerson(const runtime::Session& session, const std::string& outPath, const Answers& answers) {
    formats::PersonData person{.name = answers.texts[questionNo::name],
                               .text = answers.texts[questionNo::medicationText],
                               .code = answers.texts[questionNo::code]};
    std::copy_n(answers.numbers.begin() + 1, person.values.size(), person.values.begin());
    if (!person.code.empty() && !formats::isSafePersonCode(person.code)) {
        throw base::Error(base::ErrorCode::BadFileName, person.code);
    }
    formats::WritePDat(outPath, person, session.codePage(), formats::PersonLayout::ThreeLines);
    formats::writePersonCodeFile(session.settings.path(formats::Path::PersonCodes), person, session.codePage());
}

/// The person's other values come back into `answers`, for the journal.
void saveMedication(const runtime::Session& session, const std::string& outPath, Answers& answers) {
    const formats::Medication medication{answers.numbers[questionNo::medication],
                                         answers.texts[questionNo::medicationText]};
    formats::writeMDat(outPath, medication, session.codePage());
    std::ranges::copy(formats::storeMedication(session.settings.path(formats::Path::PersonCodes),
                                               answers.texts[questionNo::code], medication, session.codePage()),
                      answers.numbers.begin() + 1);
}

}  // namespace

void speichern(runtime::Session& session, const Arguments& arguments, Answers answers) {
    const runtime::Place place(session, "Intake:speichern");
    const std::string outPath = session.exchangeFile(arguments.outFileName);
    if (arguments.writesPerson()) savePerson(session, outPath, answers);
    if (arguments.writesMedication()) saveMedication(session, outPath, answers);
    if (session.has(formats::General::Logbook)) WriteIntakeJ(session, answers, arguments.modeWord);
}

void presetCancel(const runtime::Session& session, const Arguments& arguments) {
    if (!arguments.writesMedication()) return;
    formats::writeMDat(session.exchangeFile(arguments.outFileName), std::nullopt, session.codePage());
}

}  // namespace intake
