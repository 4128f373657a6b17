#include "main/results/backup_words.h"

#include <algorithm>

#include "base/path.h"
#include "base/text.h"
#include "formats/person_files.h"
#include "main/results/backup_folders.h"
#include "main/state/languages.h"
#include "main/state/messages.h"

namespace hub {

using namespace backup;

namespace {

std::string twoDigits(int value) {
    return (value < 10 ? "0" : "") + std::to_string(value);
}

std::string when(const ProgramState& state, const base::DateTime& time) {
    const std::string clock = twoDigits(time.hour) + ':' + twoDigits(time.minute);
    return germanOrEnglish(state, time.dayFirst('.') + ", " + clock + " Uhr", time.monthFirst('/') + ", " + clock);
}

std::string unchecked(const ProgramState& state) {
    return germanOrEnglish(state,
                           "Diese Sicherung stammt von einer älteren Version und verzeichnet nicht, was sie enthält; "
                           "sie lässt sich nur zum Teil prüfen.",
                           "This backup was made by an older version and has no record of what it holds, so it can "
                           "be checked only in part.");
}

/// What the failed steps met, for the dialog's last line.
std::string causes(const ProgramState& state, const BackupResult& result) {
    std::string text;
    for (const StepFailure& failure : result.failures) {
        if (!failure.cause.empty()) text += '\n' + failure.cause;
    }
    return text.empty() ? text : "\n\n" + germanOrEnglish(state, "Ursache:", "Cause:") + text;
}

std::string kindOf(const ProgramState& state, Path path) {
    if (path == Path::PersonCodes) return germanOrEnglish(state, "Personencodes", "person codes");
    if (path == Path::Series) return germanOrEnglish(state, "Serien", "series");
    return germanOrEnglish(state, "Ergebnisse", "results");
}

/// The kinds of data that a run takes, in a sentence: "results, person codes and series"; empty when it takes none.
std::string kindsHeld(const ProgramState& state, const std::vector<Path>& leftOut) {
    std::vector<std::string> kinds;
    for (const Path path : dataFolders) {
        if (std::ranges::find(leftOut, path) == leftOut.end()) kinds.push_back(kindOf(state, path));
    }
    if (kinds.empty()) return {};
    const std::string last = kinds.back();
    kinds.pop_back();
    return kinds.empty() ? last : base::join(kinds, ", ") + germanOrEnglish(state, " und ", " and ") + last;
}

/// "Person codes: folder".
std::string folderLine(const ProgramState& state, Path kind, const std::string& folder) {
    std::string name = kindOf(state, kind);
    name[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
    return name + ": " + folder;
}

/// The folders that a run takes, one a line.
std::string foldersHeld(const ProgramState& state, const std::vector<Path>& leftOut) {
    std::string lines;
    for (const Path path : dataFolders) {
        if (std::ranges::find(leftOut, path) != leftOut.end()) continue;
        lines += (lines.empty() ? "" : "\n") + folderLine(state, path, shownFolder(state.settings.path(path)));
    }
    return lines;
}

enum class LeftOutWhen { SaveAsked, Saved, SaveFailed, RestoreAsked, Restored };

/// What the steps leave out, and what that means for the backup or the restore; empty when they leave out nothing.
std::string leftOutText(const ProgramState& state, const std::vector<Path>& leftOut, LeftOutWhen when) {
    if (leftOut.empty()) return {};
    const std::string script = shownFolder(backupScriptPath(state));
    std::string german = "Die Schritte des Skripts\n" + script + "\nlassen ";
    std::string english = "The steps of the script\n" + script + "\nleave out ";
    for (size_t i = 0; i < leftOut.size(); ++i) {
        const std::string folder = shownFolder(state.settings.path(leftOut[i]));
        german += std::string(i == 0 ? "" : "\nund ") + "die " + kindOf(state, leftOut[i]) + " im Ordner\n" + folder;
        english +=
            std::string(i == 0 ? "" : "\nand ") + "the " + kindOf(state, leftOut[i]) + " in the folder\n" + folder;
    }
    german += "\naus. ";
    english += "\n";
    switch (when) {
        case LeftOutWhen::SaveAsked:
            return germanOrEnglish(state, german + "Die Sicherung wird sie nicht enthalten.",
                                   english + "The backup will not hold them.");
        case LeftOutWhen::Saved:
        case LeftOutWhen::SaveFailed:
            return germanOrEnglish(state, german + "Diese Sicherung enthält sie nicht.",
                                   english + "This backup does not hold them.");
        case LeftOutWhen::RestoreAsked:
            return germanOrEnglish(state, german + "Die Wiederherstellung bringt sie nicht zurück.",
                                   english + "The restore will not put them back.");
        case LeftOutWhen::Restored:
            return germanOrEnglish(state, german + "Sie wurden nicht wiederhergestellt.",
                                   english + "They were not restored.");
    }
    return {};
}

/// The folders that the steps take or replace though the settings in use do not name them; empty when there are none.
std::string beyondSettingsText(const ProgramState& state, const BackupPlan& plan, LeftOutWhen when) {
    if (plan.beyondSettings.empty()) return {};
    std::string lines;
    for (const NamedFolder& named : plan.beyondSettings) lines += '\n' + folderLine(state, named.kind, named.folder);
    switch (when) {
        case LeftOutWhen::SaveAsked:
            return germanOrEnglish(state, "Die Schritte nehmen auch Ordner auf, die die Einstellungen nicht nennen:",
                                   "The steps also take folders that the settings in use do not name:") +
                   lines;
        case LeftOutWhen::Saved:
            return germanOrEnglish(state, "Die Sicherung enthält auch Ordner, die die Einstellungen nicht nennen:",
                                   "The backup also holds folders that the settings in use do not name:") +
                   lines;
        // The steps that failed may have written only a part of it, or nothing.
        case LeftOutWhen::SaveFailed:
            return germanOrEnglish(state,
                                   "Was von der Sicherung geschrieben wurde, kann auch Ordner enthalten, die die "
                                   "Einstellungen nicht nennen:",
                                   "What was written of the backup can also hold folders that the settings in use do "
                                   "not name:") +
                   lines;
        case LeftOutWhen::RestoreAsked:
            return germanOrEnglish(state, "Die Schritte ersetzen auch Ordner, die die Einstellungen nicht nennen:",
                                   "The steps also replace folders that the settings in use do not name:") +
                   lines;
        case LeftOutWhen::Restored:
            return germanOrEnglish(state, "Die Schritte haben auch Ordner ersetzt, die die Einstellungen nicht nennen:",
                                   "The steps also replaced folders that the settings in use do not name:") +
                   lines;
    }
    return {};
}

/// That the suite cannot tell what the steps of the user's own before or after its save or restore change: those
/// before it change the data that it then saves, or keeps aside and replaces. Empty where there are none, and where no
/// step is the suite's own.
std::string ownStepsText(const ProgramState& state, const BackupPlan& plan, LeftOutWhen when, bool before) {
    const bool restore = when == LeftOutWhen::RestoreAsked || when == LeftOutWhen::Restored;
    const OwnStepsBeside beside = ownStepsBeside(plan, restore ? BackupDirection::Restore : BackupDirection::Save);
    const size_t count = before ? beside.before : beside.after;
    // A backup holds the data as they were when it was made, whatever a step after it does to them.
    if (count == 0 || (!restore && !before)) return {};
    const bool asked = when == LeftOutWhen::SaveAsked || when == LeftOutWhen::RestoreAsked;
    const auto n = [one = count == 1](std::string_view oneStep, std::string_view steps) {
        return std::string(one ? oneStep : steps);
    };
    std::string german = std::string(before ? "Vor" : "Nach") + " der " +
                         (restore ? "Wiederherstellung" : "Sicherung") + " der Suite " +
                         (asked ? n("läuft ein Schritt, der", "laufen Schritte, die")
                                : n("lief ein Schritt, der", "liefen Schritte, die")) +
                         n(" nicht zur Suite gehört", " nicht zur Suite gehören") +
                         ": Die Suite kann nicht erkennen, was " + n("dieser Schritt ", "diese Schritte ") +
                         (asked ? n("verändert", "verändern") : n("verändert hat", "verändert haben"));
    std::string english =
        std::string(before ? "Before" : "After") + " the suite's " + (restore ? "restore" : "backup") + ", " +
        (asked ? n("a step runs that is", "steps run that are") : n("a step ran that is", "steps ran that are")) +
        " not the suite's own: the suite cannot tell what " + n("that step ", "these steps ") +
        (asked ? n("changes", "change") : "changed");
    if (!before || when == LeftOutWhen::SaveFailed) {
        // Of a failed backup, what the folder holds is told apart.
        german += '.';
        english += '.';
    } else if (restore) {
        // What the suite's restore keeps aside is the state that they leave.
        german +=
            asked ? ", und bewahrt keine Kopie dessen auf, was " + n("er verändert.", "sie verändern.")
                  : ", und hat keine Kopie dessen aufbewahrt, was " + n("er verändert hat.", "sie verändert haben.");
        english += std::string(asked ? ", and keeps" : ", and kept") + " no copy of what " +
                   (asked ? n("it changes.", "they change.") : n("it changed.", "they changed."));
    } else {
        german += ", und die Sicherung enthält die Ordner so, wie " +
                  (asked ? n("er sie hinterlässt.", "diese Schritte sie hinterlassen.")
                         : n("er sie hinterlassen hat.", "diese Schritte sie hinterlassen haben."));
        english += ", and the backup holds the folders as " + n("that step ", "these steps ") +
                   (asked ? n("leaves", "leave") : "left") + " them.";
    }
    return germanOrEnglish(state, german, english);
}

/// "Finished." only where the run held everything that the settings name.
std::string finishedText(const ProgramState& state, const std::vector<Path>& leftOut) {
    return leftOut.empty() ? state.texts[MenuText::finished]
                           : germanOrEnglish(state, "Alle Schritte sind gelaufen.", "All steps have run.");
}

/// After a failed save, whether the folder still holds a backup that can be restored: the one it held before the
/// save, `before`, or none. Only the suite's own save writes a record that tells it; where a step is the user's own,
/// only the user knows, since it may have written a backup of its own beside the record, or changed the suite's.
std::string saveFailedLeft(const ProgramState& state, const std::string& folder, const BackupRecord& before,
                           const BackupPlan& plan) {
    if (!plan.onlySuiteSave) {
        return germanOrEnglish(state,
                               "Diese Schritte sind nicht die Sicherung der Suite: Die Suite kann nicht erkennen, ob "
                               "dieser Ordner noch eine Sicherung enthält, die sich wiederherstellen lässt.",
                               "These steps are not the suite's own backup: the suite cannot tell whether this folder "
                               "still holds a backup that can be restored.");
    }
    // The user must know whether the one good backup is gone: the folder is looked at again, as the restore would.
    const BackupRecord now = readBackupRecord(folder);
    const auto restorable = [](const BackupRecord& record) { return record.found && !record.unfinished; };
    if (!restorable(now)) {
        return germanOrEnglish(state, "Dieser Ordner enthält keine Sicherung, die sich wiederherstellen lässt.",
                               "This folder holds no backup that can be restored.");
    }
    if (restorable(before) && now.made == before.made && now.recorded == before.recorded) {
        const std::string of = now.made ? ' ' + germanOrEnglish(state, "vom ", "of ") + when(state, *now.made) : "";
        return germanOrEnglish(
            state,
            "Die frühere Sicherung" + of +
                " in diesem Ordner ist unverändert erhalten und lässt sich weiter wiederherstellen.",
            "The earlier backup" + of + " in this folder is kept as it was and can still be restored.");
    }
    return {};
}

}  // namespace

void backup::addParagraph(std::string& text, const std::string& paragraph) {
    if (!paragraph.empty()) text += (text.empty() ? "" : "\n\n") + paragraph;
}

std::string refusedBackupFolder(const ProgramState& state, const std::string& folder, BackupDirection direction) {
    const struct {
        Path path;
        const char* german;
        const char* english;
    } taken[] = {{Path::Results, "Ergebnisse", "results"},
                 {Path::PersonCodes, "Personencodes", "person codes"},
                 {Path::Series, "Serien", "series"}};
    const std::string chosen = comparablePath(chosenHostFolder(folder));
    for (const auto& [path, german, english] : taken) {
        const std::string data = comparablePath(state.settings.path(path));
        if (!chosen.starts_with(data)) continue;
        // In full: the settings may spell it relative to a working folder that the user does not see.
        const std::string shownData = data.size() > 1 ? data.substr(0, data.size() - 1) : data;
        const bool same = chosen == data;
        const std::string shown = shownChoice(folder);
        if (direction == BackupDirection::Save) {
            return germanOrEnglish(
                state,
                "Im Ordner\n" + shown + "\nkann keine Sicherung angelegt werden. Er " +
                    (same ? "ist der" : "liegt im") + " Ordner der " + german + "\n" + shownData +
                    "\nden die Sicherung mit speichert: Ihr Archiv enthielte eine halb geschriebene Kopie ihrer "
                    "selbst, und keine Wiederherstellung könnte sie übernehmen.\n\nBitte wählen Sie einen Ordner "
                    "außerhalb der Ergebnisse, Personencodes und Serien, am besten auf einem Wechseldatenträger.",
                "No backup can be made in the folder\n" + shown + "\nIt " + (same ? "is" : "lies inside") + " the " +
                    english + " folder\n" + shownData +
                    "\nwhich the backup saves: its archive would hold a half-written copy of itself, and no restore "
                    "could take it.\n\nPlease choose a folder outside the results, person codes and series, best on "
                    "a removable drive.");
        }
        return germanOrEnglish(state,
                               "Aus dem Ordner\n" + shown + "\nkann keine Sicherung wiederhergestellt werden. Er " +
                                   (same ? "ist der" : "liegt im") + " Ordner der " + german + "\n" + shownData +
                                   "\nden die Wiederherstellung ersetzt; die Sicherung ginge mit ihm verloren.",
                               "No backup can be restored from the folder\n" + shown + "\nIt " +
                                   (same ? "is" : "lies inside") + " the " + english + " folder\n" + shownData +
                                   "\nwhich the restore replaces, so that the backup would be lost with it.");
    }
    return {};
}

std::string unrestorableBackup(const ProgramState& state, const std::string& folder, const BackupRecord& record,
                               const BackupPlan& plan) {
    // Steps of the user's own restore from files that only they know.
    if (!plan.suiteRestore) return {};
    const std::string shown = shownChoice(folder);
    if (!record.found) {
        return germanOrEnglish(state, "In diesem Ordner wurde keine Sicherung gefunden:\n",
                               "No backup was found in this folder:\n") +
               shown;
    }
    if (record.unfinished) {
        return germanOrEnglish(
            state,
            "Die Sicherung im Ordner\n" + shown +
                "\nist unvollständig: Sie wurde abgebrochen, während sie angelegt wurde, etwa weil das Laufwerk voll "
                "war oder zu früh abgezogen wurde. Sie lässt sich nicht wiederherstellen.",
            "The backup in the folder\n" + shown +
                "\nis incomplete: it was cut short while it was being made, for example by a full drive or a drive "
                "taken out too early. It cannot be restored.");
    }
    return {};
}

std::string saveQuestion(const ProgramState& state, const std::string& folder, const BackupPlan& plan) {
    const std::string held = foldersHeld(state, plan.leftOut);
    std::string text =
        germanOrEnglish(state, "Die Sicherung im Ordner\n", "The backup in the folder\n") + shownChoice(folder) +
        (held.empty() ? germanOrEnglish(state, "\nnimmt keinen der Ordner auf, die die Einstellungen nennen.",
                                        "\ntakes none of the folders that the settings name.")
                      : germanOrEnglish(state, "\nnimmt auf:\n", "\ntakes:\n") + held);
    addParagraph(text, ownStepsText(state, plan, LeftOutWhen::SaveAsked, true));
    addParagraph(text, beyondSettingsText(state, plan, LeftOutWhen::SaveAsked));
    addParagraph(text, leftOutText(state, plan.leftOut, LeftOutWhen::SaveAsked));
    return text + "\n\n" + germanOrEnglish(state, "Die Sicherung anlegen?", "Make the backup?");
}

std::string saveOutcomeText(const ProgramState& state, const BackupResult& result, const std::string& folder,
                            const BackupRecord& before, const BackupPlan& plan) {
    const std::vector<Path>& leftOut = plan.leftOut;
    const std::string omitted = leftOutText(state, leftOut, LeftOutWhen::Saved);
    if (result.succeeded()) {
        std::string text = finishedText(state, leftOut);
        addParagraph(text, ownStepsText(state, plan, LeftOutWhen::Saved, true));
        addParagraph(text, beyondSettingsText(state, plan, LeftOutWhen::Saved));
        addParagraph(text, omitted);
        return text;
    }
    std::string text = state.texts[LanguageText::backupFailed];
    addParagraph(text, saveFailedLeft(state, folder, before, plan));
    addParagraph(text, ownStepsText(state, plan, LeftOutWhen::SaveFailed, true));
    addParagraph(text, beyondSettingsText(state, plan, LeftOutWhen::SaveFailed));
    addParagraph(text, omitted);
    return text + causes(state, result);
}

namespace {

/// Where the archives of the backup come from other folders than those that the restore replaces.
std::string originText(const ProgramState& state, const BackupRecord& record, const BackupPlan& plan) {
    const struct {
        Path path;
        const char* part;
    } parts[] = {{Path::Results, "results"}, {Path::PersonCodes, "codes"}, {Path::Series, "series"}};
    std::string text;
    if (record.takenFrom.empty()) {
        // The script of an earlier version took the installation's person codes and series, also in a data folder.
        const std::optional<formats::VvorSettings> own =
            formats::installationSettings(state.settings, state.vvorDirectory);
        if (!own) return {};
        for (const Path path : {Path::PersonCodes, Path::Series}) {
            const std::optional<std::string> ours = destination(state, plan, path);
            if (!ours || formats::samePlace(own->path(path), *ours)) continue;
            if (text.empty())
                addParagraph(
                    text, germanOrEnglish(state, "Diese Sicherung verzeichnet nicht, aus welchen Ordnern sie stammt.",
                                          "This backup does not record the folders it was taken from."));
            const std::string kind = kindOf(state, path);
            addParagraph(text, germanOrEnglish(state,
                                               "Hat eine frühere Version sie in einem Datenordner angelegt, so "
                                               "enthält sie die " +
                                                   kind + " der Installation\n" + shownFolder(own->path(path)) +
                                                   "\nnicht die des Ordners\n" + shownFolder(*ours) +
                                                   "\nden die Wiederherstellung durch sie ersetzt.",
                                               "If an earlier version made it in a data folder, it holds the " + kind +
                                                   " of the installation\n" + shownFolder(own->path(path)) +
                                                   "\nnot those of the folder\n" + shownFolder(*ours) +
                                                   "\nwhich the restore replaces with them."));
        }
        return text;
    }
    for (const auto& [path, part] : parts) {
        const auto taken = record.takenFrom.find(part);
        const std::optional<std::string> ours = destination(state, plan, path);
        if (!ours || taken == record.takenFrom.end() || formats::samePlace(taken->second, *ours)) continue;
        const std::string kind = kindOf(state, path);
        addParagraph(text, germanOrEnglish(
                               state,
                               "Die " + kind + " dieser Sicherung stammen aus einem anderen Ordner:\n" + taken->second +
                                   "\nDie Wiederherstellung legt sie in den Ordner\n" + shownFolder(*ours),
                               "The " + kind + " of this backup were taken from another folder:\n" + taken->second +
                                   "\nThe restore puts them in the folder\n" + shownFolder(*ours)));
    }
    return text;
}

/// Where the suite's restore keeps the present state before it replaces anything: the state that the steps before it
/// leave, where there are any.
std::string keptFirstText(const ProgramState& state, const BackupPlan& plan) {
    const bool inPrograms =
        formats::samePlace(base::folderOf(plan.keptAside.front()), state.settings.path(Path::Programs));
    const size_t before = ownStepsBeside(plan, BackupDirection::Restore).before;
    if (before > 0) {
        const bool one = before == 1;
        return germanOrEnglish(
                   state,
                   std::string("Bevor die Wiederherstellung der Suite die Ordner ersetzt, wird der Stand, den ") +
                       (one ? "dieser Schritt in ihnen hinterlässt" : "diese Schritte in ihnen hinterlassen") +
                       (inPrograms ? ", im Programmordner aufbewahrt:\n" : ", aufbewahrt in:\n"),
                   std::string("Before the suite's restore replaces the folders, the state that ") +
                       (one ? "this step leaves in them" : "these steps leave in them") +
                       (inPrograms ? " is kept in the program folder:\n" : " is kept in:\n")) +
               base::join(plan.keptAside, "\n");
    }
    return (inPrograms ? germanOrEnglish(state, "Ihr jetziger Stand wird zuvor im Programmordner aufbewahrt:\n",
                                         "Their present state is kept first in the program folder:\n")
                       : germanOrEnglish(state, "Ihr jetziger Stand wird zuvor aufbewahrt in:\n",
                                         "Their present state is kept first in:\n")) +
           base::join(plan.keptAside, "\n");
}

/// Steps of the user's own restore from files that only they know, and keep nothing aside unless they do it.
std::string userStepsText(const ProgramState& state) {
    return germanOrEnglish(state,
                           "Diese Schritte sind nicht die Wiederherstellung der Suite: Die Suite kann diese Sicherung "
                           "nicht prüfen, bevor sie laufen, und vom jetzigen Stand wird keine Kopie aufbewahrt.",
                           "These steps are not the suite's own restore: the suite cannot check this backup before "
                           "they run, and no copy of the present state is kept.");
}

}  // namespace

std::string restoreQuestion(const ProgramState& state, const std::string& folder, const BackupRecord& record,
                            const BackupPlan& plan) {
    const bool suite = plan.suiteRestore.has_value();
    const std::string shownFolder = shownChoice(folder);
    const std::string of =
        suite && record.made ? ' ' + germanOrEnglish(state, "vom ", "of ") + when(state, *record.made) : "";
    const std::string kinds = kindsHeld(state, plan.leftOut);
    std::string text =
        kinds.empty()
            // The steps restore none of the folders that the settings name: what they do is the script's own.
            ? germanOrEnglish(state, "Die Sicherung" + of + " im Ordner\n" + shownFolder + "\nwird wiederhergestellt.",
                              "The backup" + of + " in the folder\n" + shownFolder + "\nwill be restored.")
            : germanOrEnglish(state,
                              "Die " + kinds + " werden mit ihrem jetzigen Stand durch die der Sicherung" + of +
                                  " im Ordner\n" + shownFolder + "\nersetzt.\n\n" + foldersHeld(state, plan.leftOut),
                              "The " + kinds + " as they are now will be replaced by those of the backup" + of +
                                  " in the folder\n" + shownFolder + "\n\n" + foldersHeld(state, plan.leftOut));
    const std::string beyond = beyondSettingsText(state, plan, LeftOutWhen::RestoreAsked);
    addParagraph(text, beyond);
    if (!suite) {
        addParagraph(text, userStepsText(state));
    } else {
        addParagraph(text, ownStepsText(state, plan, LeftOutWhen::RestoreAsked, true));
        if (!kinds.empty() || !beyond.empty()) addParagraph(text, keptFirstText(state, plan));
        addParagraph(text, ownStepsText(state, plan, LeftOutWhen::RestoreAsked, false));
    }
    addParagraph(text, leftOutText(state, plan.leftOut, LeftOutWhen::RestoreAsked));
    if (suite) {
        addParagraph(text, originText(state, record, plan));
        if (!record.recorded) addParagraph(text, unchecked(state));
    }
    return text + "\n\n" + germanOrEnglish(state, "Die Sicherung wiederherstellen?", "Restore the backup?");
}

namespace {

/// Which copies of the state before the restore it wrote: of the state that the steps before the suite's restore
/// left, where there are any.
std::string keptText(const ProgramState& state, const BackupPlan& plan, const std::vector<std::string>& kept) {
    if (kept.empty())
        return germanOrEnglish(state, "Vom Stand vor der Wiederherstellung wurde keine Kopie aufbewahrt.",
                               "No copy of the state before the restore was kept.");
    const size_t before = ownStepsBeside(plan, BackupDirection::Restore).before;
    if (before > 0) {
        const bool one = before == 1;
        return germanOrEnglish(
                   state,
                   std::string("Der Stand, den ") +
                       (one ? "der Schritt vor der Wiederherstellung der Suite hinterlassen hat"
                            : "die Schritte vor der Wiederherstellung der Suite hinterlassen haben") +
                       ", ist aufbewahrt in:\n",
                   std::string("The state that ") +
                       (one ? "the step before the suite's restore" : "the steps before the suite's restore") +
                       " left is kept in:\n") +
               base::join(kept, "\n");
    }
    return germanOrEnglish(state, "Der Stand vor der Wiederherstellung ist aufbewahrt in:\n",
                           "The state before the restore is kept in:\n") +
           base::join(kept, "\n");
}

std::string restoreVerdict(const ProgramState& state, RestoreOutcome outcome, const BackupRecord& record,
                           const BackupPlan& plan, const std::vector<std::string>& kept) {
    const std::string nothing = germanOrEnglish(state, "Es wurde nichts ersetzt. ", "Nothing was replaced. ");
    switch (outcome) {
        case RestoreOutcome::Restored:
            return finishedText(state, plan.leftOut) + ' ' + keptText(state, plan, kept) +
                   (!plan.suiteRestore || record.recorded ? "" : "\n\n" + unchecked(state));
        case RestoreOutcome::Incomplete:
            return state.texts[LanguageText::backupFailed] + ' ' + keptText(state, plan, kept);
        case RestoreOutcome::BackupIncomplete:
            return nothing + germanOrEnglish(state,
                                             "Die Sicherung in diesem Ordner fehlt, ist unvollständig oder beschädigt: "
                                             "Ein Archiv fehlt oder ist nicht so, wie die Sicherung es schrieb.",
                                             "The backup in this folder is missing, incomplete or damaged: an archive "
                                             "is missing or not as the backup wrote it.");
        case RestoreOutcome::NotPutAside:
            return nothing + germanOrEnglish(state,
                                             "Der jetzige Stand konnte nicht im Programmordner aufbewahrt werden. Ist "
                                             "das Laufwerk voll?",
                                             "The present state could not be kept in the program folder. Is the drive "
                                             "full?");
        case RestoreOutcome::NotUnpacked:
            return nothing + germanOrEnglish(state,
                                             "Die Sicherung konnte nicht neben den jetzigen Daten entpackt und an ihre "
                                             "Stelle gesetzt werden. Ist das Laufwerk voll?",
                                             "The backup could not be unpacked beside the present data and put in "
                                             "their place. Is the drive full?");
        case RestoreOutcome::FoldersOverlap:
            return nothing + germanOrEnglish(state,
                                             "Der Ordner der Sicherung oder der Programmordner liegt in einem Ordner, "
                                             "den die Wiederherstellung ersetzen würde.",
                                             "The folder of the backup or the program folder lies inside a folder that "
                                             "the restore would replace.");
    }
    return {};
}

}  // namespace

std::string restoreOutcomeText(const ProgramState& state, const BackupResult& result, const BackupRecord& record,
                               const BackupPlan& plan, const std::vector<std::string>& kept) {
    const RestoreOutcome outcome = restoreOutcome(result, plan);
    std::string text = restoreVerdict(state, outcome, record, plan, kept);
    if (outcome == RestoreOutcome::Restored || outcome == RestoreOutcome::Incomplete) {
        for (const bool before : {true, false})
            addParagraph(text, ownStepsText(state, plan, LeftOutWhen::Restored, before));
        addParagraph(text, beyondSettingsText(state, plan, LeftOutWhen::Restored));
        addParagraph(text, leftOutText(state, plan.leftOut, LeftOutWhen::Restored));
    }
    return text + causes(state, result);
}

}  // namespace hub
