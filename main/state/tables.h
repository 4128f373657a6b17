#pragma once

#include <optional>
#include <string>

#include "formats/dbase.h"
#include "main/state/program_state.h"

namespace hub {

/// Nothing, after a logged message, when the table cannot be opened.
std::optional<formats::DbfTable> OpenDbfTable(ProgramState& state, const std::string& path,
                                              formats::DbfTable::Access access = formats::DbfTable::Access::Read);

/// Why a table could not be opened or changed, as the log has it.
std::string tableErrorText(const formats::DbfError& error);
/// Shows and logs it.
void reportTableError(ProgramState& state, const formats::DbfError& error);

}  // namespace hub
