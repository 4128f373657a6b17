#pragma once

#include <optional>
#include <string>

#include "formats/person_files.h"
#include "main/state/program_state.h"

namespace hub {

/// Hands the current person on to the other programs, or ends the program.
void WritePDat(ProgramState& state);
/// Takes over the person whom the intake program left. A code that is no plain name, or a file that cannot be read,
/// is refused with a message, and the person chosen before stays.
void ReadPDat(ProgramState& state);
/// Takes over the medication that the intake program left. False when its entry was cancelled.
bool ReadMDat(ProgramState& state);
/// What is done with a person's code file, which a damaged one prevents.
enum class PersonFileUse { Choose, Export, Import, Medication };

/// A person's code file as far as it could be read.
struct PersonFile {
    std::optional<formats::PersonData> person;
    /// It is there but ends too early, or its lines are not a person's. The error line has been shown and logged
    /// (for one that ends too early as for every such file), and the user told in their language that this person's
    /// file is damaged and what is not done.
    bool damaged = false;
};

/// The one reader of the code file `code` in `codeFolder`. Nothing when it cannot be opened, and nothing but the
/// report for a damaged one: no file of one client may end the program.
PersonFile readPersonFile(ProgramState& state, const std::string& codeFolder, const std::string& code,
                          PersonFileUse use);
/// The same in the folder of the person code files, for choosing a person.
std::optional<formats::PersonData> findPerson(ProgramState& state, const std::string& code);
/// Makes the owner of `code` the current person. False when there is none or their file is damaged; the person chosen
/// before then stays.
bool ReadPersonCodeFile(ProgramState& state, const std::string& code);

/// "Ms Example, 70 years"
std::string FormatPersonTitle(const Texts& texts, const formats::PersonData& person);
std::string FormatPersonTitle(const ProgramState& state);

/// Where the data of the person with this code lie. Folders end with a separator; nothing is created.
using formats::PersonFiles;

/// The current person's folder for value histories and side results.
std::string PersonalFolderPath(const ProgramState& state);
/// The same, created when missing. If that fails, the first use of the folder reports it.
std::string GetPersonalFolder(const ProgramState& state);
/// The current person's series file, whose folder is created when missing.
std::string PersonalSeriesFolder(const ProgramState& state);

}  // namespace hub
