#pragma once

#include <map>
#include <string>
#include <vector>

#include "formats/vvor.h"
#include "main/results/backup_record.h"
#include "main/results/backup_steps.h"

/// The persons before and after a restore: the files that a restored person would take though the restore did not
/// bring them, and the person who stays chosen.
namespace hub {

/// Files of a person code that no person had, which a restore leaves where they are.
struct LeftPersonFiles {
    std::string code;
    std::vector<std::string> files;
};

/// Why the suite's restore from `folder` may not run: its backup holds persons whose codes no person has now, but whose
/// personal series, folder or report is still there, as New person finds them, in a folder that the restore does not
/// replace, such as the installation's results where a data folder shares its person codes. The restored persons
/// would take those files as their own. Empty where there are none, where the steps are the user's own, and where the
/// archive of the person codes cannot be read, which the restore itself then refuses.
std::string restoredPersonsRefusal(const ProgramState& state, const std::string& folder, const BackupPlan& plan);

/// The persons and the files of their codes as they are before the steps of a restore, whichever steps they are: those
/// of the user's own may bring back any person, and only its end can tell which.
class PersonsBefore {
public:
    PersonsBefore(const ProgramState& state, const BackupPlan& plan);
    /// After the steps: for each code file that they made, the files of its code that were there before them and that
    /// they left as they were, which the restored person now takes.
    std::vector<LeftPersonFiles> leftToRestored() const;

private:
    struct Codes {
        formats::VvorSettings settings;
        std::string vvorDirectory;
        std::vector<std::string> codes;
    };
    std::vector<Codes> codes_;
    std::map<std::string, FileStamp> files_;
};
/// For the end of a restore: each restored code with the files that it took though the restore did not bring them;
/// empty where there are none.
std::string restoredLeftFilesText(const ProgramState& state, const std::vector<LeftPersonFiles>& left);

/// Whether the chosen person's code file is there, which a restore may take away.
bool chosenPersonHasCodeFile(const ProgramState& state);
/// After a restore that may have replaced the person codes: the chosen person, whose code file was there before it
/// (`hadCodeFile`), stays chosen as their restored file has them; where the restore took that file away, the guest is
/// chosen, so that no run is stored for a person whom no dialog knows any more. The other programs are handed the
/// person who is chosen now. Returns what the user must be told of it, empty while the person stays.
std::string followRestoredPerson(ProgramState& state, const BackupResult& result, const BackupPlan& plan,
                                 bool hadCodeFile);

}  // namespace hub
