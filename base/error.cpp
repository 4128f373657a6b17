#include "base/error.h"

namespace base {

std::string_view describe(ErrorCode code) {
    switch (code) {
        case ErrorCode::InvalidCall:
            return "Invalid procedure call or argument";
        case ErrorCode::Overflow:
            return "Overflow";
        case ErrorCode::OutOfMemory:
            return "Out of memory";
        case ErrorCode::SubscriptOutOfRange:
            return "Subscript out of range";
        case ErrorCode::DivisionByZero:
            return "Division by zero";
        case ErrorCode::TypeMismatch:
            return "Type mismatch";
        case ErrorCode::Internal:
            return "Internal error";
        case ErrorCode::BadFileName:
            return "Bad file name or number";
        case ErrorCode::FileNotFound:
            return "File not found";
        case ErrorCode::DeviceIo:
            return "Device I/O error";
        case ErrorCode::FileAlreadyExists:
            return "File already exists";
        case ErrorCode::DiskFull:
            return "Disk full";
        case ErrorCode::InputPastEnd:
            return "Input past end of file";
        case ErrorCode::TooManyFiles:
            return "Too many files";
        case ErrorCode::PermissionDenied:
            return "Permission denied";
        case ErrorCode::PathAccess:
            return "Path/File access error";
        case ErrorCode::PathNotFound:
            return "Path not found";
        case ErrorCode::ApplicationDefined:
            return "Application-defined or object-defined error";
        case ErrorCode::InvalidFileFormat:
            return "Invalid file format";
        case ErrorCode::InvalidPropertyValue:
            return "Invalid property value";
        case ErrorCode::InvalidPicture:
            return "Invalid picture";
    }
    return "Unknown error";
}

Error::Error(ErrorCode code, const std::string& detail, int systemError)
    : std::runtime_error(std::string(describe(code)) + (detail.empty() ? "" : " (" + detail + ")")),
      code_(code),
      detail_(detail),
      systemError_(systemError) {}

}  // namespace base
