#pragma once

#include <exception>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "formats/error_log.h"
#include "runtime/session.h"

/// Every exception that leaves a forms-based exercise is logged and shown, and ends the run with a cancel record. So an
/// exercise only throws: a base::Error, or a std::runtime_error that says what is wrong with its data.
///
/// A full-screen program ends every fatal error with a message box, a line in the error log, exit code 1 and no result
/// file (runReportingErrors). It throws the same kinds, and a DisplayFailure.
namespace runtime {

/// Names the place, and perhaps the file being read, for any error that leaves its scope. The innermost one counts.
class Place {
public:
    Place(Session& session, std::string_view place, std::string_view file = {});
    ~Place();
    Place(const Place&) = delete;
    Place& operator=(const Place&) = delete;

private:
    Session& session_;
    Whereabouts outer_;
    int exceptionsBefore_ = std::uncaught_exceptions();
};

/// An error that brings its whole message along, and the form of its log line. In the box of a forms-based exercise,
/// its commas become line breaks unless it has some already.
class WordedError : public std::runtime_error {
public:
    explicit WordedError(const std::string& message, std::string boxTitle = {},
                         formats::LogLineForm form = formats::LogLineForm::DayFirst)
        : std::runtime_error(message), title(std::move(boxTitle)), lineForm(form) {}

    std::string title;
    formats::LogLineForm lineForm;
};

/// Throws the "file not found" error unless the file exists, or the profile leaves that to the reader. Without a
/// place, the current one is named.
void checkFile(const Session& session, std::string_view path, std::string_view place = {});

/// Throws with `complaint` as the description unless `condition` holds: for data that no run can be made from.
void require(bool condition, const std::string& complaint);

/// Logs and shows an error, then returns. For the rare error after which the run goes on; runExercise does the rest.
void reportError(const Session& session, const std::exception& error);

/// The play window of a full-screen program could not be set up.
struct DisplayFailure : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// A data file holds something that the program cannot work with.
WordedError badFile(const std::string& path, const std::string& fault);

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
