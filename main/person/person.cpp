#include "main/person/person.h"

#include "base/file.h"
#include "base/path.h"
#include "main/state/languages.h"
#include "main/state/messages.h"

namespace hub {

namespace {

using formats::Path;

constexpr int male = 1;
constexpr int female = 2;

std::string inCreatedFolder(const std::string& path) {
    try {
        base::createFolder(base::folderOf(path));
    } catch (const base::Error&) {
        // Whoever opens the path gets the same error, and can say what it was wanted for.
    }
    return path;
}

std::string damagedPersonFileMessage(const ProgramState& state, const std::string& path, PersonFileUse use) {
    std::string german = "Die Datei dieser Person ist beschädigt und kann nicht gelesen werden:\n" + path + "\n\n";
    std::string english = "This person's file is damaged and cannot be read:\n" + path + "\n\n";
    switch (use) {
        case PersonFileUse::Choose:
            german += "Die zuvor gewählte Person bleibt gewählt.";
            english += "The person chosen before stays chosen.";
            break;
        case PersonFileUse::Export:
            german += "Es wurde nichts exportiert.";
            english += "Nothing has been exported.";
            break;
        case PersonFileUse::Import:
            german += "Diese Person wurde nicht importiert; es wurde nichts kopiert.";
            english += "This person has not been imported; nothing has been copied.";
            break;
        case PersonFileUse::Medication:
            german += "Die Medikation kann daher nicht eingetragen werden.";
            english += "The medication can therefore not be entered.";
            break;
    }
    return germanOrEnglish(state, german, english);
}

}  // namespace

void WritePDat(ProgramState& state) {
    writeOrEnd(state, [&] {
        formats::WritePDat(state.settings.exchangeFile(formats::personFileName), state.person, state.codePage());
    });
}

void ReadPDat(ProgramState& state) {
    try {
        state.person = formats::ReadPDat(state.settings.exchangeFile(formats::personFileName), state.codePage());
    } catch (const base::Error& error) {
        // The intake left a file that cannot be read: one client's data must not end the therapist's work, so the
        // person chosen before stays, and the hand-over file is theirs again.
        if (error.code() == base::ErrorCode::BadFileName) {
            reportError(state, "MAIN:invalid person code in " + state.settings.exchangeFile(formats::personFileName));
        } else {
            reportError(state, couldNotOpen(error));
            const std::string shown = base::resolvePath(error.detail());
            showMessage(state, germanOrEnglish(state,
                                               "Die Personenaufnahme hat keine lesbaren Daten der neuen Person "
                                               "hinterlassen in:\n" +
                                                   shown + "\n\nDie zuvor gewählte Person bleibt gewählt.",
                                               "The person entry left no readable data of the new person in:\n" +
                                                   shown + "\n\nThe person chosen before stays chosen."));
        }
        WritePDat(state);
    }
}

bool ReadMDat(ProgramState& state) {
    const auto medication = readOrEnd(state, [&] {
        return formats::ReadMDat(state.settings.exchangeFile(formats::medicationFileName), state.codePage());
    });
    if (!medication) return false;
    state.person.medication() = medication->value;
    state.person.text = medication->text;
    return true;
}

PersonFile readPersonFile(ProgramState& state, const std::string& codeFolder, const std::string& code,
                          PersonFileUse use) {
    try {
        return {.person = formats::ReadPersonCodeFile(codeFolder, code, state.codePage())};
    } catch (const base::Error& error) {
        // A file of noise is as damaged as one cut short, but its error line says what is wrong with it.
        if (error.code() == base::ErrorCode::InvalidFileFormat) {
            reportError(state, "MAIN:invalid person file\n" + error.detail());
        } else if (error.code() == base::ErrorCode::InputPastEnd) {
            reportError(state, couldNotOpen(error));
        } else {
            return {};
        }
        showMessage(state, damagedPersonFileMessage(state, error.detail(), use));
        return {.damaged = true};
    }
}

std::optional<formats::PersonData> findPerson(ProgramState& state, const std::string& code) {
    return readPersonFile(state, state.settings.path(Path::PersonCodes), code, PersonFileUse::Choose).person;
}

bool ReadPersonCodeFile(ProgramState& state, const std::string& code) {
    const auto person = findPerson(state, code);
    if (person) state.person = *person;
    return person.has_value();
}

std::string FormatPersonTitle(const Texts& texts, const formats::PersonData& person) {
    const std::string& mr = texts[MenuText::salutationMale];
    const std::string& ms = texts[MenuText::salutationFemale];
    const std::string salutation = person.sex() == male ? mr : person.sex() == female ? ms : mr + '/' + ms;
    return salutation + ' ' + person.name + ", " + std::to_string(person.age()) + ' ' + texts[MenuText::years];
}

std::string FormatPersonTitle(const ProgramState& state) {
    return FormatPersonTitle(state.texts, state.person);
}

std::string PersonalFolderPath(const ProgramState& state) {
    return PersonFiles::of(state.settings, state.person.code).folder;
}

std::string GetPersonalFolder(const ProgramState& state) {
    return inCreatedFolder(PersonalFolderPath(state));
}

std::string PersonalSeriesFolder(const ProgramState& state) {
    return inCreatedFolder(PersonFiles::of(state.settings, state.person.code).series);
}

}  // namespace hub
