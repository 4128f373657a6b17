#include "runtime/errors.h"

#include <utility>

#include "base/path.h"
#include "base/text.h"
#include "formats/error_log.h"
#include "platform/message_box.h"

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
    return {message, std::string(style.errorTitle), style.commasInErrorLine};
}

void appendToLog(const Session& session, const WordedError& error) {
    using enum formats::LogLineForm;
    const std::string line =
        formats::logLine(error.commasInLogLine ? MonthFirst : MonthFirstJoined, currentDateTime(), error.what());
    try {
        formats::appendLogLine(session.settings.path(formats::Path::Exchange), line, session.codePage());
    } catch (const base::Error&) {
        // There is nowhere left to log this, and the box must still tell of the first error.
    }
}

}  // namespace

Place::Place(Session& session, std::string_view place, std::string_view file)
    : session_(session), outer_(std::exchange(session.whereabouts, {std::string(place), std::string(file)})) {}

Place::~Place() {
    if (std::uncaught_exceptions() == exceptionsBefore_) session_.whereabouts = std::move(outer_);
}

void checkFile(const Session& session, std::string_view path, std::string_view place) {
    if (base::fileExists(path)) return;
    const ErrorStyle& style = session.profile.errors;
    if (place.empty()) place = session.whereabouts.place;
    if (place == style.load && !style.loadFileCheck.empty()) place = style.loadFileCheck;
    throw WordedError(formats::missingFileMessage(session.profile.logId, place, path), "fehler",
                      style.commasInMissingFileLine);
}

void require(bool condition, const std::string& complaint) {
    if (!condition) throw std::runtime_error(complaint);
}

void reportError(const Session& session, const std::exception& error) {
    const WordedError report = worded(session, error);
    appendToLog(session, report);
    const std::string message = report.what();
    platform::messageBox(base::contains(message, "\n") ? message : base::replace(message, ",", "\n"), report.title,
                         platform::MessageIcon::Error);
}

}  // namespace runtime
