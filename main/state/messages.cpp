#include "main/state/messages.h"

#include <cstdlib>

#include "base/number.h"
#include "base/path.h"
#include "base/text.h"
#include "formats/error_log.h"
#include "formats/path_names.h"
#include "formats/text_file.h"
#include "main/state/languages.h"
#include "main/state/settings.h"

namespace hub {

void showMessage(ProgramState& state, const std::string& text, const std::string& caption) {
    state.host.showMessage(text, caption);
}

void LogError(ProgramState& state, const std::string& text) {
    try {
        formats::appendLogLine(state.settings.path(formats::Path::Exchange),
                               formats::mainLogLine(currentTime(), text, state.alternative.code), state.codePage());
    } catch (const base::Error& error) {
        showMessage(state, formats::logFailureMessage(error));
    }
}

void reportError(ProgramState& state, const std::string& text, const std::string& caption) {
    showMessage(state, text, caption);
    LogError(state, text);
}

void fatalError(ProgramState& state, const std::string& text) {
    reportError(state, text);
    endAfterError(state);
}

bool isStorablePath(ProgramState& state, const std::string& path, std::optional<base::CodePage> page,
                    formats::PathSpelling spelling, const std::string& caption) {
    const std::string message =
        formats::unstorablePathMessage(path, page, state.settings.languageCode == "D", spelling);
    if (message.empty()) return true;
    showMessage(state, message, caption);
    return false;
}

void endAfterError(ProgramState& state) {
    RestoreRunSettings(state);
    state.host.abort(EXIT_FAILURE);
    std::abort();
}

std::string couldNotOpen(const base::Error& error) {
    if (error.code() == base::ErrorCode::InputPastEnd) return "MAIN:input past end\n" + error.detail();
    return formats::couldNotOpenMessage(error);
}

std::string fileOpenError(const base::Error& error) {
    return "MAIN:file open error: " + error.detail() + "\r\n" + formats::systemErrorText(error.systemError());
}

std::string couldNotWrite(const base::Error& error) {
    if (!base::fileExists(error.detail())) return formats::couldNotCreateMessage(error);
    return "File " + error.detail() + " could not be rewritten (" + formats::FileErrorText(error) + ")\n";
}

void reportWaitingNotRewritten(ProgramState& state, const base::Error& error) {
    const std::string logged = couldNotWrite(error);
    if (!base::fileExists(error.detail())) return reportError(state, logged);
    showMessage(state,
                germanOrEnglish(state,
                                "Die Datei " + error.detail() + " ließ sich nicht neu schreiben (" +
                                    formats::FileErrorText(error) +
                                    ")\nWas darin wartet, geht nicht verloren: Es wartet dort weiter.",
                                "File " + error.detail() + " could not be rewritten (" + formats::FileErrorText(error) +
                                    ")\nWhat waits in it is not lost: it still waits there."));
    LogError(state, logged);
}

void reportLeftOver(ProgramState& state, const base::Error& error, LeftOver what) {
    const bool german = state.settings.languageCode == "D";
    const std::string path = base::resolvePath(error.detail());
    const bool note = what == LeftOver::RunNote;
    showMessage(state,
                germanOrEnglish(state, "Die Datei\n" + path + "\nließ sich nicht entfernen: ",
                                "The file\n" + path + "\ncould not be removed: ") +
                    formats::fileFailureCause(error, german) +
                    germanOrEnglish(state,
                                    std::string("\nSie bleibt, schadet aber nicht: ") +
                                        (note ? "Das Ergebnis des Durchgangs, den sie vermerkt, ist aufbewahrt, und "
                                                "kein späterer Start speichert es noch einmal."
                                              : "Was darin wartete, steht jetzt in seinen Dateien, und kein späterer "
                                                "Start fügt es noch einmal hinzu."),
                                    std::string("\nIt stays, but does no harm: ") +
                                        (note ? "the result of the run that it notes is kept, and no later start "
                                                "stores it again."
                                              : "what waited in it is in its files now, and no later start adds it "
                                                "again.")),
                productName);
    LogError(state, "File " + error.detail() + " could not be removed (" + formats::FileErrorText(error) + ")\n");
}

int ParseNumber(ProgramState& state, std::string_view text) {
    const formats::BitLiteral literal = formats::parseBitLiteral(base::trim(text));
    if (!literal.present) return base::leadingInt(text);
    for (int i = 0; i < literal.illegalDigits; ++i) showMessage(state, "illegal character in binary number", "error");
    return literal.value;
}

}  // namespace hub
