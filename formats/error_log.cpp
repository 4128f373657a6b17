#include "formats/error_log.h"

#include <array>
#include <cerrno>
#include <system_error>

#include "base/file.h"
#include "base/number.h"
#include "base/path.h"
#include "base/text.h"

namespace formats {
namespace {

enum Cause { Unspecified = 1, NotFound, BadPath, TooManyOpen, AccessDenied, Hardware = 10, DiskFull = 13, EndOfFile };

constexpr std::array causeTexts{
    "No error occurred.",
    "An unspecified error occurred.",
    "The file could not be located.",
    "All or part of the path is invalid.",
    "The permitted number of open files was exceeded.",
    "The file could not be accessed.",
    "There was an attempt to use an invalid file handle.",
    "The current working directory cannot be removed.",
    "There are no more directory entries.",
    "There was an error trying to set the file pointer.",
    "There was a hardware error.",
    "SHARE.EXE was not loaded, or a shared region was locked.",
    "There was an attempt to lock a region that was already locked.",
    "The disk is full.",
    "The end of file was reached.",
};

Cause causeOf(base::ErrorCode code) {
    using enum base::ErrorCode;
    switch (code) {
        case FileNotFound:
            return NotFound;
        case PathNotFound:
        case BadFileName:
            return BadPath;
        case TooManyFiles:
            return TooManyOpen;
        case PermissionDenied:
        case PathAccess:
            return AccessDenied;
        case DeviceIo:
            return Hardware;
        case DiskFull:
            return Cause::DiskFull;
        case InputPastEnd:
            return EndOfFile;
        default:
            return Unspecified;
    }
}

std::string fileMessage(const base::Error& error, const std::string& verb) {
    return "File " + error.detail() + " could not be " + verb + " (" + FileErrorText(error) + ")\n";
}

}  // namespace

std::string logLine(LogLineForm form, const base::DateTime& when, std::string_view message) {
    const std::string date = form == LogLineForm::DayFirst ? when.dayFirst() : when.monthFirst();
    return base::join({date, when.timeText(), std::string(message)}, form == LogLineForm::MonthFirstJoined ? "" : ",");
}

std::string mainLogLine(const base::DateTime& when, std::string_view message, int alternativeCode) {
    return logLine(LogLineForm::DayFirst, when, message) + base::format(" ENO%04d", alternativeCode);
}

void appendLogLine(std::string_view exchangeFolder, std::string_view line, base::CodePage oem, LogCodePage page) {
    const base::CodePage written = page == LogCodePage::Oem ? oem : base::ansiPage(oem);
    // A line that waited in vain for the log that another program holds is still written: it is all that is left of
    // the error, and nothing in the suite reads the log back.
    base::appendFile(base::joinPath(exchangeFolder, errorLogName), base::encode(line, written) + "\r\n",
                     base::WhenHeld::Append);
}

std::string FileErrorText(int cause) {
    return causeTexts[cause >= 0 && cause < std::ssize(causeTexts) ? cause : Unspecified];
}

std::string FileErrorText(const base::Error& error) {
    return FileErrorText(causeOf(error.code()));
}

std::string fileFailureCause(const base::Error& error, bool german) {
    const auto say = [german](const char* inGerman, const char* inEnglish) {
        return std::string(german ? inGerman : inEnglish);
    };
    switch (error.systemError()) {
        case ENOSPC:
        case EDQUOT:
            return say("Der Datenträger ist voll.", "The drive is full.");
        case EFBIG:
            return say("Die Datei ist für den Datenträger zu groß.", "The file is too large for the drive.");
        case EROFS:
            return say("Der Datenträger ist schreibgeschützt.", "The drive is write-protected.");
        case EACCES:
        case EPERM:
            return say("Der Zugriff wurde verweigert: Die Datei oder ihr Ordner ist schreibgeschützt.",
                       "Access was denied: the file or its folder is write-protected.");
        case EBUSY:
        case ETXTBSY:
        case EAGAIN:
            return say("Ein anderes Programm hält die Datei.", "Another program holds the file.");
        case EISDIR:
            return say("Dort steht ein Ordner dieses Namens.", "A folder of that name stands there.");
        case EEXIST:
            return say("Dort steht eine Datei dieses Namens.", "A file of that name stands there.");
        case ENOTDIR:
            return say("Ein Teil des Pfads ist kein Ordner.", "Part of the path is not a folder.");
        case ENAMETOOLONG:
            return say("Der Name ist zu lang.", "The name is too long.");
        case EIO:
            return say("Der Datenträger meldet einen Ein-/Ausgabefehler.", "The drive reports an input/output error.");
        case EMFILE:
        case ENFILE:
            return say("Es sind zu viele Dateien geöffnet.", "Too many files are open.");
        default:
            break;
    }
    switch (error.code()) {
        case base::ErrorCode::FileNotFound:
            return say("Die Datei ist nicht vorhanden.", "The file does not exist.");
        case base::ErrorCode::PathNotFound:
            return say("Der Ordner ist nicht vorhanden.", "The folder does not exist.");
        case base::ErrorCode::DiskFull:
            return say("Der Datenträger ist voll.", "The drive is full.");
        case base::ErrorCode::PermissionDenied:
            return say("Der Zugriff wurde verweigert.", "Access was denied.");
        default:
            break;
    }
    if (error.systemError() != 0) {
        return base::format(german ? "Systemfehler %d: %s." : "System error %d: %s.", error.systemError(),
                            std::generic_category().message(error.systemError()).c_str());
    }
    return error.description() + ".";
}

std::string fileFailureCause(int systemError, bool german) {
    return fileFailureCause(base::Error(base::ErrorCode::BadFileName, {}, systemError), german);
}

std::string couldNotOpenMessage(const base::Error& error) {
    return fileMessage(error, "opened");
}

std::string couldNotCreateMessage(const base::Error& error) {
    return fileMessage(error, "created");
}

std::string logFailureMessage(const base::Error& error) {
    return "MAIN:Error writing Errorfile: \r\n" + error.detail() + "\r\n" + systemErrorText(error.systemError());
}

std::string systemErrorText(int systemError) {
    return base::format("error number %d: %s ", systemError, std::generic_category().message(systemError).c_str());
}

std::string trappedErrorMessage(std::string_view source, std::string_view place, const base::Error& error,
                                std::string_view currentFile) {
    std::string message =
        base::join({std::string(source), std::string(place), base::str(error.number()), error.description()}, ",");
    if (error.code() == base::ErrorCode::BadFileName) message += ",bzw. Datei nicht gefunden";
    if (!currentFile.empty()) message.append(",Datei: ").append(currentFile);
    return message;
}

std::string missingFileMessage(std::string_view programId, std::string_view place, std::string_view path) {
    return base::join({std::string(programId), std::string(place), "Datei nicht gefunden", std::string(path)}, ",");
}

}  // namespace formats
