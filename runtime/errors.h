#pragma once

#include <exception>
#include <stdexcept>
#include <string>
#include <string_view>

#include "runtime/session.h"

/// Every exception that leaves an exercise is logged and shown, and ends the run with a cancel record. So an exercise
/// only throws: a base::Error, or a std::runtime_error that says what is wrong with its data.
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

/// An error that brings its whole message along. In the box, its commas become line breaks unless it has some already.
class WordedError : public std::runtime_error {
public:
    WordedError(const std::string& message, std::string boxTitle, bool commasInLine)
        : std::runtime_error(message), title(std::move(boxTitle)), commasInLogLine(commasInLine) {}

    std::string title;
    bool commasInLogLine;
};

/// Throws the "file not found" error unless the file exists. Without a place, the current one is named.
void checkFile(const Session& session, std::string_view path, std::string_view place = {});

/// Throws with `complaint` as the description unless `condition` holds: for data that no run can be made from.
void require(bool condition, const std::string& complaint);

/// Logs and shows an error, then returns. For the rare error after which the run goes on; runExercise does the rest.
void reportError(const Session& session, const std::exception& error);

}  // namespace runtime
