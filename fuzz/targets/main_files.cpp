#include "base/path.h"
#include "fuzz/main_program.h"
#include "main/results/backup.h"

namespace {

/// Puts the bytes in place of an installed file for one session, and the installed file back after it.
class Standing {
public:
    Standing(std::string path, std::string_view bytes) : path_(std::move(path)) {
        if (base::fileExists(path_)) installed_ = base::readFile(path_);
        fuzz::putFile(path_, bytes);
    }
    ~Standing() {
        if (installed_) {
            fuzz::putFile(path_, *installed_);
        } else {
            base::removeFile(path_);
        }
    }

private:
    std::string path_;
    std::optional<std::string> installed_;
};

}  // namespace

// The other files of the main program that a person or another program may have written: the first byte picks the
// file, the rest is its bytes. The exercise's feedback text, the records that wait for a table that refused them, the
// language texts, the exercise names and the backup script.
void fuzz::read(std::string_view bytes) {
    if (bytes.empty()) return;
    const Choice choice = firstByteChooses(bytes, 5);
    const std::string_view file = choice.file;
    switch (choice.kind) {
        case 0:
            withSession(plainResult, [&](hub::Windowless& hub) {
                const Standing feedback("ii/FB.DAT", file);
                runAnExercise(hub);
            });
            break;
        case 1: {
            const Standing waiting("results/GW.DBF.waiting", file);
            withSession(plainResult, runAnExercise);
            break;
        }
        case 2: {
            const Standing texts("ll/USA/WTXT5", file);
            withSession(plainResult, runAnExercise);
            break;
        }
        case 3: {
            const Standing names("dbf/table.dbf", file);
            withSession(plainResult, runAnExercise);
            break;
        }
        default:
            withSession(plainResult, [&](hub::Windowless& hub) {
                const Standing script(hub::backupScriptPath(hub.state), file);
                for (const auto direction : {hub::BackupDirection::Save, hub::BackupDirection::Restore}) {
                    try {
                        for (const std::string& step : hub::readBackupScript(hub.state, direction).steps) {
                            hub::ExpandPathTemplate(hub.state, step, "saved");
                        }
                    } catch (const base::Error&) {
                    }
                }
            });
    }
}
