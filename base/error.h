#pragma once

#include <cstddef>
#include <iterator>
#include <stdexcept>
#include <string>
#include <string_view>

namespace base {

/// The numbers under which run-time errors appear in the error log.
enum class ErrorCode {
    InvalidCall = 5,
    Overflow = 6,
    OutOfMemory = 7,
    SubscriptOutOfRange = 9,
    DivisionByZero = 11,
    TypeMismatch = 13,
    Internal = 51,
    BadFileName = 52,
    FileNotFound = 53,
    DeviceIo = 57,
    FileAlreadyExists = 58,
    DiskFull = 61,
    InputPastEnd = 62,
    TooManyFiles = 67,
    PermissionDenied = 70,
    PathAccess = 75,
    PathNotFound = 76,
    /// An error number that a program raises for a fault of its own data.
    ApplicationDefined = 111,
    InvalidFileFormat = 321,
    InvalidPropertyValue = 380,
    InvalidPicture = 481,
};

std::string_view describe(ErrorCode code);

/// A numbered run-time error. what() is the description, followed by the detail (usually a path) in brackets.
class Error : public std::runtime_error {
public:
    explicit Error(ErrorCode code, const std::string& detail = {}, int systemError = 0);

    ErrorCode code() const { return code_; }
    int number() const { return static_cast<int>(code_); }
    std::string description() const { return std::string(describe(code_)); }
    const std::string& detail() const { return detail_; }
    /// The errno behind a file error, otherwise 0.
    int systemError() const { return systemError_; }

private:
    ErrorCode code_;
    std::string detail_;
    int systemError_;
};

/// Element `index` of a container, for indexes that come from a data file. Throws SubscriptOutOfRange.
template <class Container>
decltype(auto) at(Container& container, long long index) {
    if (index < 0 || index >= static_cast<long long>(std::size(container))) throw Error(ErrorCode::SubscriptOutOfRange);
    return container[static_cast<std::size_t>(index)];
}

}  // namespace base
