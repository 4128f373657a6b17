#include "main/transfer/person_transfer.h"

#include <cerrno>

#include "base/file.h"
#include "base/path.h"
#include "base/text.h"
#include "main/person/person.h"
#include "main/state/languages.h"
#include "main/state/messages.h"
#include "main/tools/table_tools.h"

namespace hub {

namespace {

/// What the log of one direction says about the parts that a person lacks.
struct Notes {
    std::string logExtension;
    std::string noSeries;
    std::string noReport;
    std::string noFolder;
    std::string lineEnd;
    /// Whether a personal folder without files gets its COPY line too.
    bool logsEmptyFolder;
};

const Notes exportNotes{".EXP",
                        "No personal series found",
                        "No personal report found",
                        "No personal comparative scores or DAT files found",
                        "\r\n",
                        false};
const Notes importNotes{".IMP",
                        "no personal Series found",
                        "no personal report found",
                        "no personal comparative scores or DAT files found",
                        "",
                        true};

PersonFiles exportFiles(const std::string& folder, const std::string& code) {
    const std::string top = folder + code + '\\';
    return {.codeFile = top + "code\\" + code,
            .series = top + "PS\\" + code,
            .report = top + "R\\" + code + ".REP",
            .folder = top + "VV\\"};
}

/// Copies one person's files and keeps the log. A log that cannot be written throws base::Error.
class Transfer {
public:
    Transfer(ProgramState& state, const std::string& logBase, const Notes& notes, const Progress& progress)
        : state_(state),
          log_(logBase + notes.logExtension, base::File::Mode::Append),
          notes_(notes),
          progress_(progress) {
        // A log that another program holds may be written over by it.
        if (!log_.lockPatiently()) throw base::Error(base::ErrorCode::PathAccess, logBase + notes.logExtension, EBUSY);
    }

    /// `told` follows the closing text in the last message.
    void run(const PersonFiles& from, const PersonFiles& to, const std::string& loggedFolder,
             const std::string& told = {}) {
        copyPart(from.codeFile, to.codeFile, "copying codefile...", "Code not found\r\n");
        copyPart(from.series, to.series, "copying personal series...", notes_.noSeries + notes_.lineEnd);
        copyPart(from.report, to.report, "copying personal report...", notes_.noReport + notes_.lineEnd);
        copyFolder(from.folder, to.folder, loggedFolder);
        // The log names what stayed behind as the last message does, for whoever reads it later.
        for (const std::string& line : notCopied_) writeLine(line);
        if (!leftOut_.empty()) {
            for (const std::string& line : leftOutLines()) writeLine(line);
        }
        const std::string failed = std::to_string(failures_);
        const std::string closing = failures_ == 0 ? "ASCII-files completed "
                                                   : germanOrEnglish(state_, failed + " Datei(en) NICHT kopiert ",
                                                                     failed + " file(s) NOT copied ");
        write(closing);
        log_.sync();
        showMessage(state_, closing + told + leftOutNote());
    }

private:
    void write(const std::string& text) {
        log_.write(0, base::encode(text, state_.codePage()));
        if (!text.empty()) lineEnded_ = text.ends_with("\r\n");
    }
    /// On a line of its own, even after a note that has no line end.
    void writeLine(const std::string& text) { write((lineEnded_ ? "" : "\r\n") + text + "\r\n"); }
    void tell(const std::string& text) { progress_(told_ += text); }

    void note(const std::string& text) {
        write(text);
        tell(base::trimRight(text, "\r\n") + '\n');
    }

    bool copy(const std::string& from, const std::string& to) {
        try {
            base::createFolder(base::folderOf(to));
            base::copyFile(from, to);
            return true;
        } catch (const base::Error& error) {
            ++failures_;
            notCopied_.push_back(germanOrEnglish(state_, "NICHT KOPIERT ", "NOT COPIED ") + from + ' ' + to);
            reportError(state_, "MAIN:CopyFile Error\r\n" + from + "\r\n" + to + "\r\n" +
                                    formats::systemErrorText(error.systemError()));
            return false;
        }
    }

    void copyPart(const std::string& from, const std::string& to, const std::string& step, const std::string& missing) {
        if (!base::fileExists(from)) return note(missing);
        tell(step);
        if (copy(from, to)) write("COPY " + from + ' ' + to + "\r\n");
    }

    /// The names that are left out of a copy, since on the other side they would lead out of the person's folder,
    /// after a line that says so.
    std::vector<std::string> leftOutLines() const {
        std::vector<std::string> lines{germanOrEnglish(
            state_,
            "Diese Dateien aus " + leftOutFolder_ +
                " wurden nicht kopiert, weil ihre Namen keine einfachen Dateinamen sind:",
            "These files of " + leftOutFolder_ + " have not been copied, since their names are not plain file names:")};
        lines.insert(lines.end(), leftOut_.begin(), leftOut_.end());
        return lines;
    }

    std::string leftOutNote() const { return leftOut_.empty() ? "" : "\n\n" + base::join(leftOutLines(), "\n"); }

