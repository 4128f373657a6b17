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

void reportTableError(ProgramState& state, const formats::DbfError& error) {
    using enum formats::DbfError::Kind;
    const std::string& path = error.path();
    switch (error.kind()) {
        case CannotOpen:
            return reportError(state,
                               fileOpenError(base::Error(base::ErrorCode::PathAccess, path, error.systemError())));
        case DbaseII:
            return reportError(state, "MAIN:File is DBASE2:" + path, productName);
        case NotDbase:
            return reportError(state, "MAIN:File is not DBASE:" + path, productName);
        case FieldsUnreadable:
            return reportError(state, "MAIN:Error reading DBF field definitions:" + path, productName);
        case HeaderEndMissing:
            return reportError(state, "MAIN:DBF-Header-End is missing:" + path, productName);
        case RecordLength:
            return reportError(state, "MAIN:error recordlength " + base::fileNameOf(path));
        case WriteFailed:
            return reportError(state, "MAIN:WriteFile(DBF) failed");
    }
}

}  // namespace hub
