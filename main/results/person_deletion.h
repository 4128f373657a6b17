#pragma once

#include <string>
#include <vector>

namespace hub {

struct ProgramState;

/// Deletes a person's code file, series, personal folder, reports and printouts, and what waits for them; the rows of
/// the result tables stay. In a data folder that shares the installation's persons, the person's series and files
/// among the installation's own series and results go too (`deletesInTheInstallationToo`). Files that another person
/// shares (`sharedPersonFiles`) stay. The code file goes last: where anything else could not be deleted, it stays, so
/// that the person is still listed and a later deletion removes the rest. Returns the paths that could not be deleted.
/// A code that could mean anything but one person is refused and returned itself.
std::vector<std::string> DeletePersonData(const ProgramState& state, const std::string& code);

/// Whether the data folder in use shares the installation's person codes, so that a person of it is the
/// installation's too.
bool deletesInTheInstallationToo(const ProgramState& state);

/// What a person of the same code elsewhere shares with the person `code`. A data folder that keeps person codes of
/// its own may still use the installation's series folder, as it does when set up, or its results or reports: a
/// person there and the installation's person of the same code then have one personal series, one personal folder or
/// one report between them.
struct SharedPersonFiles {
    /// The code file of the installation's person who shares a folder with this one; empty where there is none.
    std::string otherCodeFile;
    /// Those of this person's files that are there and are the other person's too, the personal folder as one.
    std::vector<std::string> files;
};
SharedPersonFiles sharedPersonFiles(const ProgramState& state, const std::string& code);

}  // namespace hub
