#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "main/state/program_state.h"

/// Taking a person's files to another installation. An export lies in a folder named after the person's code.
namespace hub {

/// Gets the whole text about a long operation each time it has grown.
using Progress = std::function<void(const std::string&)>;

/// `folder` is the one that holds the export folder, with a closing separator.
void exportPerson(ProgramState& state, const std::string& code, const std::string& folder, const Progress& progress);
/// Refused, with the message of `leftFilesRefusal`, where no person has `newCode` but files of it are still there.
void importPerson(ProgramState& state, const std::string& code, const std::string& newCode, const std::string& folder,
                  const Progress& progress);

/// False, after saying so, when the exported code file is damaged: such a person is not imported.
bool isReadableExport(ProgramState& state, const std::string& folder, const std::string& code);
bool hasExport(const std::string& folder, const std::string& code);
std::vector<std::string> exportedCodes(const std::string& folder);
/// Why an imported person may not be given `code`, though no person has it: files of that code are still there, and
/// the import would write over them or hand them to the person. They are named, one a line, as a new person is told.
/// Nothing where no such file is there, or where a person has the code.
std::optional<std::string> leftFilesRefusal(const ProgramState& state, const std::string& code);
/// What was typed as another code for an imported person, made fit to be one.
std::string importCode(const std::string& typed);

}  // namespace hub
