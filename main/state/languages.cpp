#include "main/state/languages.h"

#include <algorithm>
#include <cstdlib>

#include "base/path.h"
#include "base/text.h"
#include "formats/charset_file.h"
#include "formats/gxx.h"
#include "formats/language.h"
#include "formats/start_files.h"
#include "formats/text_file.h"
#include "main/menu/menu_file.h"
#include "main/state/messages.h"
#include "main/state/tables.h"

namespace hub {

namespace {

using formats::Path;

std::string menuHelpTablePath(const ProgramState& state) {
    return state.settings.file(Path::Tables, "hlp5" + state.settings.languageCode + ".DBF");
}

/// The fonts here hold every script, so only the exercises use the number; but they cannot start without the file.
void checkCharset(ProgramState& state) {
    try {
        formats::ReadCharset(state.settings.file(Path::Programs, formats::charsetFileName),
                             state.settings.languageCode);
    } catch (const base::Error& error) {
        reportError(state, couldNotOpen(error) + "Charset set to 0");
    }
}

void ReadLanguageTexts(ProgramState& state) {
    readOrEnd(state, [&] {
        auto file = base::FieldReader::open(formats::languageTextsPath(state.settings), state.codePage());
        for (std::string& text : state.texts.LanguageTexts) text = base::replace(formats::ReadCsvLine(file), "\"", "");
    });
}

void ReadExerciseTable(ProgramState& state) {
    const bool polish = state.settings.languageCode == "PL";
    const auto table = OpenDbfTable(state, formats::exerciseTablePath(state.settings));
    if (!table) return state.host.abort(EXIT_FAILURE);
    state.exerciseNames =
        formats::readExerciseNames(*table, polish ? 1 : state.languageIndex(), state.menu.exerciseCount);
}

}  // namespace

int languageIndex(std::string_view code) {
    const auto found = std::ranges::find(formats::languageCodes, code);
    return found == formats::languageCodes.end() ? 0 : static_cast<int>(found - formats::languageCodes.begin()) + 1;
}

std::string germanOrEnglish(const ProgramState& state, std::string_view german, std::string_view english) {
    return std::string(state.settings.languageCode == "D" ? german : english);
}

void followLanguageInMedicationLists(const ProgramState& state) {
    const std::string path = state.settings.exchangeFile(formats::gxxFileName);
    try {
        if (!base::fileExists(path)) return;
        formats::Gxx gxx = formats::readGXX(path);
        std::vector<std::string> codes = gxx.codes(formats::CodeList::MedicationLists);
        const auto own = std::ranges::find(codes, base::upper(state.settings.languageCode));
        if (own == codes.end() || own == codes.begin()) return;
        std::iter_swap(codes.begin(), own);
        gxx.setCodes(formats::CodeList::MedicationLists, codes);
        formats::writeGXX(path, gxx);
    } catch (const base::Error&) {
        // The person entry reports a code list that it cannot read when it needs it.
    }
}

void loadLanguage(ProgramState& state) {
    checkCharset(state);
    LoadMenuFile(state);
    ReadLanguageTexts(state);
    AppendHelpMenu(state);
    ReadExerciseTable(state);
    CheckMenuHelpTable(state);
}

void CheckMenuHelpTable(ProgramState& state) {
    const std::string path = menuHelpTablePath(state);
    if (base::fileExists(path)) return;
    state.settings.generalFlags.clear(formats::General::MenuHelpLine);
    reportError(state, "MAIN:no menu-helpline:" + path + " not found", productName);
}

std::string menuHelpLine(const ProgramState& state, int record) {
    try {
        return formats::DbfTable(menuHelpTablePath(state), state.codePage()).record(record).trimmed(1);
    } catch (const formats::DbfError&) {
        return {};
    }
}

std::string BuildMainTitle(const ProgramState& state) {
    const bool logbook = state.settings.generalFlags.has(formats::General::Logbook);
    return productName + ' ' + state.texts[MenuText::programVersion] + (logbook ? " j " : " ") +
           state.settings.languageCode;
}

}  // namespace hub
