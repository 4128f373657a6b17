#include "main/state/tables.h"

#include "base/path.h"
#include "main/state/messages.h"

namespace hub {

std::optional<formats::DbfTable> OpenDbfTable(ProgramState& state, const std::string& path,
                                              formats::DbfTable::Access access) {
    try {
        return formats::DbfTable(path, state.codePage(), access);
    } catch (const formats::DbfError& error) {
        reportTableError(state, error);
        return std::nullopt;
    }
}

std::string tableErrorText(const formats::DbfError& error) {
    using enum formats::DbfError::Kind;
    const std::string& path = error.path();
    switch (error.kind()) {
        case CannotOpen:
            return fileOpenError(base::Error(base::ErrorCode::PathAccess, path, error.systemError()));
        case DbaseII:
            return "MAIN:File is DBASE2:" + path;
        case NotDbase:
            return "MAIN:File is not DBASE:" + path;
        case FieldsUnreadable:
            return "MAIN:Error reading DBF field definitions:" + path;
        case HeaderEndMissing:
            return "MAIN:DBF-Header-End is missing:" + path;
        case Truncated:
            return "MAIN:DBF-File is shorter than its header says:" + path;
        case RecordLength:
            return "MAIN:error recordlength " + base::fileNameOf(path);
        case WriteFailed:
            break;
    }
    return "MAIN:WriteFile(DBF) failed";
}

void reportTableError(ProgramState& state, const formats::DbfError& error) {
    using enum formats::DbfError::Kind;
    const formats::DbfError::Kind kind = error.kind();
    const bool ownCaption = kind != CannotOpen && kind != RecordLength && kind != WriteFailed;
    reportError(state, tableErrorText(error), ownCaption ? productName : "");
}

}  // namespace hub