    void copyFolder(const std::string& from, const std::string& to, const std::string& loggedTarget) {
        // A name that holds a separator would be taken for a path on the other side; such a name may also begin
        // with dots, and is then hidden from an ordinary listing.
        for (const std::string& name : base::listFiles(from, "*", base::HiddenNames::Listed))
            if (!base::isPlainName(name)) leftOut_.push_back(name);
        leftOutFolder_ = from;
        std::vector<std::string> names = base::listFiles(from);
        std::erase_if(names, [](const std::string& name) { return !base::isPlainName(name); });
        if (!names.empty()) tell("copying personal comparative scores and DAT files");
        const int failuresBefore = failures_;
        for (const std::string& name : names) copy(from + name, to + name);
        const bool logged =
            names.empty() ? notes_.logsEmptyFolder && base::folderExists(from) : failures_ == failuresBefore;
        if (logged) write("COPY " + from + "*.* " + loggedTarget + "\r\n");
        if (names.empty()) note(notes_.noFolder + notes_.lineEnd);
    }

    ProgramState& state_;
    base::File log_;
    const Notes& notes_;
    const Progress& progress_;
    std::string told_;
    int failures_ = 0;
    bool lineEnded_ = true;
    /// A line for each file whose copy failed.
    std::vector<std::string> notCopied_;
    std::vector<std::string> leftOut_;
    std::string leftOutFolder_;
};

bool isUsableCode(ProgramState& state, const std::string& code) {
    const bool safe = formats::isSafePersonCode(code);
    if (!safe) reportError(state, "MAIN:invalid person code: " + code);
    return safe;
}

}  // namespace

void exportPerson(ProgramState& state, const std::string& code, const std::string& folder, const Progress& progress) {
    if (!isUsableCode(state, code)) return;
    if (!base::folderExists(folder)) return showMessage(state, "Path not found", "export");
    // The folder goes into the log and to the export program, both in the code page.
    if (!isStorablePath(state, folder, state.codePage(), formats::PathSpelling::Suite, "export")) return;
    // Looked up as the tables' helper will look it up, whatever the case of the name in the list.
    const std::string codeFolder = state.settings.path(formats::Path::PersonCodes);
    if (readPersonFile(state, codeFolder, base::upper(code), PersonFileUse::Export).damaged) return;
    const PersonFiles from = PersonFiles::of(state.settings, code);
    const PersonFiles to = exportFiles(folder, code);
    try {
        for (const std::string& part : {to.codeFile, to.series, to.report, to.folder})
            base::createFolder(base::folderOf(part));
        RunPorter(state, "E", from.codeFile, code, code, folder);
        Transfer(state, folder + code, exportNotes, progress).run(from, to, folder + code + "\\vv");
    } catch (const base::Error& error) {
        reportError(state, fileOpenError(error));
    }
}

void importPerson(ProgramState& state, const std::string& code, const std::string& newCode, const std::string& folder,
                  const Progress& progress) {
    if (!isUsableCode(state, code) || !isUsableCode(state, newCode)) return;
    if (!isStorablePath(state, folder, state.codePage(), formats::PathSpelling::Suite, "import") ||
        !isReadableExport(state, folder, code))
        return;
    if (const std::optional<std::string> refusal = leftFilesRefusal(state, newCode))
        return showMessage(state, *refusal);
    const PersonFiles from = exportFiles(folder, code);
    RunPorter(state, "I", from.codeFile, code, newCode, folder);
    try {
        // The code typed for the person may have been made fit to be one, and is then not what was typed.
        const std::string renamed =
            newCode == code ? ""
                            : "\n\n" + germanOrEnglish(state, "Die Person hat nun den Code " + newCode + ".",
                                                       "The person now has the code " + newCode + ".");
        Transfer(state, folder + code, importNotes, progress)
            .run(from, PersonFiles::of(state.settings, newCode),
                 state.settings.file(formats::Path::Results, "vv\\" + newCode), renamed);
    } catch (const base::Error& error) {
        reportError(state, fileOpenError(error));
    }
}

std::optional<std::string> leftFilesRefusal(const ProgramState& state, const std::string& code) {
    if (base::fileExists(state.settings.file(formats::Path::PersonCodes, code))) return std::nullopt;
    const std::vector<std::string> files = formats::personalFilesOf(state.settings, state.vvorDirectory, code);
    if (files.empty()) return std::nullopt;
    return formats::leftFilesRefusal(code, files, state.settings.languageCode == "D");
}

bool isReadableExport(ProgramState& state, const std::string& folder, const std::string& code) {
    const std::string codeFolder = base::folderOf(exportFiles(folder, code).codeFile);
    return !readPersonFile(state, codeFolder, base::upper(code), PersonFileUse::Import).damaged;
}

bool hasExport(const std::string& folder, const std::string& code) {
    return base::fileExists(exportFiles(folder, code).codeFile);
}

std::vector<std::string> exportedCodes(const std::string& folder) {
    std::vector<std::string> codes = base::listFolders(folder);
    std::erase_if(codes, [&](const std::string& code) { return !hasExport(folder, code); });
    return codes;
}

std::string importCode(const std::string& typed) {
    constexpr std::u32string_view signs = U"-$#";
    std::u32string code = base::codePoints(base::trim(typed));
    for (char32_t& character : code) {
        const bool allowed =
            (character >= '@' && character <= 'Z') || base::isDigit(character) || signs.find(character) != signs.npos;
        if (!allowed) character = '_';
    }
    return base::toUtf8(code);
}

}  // namespace hub
