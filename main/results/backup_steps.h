#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "formats/vvor.h"

/// The steps of the script "VBACK", which has a section for saving the results and one for restoring them: how their
/// words are expanded and run, and what they do with the data as far as their words tell.
namespace hub {

struct ProgramState;
struct BackupPlan;

enum class BackupDirection { Save, Restore };

struct BackupScript {
    std::string proposedFolder;
    std::vector<std::string> steps;
};

/// How a running script talks to the user.
struct BackupListener {
    std::function<void(const std::string& line)> log;
    std::function<bool(const std::string& path)> mayOverwrite;
};

std::string backupScriptPath(const ProgramState& state);
/// Throws base::Error, also when the script lacks the section.
BackupScript readBackupScript(const ProgramState& state, BackupDirection direction);

/// A step that failed.
struct StepFailure {
    /// Its place among the steps, from 0.
    size_t step = 0;
    /// The exit code of its program, or nothing when a copy failed or the program could not be started.
    std::optional<int> exitCode;
    /// What it met, as the copy or the program told it: the last lines of its error output. May be empty.
    std::string cause;
};

/// How the steps of a run ended.
struct BackupResult {
    std::vector<StepFailure> failures;

    bool succeeded() const { return failures.empty(); }
};

/// How the restore script ended. It tells by its exit code why it replaced nothing.
enum class RestoreOutcome {
    Restored,
    /// A partial restore: some folders may hold the backup, others what they held before.
    Incomplete,
    BackupIncomplete = 2,
    NotPutAside = 3,
    NotUnpacked = 4,
    FoldersOverlap = 5,
};
/// Only the suite's own restore tells by its exit code that it replaced nothing; a failed step of the user's own may
/// have replaced anything.
RestoreOutcome restoreOutcome(const BackupResult& result, const BackupPlan& plan);

/// The folders of the results, the person codes and the series that the settings in use name and that no step names,
/// its words expanded as a run expands them, with `folder` for "%1". A step names a folder where one of its words is
/// that folder or the files in it ("*.*"). A script written for the installation's own folders leaves out those that a
/// data folder keeps apart, and the user must know it before it runs and when it has run.
std::vector<formats::Path> foldersLeftOut(const ProgramState& state, const std::vector<std::string>& steps,
                                          const std::string& folder);

/// A folder of results, person codes or series that a step names, so that it takes it into the backup or replaces it.
struct NamedFolder {
    formats::Path kind;
    /// In full, as the user finds it.
    std::string folder;
};

/// What the steps of a section do with the data, as far as their words tell, for the questions before them and the
/// message after them.
struct BackupPlan {
    /// The folders that the settings in use name and that no step names.
    std::vector<formats::Path> leftOut;
    /// Folders that a step names though the settings in use do not: in a data folder, the installation's own, which
    /// an older script takes, and every folder that the suite's scripts are handed.
    std::vector<NamedFolder> beyondSettings;
    /// The step that runs the suite's own restore on the chosen folder, which checks the backup before it replaces
    /// anything and tells by its exit code what it did. Nothing where the steps are the user's own.
    std::optional<size_t> suiteRestore;
    /// Whether every step runs the suite's own save into the chosen folder, whose record then tells what the folder
    /// holds. Where a step is the user's own, only the user knows what it wrote there, or took away.
    bool onlySuiteSave = false;
    /// The steps of the user's own, by their places from 0: all that do not run the suite's own save or restore, as
    /// the section is for, on the chosen folder. The suite cannot tell what they change.
    std::vector<size_t> ownSteps;
    /// The first step that runs the suite's own save on the chosen folder. Nothing where none does.
    std::optional<size_t> suiteSave;
    /// The number of steps: where the suite's restore is not the only one, the others may replace data whatever it
    /// did.
    size_t steps = 0;
    /// The archives in which the suite's restore keeps the present state before it replaces anything; empty where no
    /// step keeps a copy.
    std::vector<std::string> keptAside;
};
BackupPlan planBackup(const ProgramState& state, const std::vector<std::string>& steps, const std::string& folder,
                      BackupDirection direction);

/// How many steps of the user's own run before the first of the suite's own save or restore, and how many after it;
/// both none where no step is the suite's. What a step before it changes, the suite's step cannot know: a restore then
/// keeps aside the state that the step leaves, and a backup holds the folders as it leaves them.
struct OwnStepsBeside {
    size_t before = 0;
    size_t after = 0;
};
OwnStepsBeside ownStepsBeside(const BackupPlan& plan, BackupDirection direction);

/// Puts the program folder for "%0", `folder` for "%1", the results folder for "%3" and the table folder for "%4"; as
/// an extension of the script's forms, the series folder for "%2" and the person codes folder for "%8", the numbers
/// of their paths entries, so that a script saves the folders that the settings in use name, a data folder's too.
std::string ExpandPathTemplate(const ProgramState& state, const std::string& text, const std::string& folder);
/// Runs every step, whether or not the ones before it worked.
BackupResult runBackupSteps(ProgramState& state, const std::vector<std::string>& steps, const std::string& folder,
                            const BackupListener& listener);

}  // namespace hub
