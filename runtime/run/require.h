#pragma once

#include <exception>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

#include "formats/error_log.h"

/// What rule and file code needs to say where it is and what is wrong, without the rest of the session.
namespace runtime {

struct Session;

/// Where the program is, for the report of an error. See errors.h.
struct Whereabouts {
    std::string place;
    std::string file;
};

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
    /// Whether the report writes a line to the log; a refusal that the client only needs to read has its box alone.
    bool logged = true;
    /// The exit code of a full-screen program that ends with this error unlogged: 0 where it is no failure.
    int exitCode = 1;
};

/// An error told by its message box alone, without a line in the log and without an icon.
WordedError boxOnly(const std::string& message, std::string boxTitle = {});

/// Throws the "file not found" error unless the file exists, or the profile leaves that to the reader. Without a
/// place, the current one is named.
void checkFile(const Session& session, std::string_view path, std::string_view place = {});
/// The same for a file that the program itself looks for before it reads it: it is checked under
/// `MissingFiles::OwnChecks` as well.
void checkOwnFile(const Session& session, std::string_view path, std::string_view place = {});
/// The same for the settings, which are checked whatever the profile leaves to the readers at load: without them the
/// run has nowhere to report to.
void checkSettingsFile(const Session& session, std::string_view path, std::string_view place = {});

/// Throws with `complaint` as the description unless `condition` holds: for data that no run can be made from.
void require(bool condition, const std::string& complaint);

/// A data file holds something that the program cannot work with.
WordedError badFile(const std::string& path, const std::string& fault);

}  // namespace runtime
