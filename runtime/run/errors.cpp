#include "runtime/run/errors.h"

#include <utility>

#include "base/path.h"
#include "base/text.h"
#include "formats/error_log.h"
#include "platform/application.h"
#include "platform/message_box.h"
#include "platform/pointer.h"
#include "runtime/run/profile.h"
#include "runtime/run/session.h"

namespace runtime {
namespace {

/// The detail of an error with a lower number is an explanation, not a path.
bool namesFile(const base::Error& error) {
    return error.code() >= base::ErrorCode::BadFileName && !error.detail().empty();
}

WordedError worded(const Session& session, const std::exception& error) {
    if (const auto* ready = dynamic_cast<const WordedError*>(&error)) return *ready;

    const ErrorStyle& style = session.profile.errors;
    const std::string_view source = style.source.empty() ? session.profile.logId : style.source;
    const auto& [place, file] = session.whereabouts;
    const auto* numbered = dynamic_cast<const base::Error*>(&error);
    std::string message;
    if (numbered && namesFile(*numbered)) {
        message = formats::trappedErrorMessage(source, place, *numbered, numbered->detail());
    } else {
        const base::Error bare(numbered ? numbered->code() : base::ErrorCode::InvalidCall);
        message =
            base::replace(formats::trappedErrorMessage(source, place, bare, file), bare.description(), error.what());
    }
    return WordedError(message, std::string(style.errorTitle), style.errorLine);
}

/// The one way that an error becomes a line of the log. Throws base::Error.
void appendErrorLine(std::string_view folder, formats::LogLineForm form, std::string_view message,
                     base::CodePage codePage, formats::LogCodePage page) {
    formats::appendLogLine(folder, formats::logLine(form, currentDateTime(), message), codePage, page);
}

void appendToLog(const Session& session, const WordedError& error) {
    try {
        appendErrorLine(session.settings.path(formats::Path::Exchange), error.lineForm, error.what(),
                        session.codePage(), session.profile.errors.logCodePage);
    } catch (const base::Error&) {
        // There is nowhere left to log this, and the box must still tell of the first error.
    }
}

std::string messageFor(const base::Error& error, const ErrorReport& report) {
    if (error.code() == base::ErrorCode::InputPastEnd) {
        return report.endOfFilePrefix + ":input past end\n" + error.detail();
    }
    return error.systemError() != 0 ? formats::couldNotOpenMessage(error) : error.what();
}

void reportFatal(const ErrorReport& report, const std::string& message, const std::string& title = {},
                 platform::MessageIcon icon = platform::MessageIcon::None,
                 std::optional<formats::LogLineForm> form = std::nullopt) {
    platform::confinePointer({});
    platform::setPointerVisible(true);
    // The log comes first, so that it is there even if the program is ended while the box is open.
    LogError(report, message, form.value_or(report.lineForm));
    platform::messageBox(message, title, icon);
}

}  // namespace

Place::Place(Session& session, std::string_view place, std::string_view file)
    : session_(session), outer_(std::exchange(session.whereabouts, {std::string(place), std::string(file)})) {}

Place::~Place() {
    if (std::uncaught_exceptions() == exceptionsBefore_) session_.whereabouts = std::move(outer_);
}

namespace {

void throwIfMissing(const Session& session, std::string_view path, std::string_view place) {
    const ErrorStyle& style = session.profile.errors;
    if (base::fileExists(path)) return;
    if (place.empty()) place = session.whereabouts.place;
    if (place == style.form.load && !style.form.loadFileCheck.empty()) place = style.form.loadFileCheck;
    throw WordedError(formats::missingFileMessage(session.profile.logId, place, path), "fehler", style.missingFileLine);
}

bool atLoad(const Session& session, std::string_view place) {
    return (place.empty() ? session.whereabouts.place : place) == session.profile.errors.form.load;
}

}  // namespace

void checkFile(const Session& session, std::string_view path, std::string_view place) {
    const MissingFiles missing = session.profile.errors.missingFiles;
    if (missing == MissingFiles::Checked || (missing == MissingFiles::NotOpenedAtLoad && !atLoad(session, place))) {
        throwIfMissing(session, path, place);
    }
}

void checkOwnFile(const Session& session, std::string_view path, std::string_view place) {
    if (session.profile.errors.missingFiles != MissingFiles::NotOpened) throwIfMissing(session, path, place);
}

void checkSettingsFile(const Session& session, std::string_view path, std::string_view place) {
    if (!session.profile.errors.settingsChecked) return;
    const MissingFiles missing = session.profile.errors.missingFiles;
    if (missing == MissingFiles::Checked || missing == MissingFiles::NotOpenedAtLoad) {
        throwIfMissing(session, path, place);
    }
}

void require(bool condition, const std::string& complaint) {
    if (!condition) throw std::runtime_error(complaint);
}

void reportError(const Session& session, const std::exception& error) {
    const WordedError report = worded(session, error);
    if (!report.logged) {
        platform::messageBox(report.what(), report.title);
        return;
    }
    appendToLog(session, report);
    const std::string message = report.what();
    platform::messageBox(base::contains(message, "\n") ? message : base::replace(message, ",", "\n"), report.title,
                         platform::MessageIcon::Error);
}

void runReportingTo(const Profile& profile, const std::function<void(Session&)>& body) {
    Session session(profile, {});
    try {
        body(session);
    } catch (const std::exception& error) {
        reportError(session, error);
    }
}

WordedError boxOnly(const std::string& message, std::string boxTitle) {
    WordedError error(message, std::move(boxTitle));
    error.logged = false;
    return error;
}

WordedError badFile(const std::string& path, const std::string& fault) {
    return WordedError("File " + path + " is faulty (" + fault + ")");
}

void ErrorReport::logWith(const formats::VvorSettings& settings) {
    exchangeFolder = settings.path(formats::Path::Exchange);
    codePage = settings.codePage();
}

void LogError(const ErrorReport& report, const std::string& message, formats::LogLineForm form) {
    if (!report.exchangeFolder) return;
    try {
        appendErrorLine(*report.exchangeFolder, form, message, report.codePage, formats::LogCodePage::Window);
    } catch (const base::Error& error) {
        platform::messageBox(formats::logFailureMessage(error));
    }
}

int runReportingErrors(ErrorReport report, const std::function<void(ErrorReport&)>& body) {
    using platform::MessageIcon;
    return platform::runProgram([&] {
        try {
            return body(report);
        } catch (const WordedError& error) {
            if (!error.logged) {
                platform::confinePointer({});
                platform::setPointerVisible(true);
                platform::messageBox(error.what(), error.title);
                platform::endProgram(error.exitCode);
            }
            reportFatal(report, error.what(), error.title, platform::MessageIcon::None, error.lineForm);
        } catch (const DisplayFailure& failure) {
            if (report.displayFailureLogged) {
                reportFatal(report, failure.what(), report.caption, MessageIcon::Error);
            } else {
                platform::confinePointer({});
                platform::setPointerVisible(true);
                platform::messageBox(failure.what(), report.caption, MessageIcon::Error);
            }
            platform::messageBox("DirectDraw init failed. Program will now exit. ", report.caption, MessageIcon::Error);
            if (!report.displayFailureLogged) platform::endProgram(0);
        } catch (const base::Error& error) {
            reportFatal(report, messageFor(error, report));
        } catch (const std::exception& error) {
            reportFatal(report, error.what());
        }
        platform::endProgram(1);
    });
}

void createFile(const std::function<void()>& write) {
    try {
        write();
    } catch (const base::Error& error) {
        throw WordedError(formats::couldNotCreateMessage(error));
    }
}

}  // namespace runtime
