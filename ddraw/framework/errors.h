#pragma once

#include <functional>
#include <optional>
#include <stdexcept>
#include <string>

#include "formats/vvor.h"

// Every fatal error ends a full-screen program in one way: a message box, a line in the error log, exit code 1, and no
// result file.

namespace ddraw {

class FatalError : public std::runtime_error {
public:
    explicit FatalError(const std::string& message, std::string boxTitle = {})
        : std::runtime_error(message), title(std::move(boxTitle)) {}

    std::string title;
};

/// The play window could not be set up.
struct DisplayFailure : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// A data file holds something that the program cannot work with.
FatalError badFile(const std::string& path, const std::string& fault);

/// How a program reports its fatal errors.
struct ErrorReport {
    /// The title of the boxes about the display.
    std::string caption;
    /// Stands before the message about a file that ends too early.
    std::string endOfFilePrefix{};
    /// Where the log lies; without one, errors are only shown.
    std::optional<std::string> exchangeFolder{};
    base::CodePage codePage = base::CodePage::Oem850;

    void logWith(const formats::VvorSettings& settings);
};

/// A log that cannot be written costs only a message box.
void LogError(const ErrorReport& report, const std::string& message);

/// Runs the program and returns its exit code. `body` fills in where the log lies once it has read the settings.
int runReportingErrors(ErrorReport report, const std::function<void(ErrorReport&)>& body);

/// Runs `write`; a failure is fatal and is reported as a file that could not be created.
void createFile(const std::function<void()>& write);

}  // namespace ddraw
