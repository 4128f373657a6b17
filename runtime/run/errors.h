#pragma once

#include <exception>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>

#include "formats/error_log.h"
#include "runtime/run/require.h"

namespace formats {
struct VvorSettings;
}

/// Every exception that leaves a forms-based exercise is logged and shown, and ends the run with a cancel record. So an
/// exercise only throws: a base::Error, or a std::runtime_error that says what is wrong with its data.
///
/// A full-screen program ends every fatal error with a message box, a line in the error log, exit code 1 and no result
/// file (runReportingErrors). It throws the same kinds, and a DisplayFailure. An error made with boxOnly is only
/// shown, and the program ends with its exit code.
namespace runtime {

/// Logs and shows an error, then returns. For the rare error after which the run goes on; runExercise does the rest.
void reportError(const Session& session, const std::exception& error);

struct Profile;
/// For a tool that has no exercise run around it: `body` works on a session of the tool's own, and an error that
/// leaves it is logged and shown (reportError) before the tool ends.
void runReportingTo(const Profile& profile, const std::function<void(Session&)>& body);

/// The play window of a full-screen program could not be set up.
struct DisplayFailure : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// How a full-screen program reports its fatal errors.
struct ErrorReport {
    /// The title of the boxes about the display.
    std::string caption;
    /// Stands before the message about a file that ends too early.
    std::string endOfFilePrefix{};
    /// Where the log lies; without one, errors are only shown.
    std::optional<std::string> exchangeFolder{};
    base::CodePage codePage = base::CodePage::Oem850;
    /// That of the lines that do not come with a WordedError.
    formats::LogLineForm lineForm = formats::LogLineForm::DayFirst;
    /// Whether a display that cannot be set up is logged and ends the program with exit code 1; otherwise its boxes
    /// alone tell it, and the program ends with exit code 0.
    bool displayFailureLogged = true;

    void logWith(const formats::VvorSettings& settings);
};

/// A log that cannot be written costs only a message box.
void LogError(const ErrorReport& report, const std::string& message, formats::LogLineForm form);

/// Runs a full-screen program and returns its exit code. `body` fills in where the log lies once it has read the
/// settings.
int runReportingErrors(ErrorReport report, const std::function<void(ErrorReport&)>& body);

/// Runs `write`; a failure is fatal and is reported as a file that could not be created.
void createFile(const std::function<void()>& write);

}  // namespace runtime
