#include "main/results/kept_results.h"

#include <algorithm>
#include <array>
#include <map>
#include <optional>
#include <random>
#include <set>
#include <vector>

#include "base/file.h"
#include "base/number.h"
#include "base/path.h"
#include "base/text.h"
#include "formats/error_log.h"
#include "formats/result_file.h"
#include "main/results/evaluation.h"
#include "main/results/result_tables.h"
#include "main/state/languages.h"
#include "main/state/messages.h"
#include "main/state/tables.h"
#include "main/state/told_marks.h"
#include "platform/clock.h"

namespace hub {

namespace {

constexpr std::array resultTables{"GW.DBF", "EW.DBF", "SW.DBF"};
constexpr std::string_view waitingName = formats::waitingRecordsName;
/// Where a run's note can be, each with its copy beside it: the note as it stood when it could not be removed once its
/// run was done with. While the note still reads so, its run is done with, whatever result file stands beside it. A run
/// is noted in the first place that takes its note, so that a note that stays keeps no later run from being noted.
struct NotePlace {
    std::string_view note;
    std::string_view done;
};
constexpr std::array notePlaces{NotePlace{formats::runNoteName, formats::doneRunNoteName},
                                NotePlace{formats::laterRunNoteName, formats::doneLaterRunNoteName}};
constexpr int notePlaceCount = static_cast<int>(notePlaces.size());
constexpr std::string_view runMark = "run ";
constexpr std::string_view countMark = "count ";
constexpr std::string_view toldMark = "told ";
constexpr std::string_view begunMark = "begun ";
constexpr std::string_view endedMark = "ended ";
/// A line of the note of a run: the user has been told that the run waits for a later start, which then says that it
/// is stored.
constexpr std::string_view toldLine = "told";
constexpr size_t dayWidth = 8;

base::DateTime dayOf(std::string_view digits) {
    return {.year = base::leadingInt(digits.substr(0, 4)),
            .month = base::leadingInt(digits.substr(4, 2)),
            .day = base::leadingInt(digits.substr(6, 2))};
}

/// A file of records that wait for their tables, in UTF-8, since the language, and with it the code page of the
/// tables, may change before they are stored. A line is the table's name, a blank, the day of the run as "yyyymmdd"
/// and the record; a line "run " and a name says that the records of that run were kept here; a line "count ", a
/// table's name and a number says how many records that table held before the first of the file's records for it; a
/// line "told " and a table's name says that the user has been told that the file's records for that table wait.
/// A file of the kind that older versions wrote, "<table>.waiting", holds the records of its table only, without the
/// name.
struct WaitingFile {
    std::string path;
    /// The one table of an older file; empty for a file of all tables.
    std::string table;
    /// A file that exists but cannot be read is never written over.
    bool readable = true;
    std::vector<std::string> runs;
    /// By table: what follows that count in the table is from this file, in the file's order. A table without one has
    /// taken none of the file's records yet.
    std::map<std::string, int> counts;
    /// The tables whose records here the user knows to wait, and so is told of once they are stored.
    std::set<std::string> told;
    std::vector<TableRecord> records;

    static WaitingFile read(std::string path, std::string table = {}) {
        WaitingFile file{.path = std::move(path), .table = std::move(table)};
        if (!base::fileExists(file.path)) return file;
        std::string bytes;
        try {
            bytes = base::readFile(file.path);
        } catch (const base::Error&) {
            file.readable = false;
            return file;
        }
        // A record's line begins with a digit of its day or with a table's name, never with these marks.
        for (const std::string& line : base::splitLines(bytes)) {
            if (line.starts_with(runMark)) {
                file.runs.push_back(line.substr(runMark.size()));
            } else if (line.starts_with(countMark)) {
                const std::vector<std::string> words = base::split(line.substr(countMark.size()), ' ');
                if (words.size() == 2) file.counts[words[0]] = base::leadingInt(words[1]);
            } else if (line.starts_with(toldMark)) {
                file.told.insert(line.substr(toldMark.size()));
            } else if (!file.table.empty()) {
                if (line.size() > dayWidth) file.records.push_back({file.table, dayOf(line), line.substr(dayWidth)});
            } else if (const size_t blank = line.find(' '); blank != std::string::npos && line.size() > blank + 9) {
                file.records.push_back({line.substr(0, blank), dayOf(line.substr(blank + 1)), line.substr(blank + 9)});
            }
        }
        return file;
    }

    bool holds(const std::string& run) const { return std::ranges::count(runs, run) > 0; }
    bool holdsRecordsOf(const std::string& tableName) const {
        return std::ranges::count(records, tableName, &TableRecord::table) > 0;
    }

    /// Replaces the file with what it holds now, or removes it when no record is left.
    void write() const {
        if (records.empty()) {
            base::removeFile(path);
            return;
        }
        std::vector<std::string> lines;
        for (const std::string& run : runs) lines.push_back(std::string(runMark) + run);
        for (const auto& [tableName, count] : counts) {
            if (holdsRecordsOf(tableName))
                lines.push_back(std::string(countMark) + tableName + ' ' + std::to_string(count));
        }
        for (const std::string& tableName : told) {
            if (holdsRecordsOf(tableName)) lines.push_back(std::string(toldMark) + tableName);
        }
        for (const TableRecord& record : records) {
            const std::string text = record.day.compactDate() + record.text;
            lines.push_back(table.empty() ? record.table + ' ' + text : text);
        }
        base::writeFile(path, base::joinLines(lines));
    }
};

/// A path as the user's system spells it, for a message.
std::string shown(const std::string& path) {
    return base::resolvePath(path);
}

std::string waitingPath(const ProgramState& state, formats::Path folder) {
    return state.settings.file(folder, waitingName);
}

/// In the order in which they are stored: the older files first, then the one beside the tables, then the one in
/// the exchange folder. What this session has told the user waits counts as marked in its file, even where the file
/// could not take the mark.
std::vector<WaitingFile> readWaitingFiles(const ProgramState& state) {
    std::vector<WaitingFile> files;
    for (const std::string table : resultTables) {
        files.push_back(WaitingFile::read(state.settings.file(formats::Path::Results, table + ".waiting"), table));
    }
    for (const formats::Path folder : {formats::Path::Results, formats::Path::Exchange}) {
        WaitingFile file = WaitingFile::read(waitingPath(state, folder));
        for (const std::string& line : keptToldMarks(state, file.path)) {
            if (line.starts_with(toldMark)) file.told.insert(line.substr(toldMark.size()));
        }
        files.push_back(std::move(file));
    }
    return files;
}

/// The empty table as it was shipped, which the installation keeps among the definitions.
std::string definitionOf(const ProgramState& state, const std::string& tableName) {
    return state.settings.file(formats::Path::Tables, base::lower(tableName.substr(0, tableName.find('.'))) + ".ler");
}

void makeFromDefinition(ProgramState& state, const std::string& tableName, const std::string& path) {
    const std::string definition = definitionOf(state, tableName);
    if (base::fileExists(path) || !base::fileExists(definition)) return;
    try {
        base::copyFile(definition, path);
    } catch (const base::Error& error) {
        LogError(state, formats::couldNotCreateMessage(error));
        return;
    }
    showMessage(state,
                germanOrEnglish(state,
                                "Die Tabelle\n" + shown(path) +
                                    "\nfehlte und wurde nach ihrer Vorlage neu angelegt. Neue Ergebnisse werden "
                                    "darin gespeichert; früher gespeicherte enthält sie nicht.",
                                "The table\n" + shown(path) +
                                    "\nwas missing and has been made anew from its definition. New results are stored "
                                    "in it; results stored before are not in it."),
                productName);
}

/// The record as the table holds it, in the form in which it waits.
std::string storedText(const formats::DbfTable& table, int number) {
    const formats::DbfRecord record = table.record(number);
    return (record.deleted ? "*" : " ") + base::join(record.values, "");
}

/// The records' marks (recordMark()), in the table's code page.
std::vector<std::string> marksOf(const std::vector<const TableRecord*>& records, base::CodePage page) {
    std::vector<std::string> marks;
    for (const TableRecord* record : records)
        marks.push_back(recordMark(record->table, base::encode(record->text, page)));
    return marks;
}

/// How many of the records, from the first on, the table already holds behind its record `count`, in their order: the
/// program may have ended after it had appended them and before it could say so in the waiting file, or the file could
/// not be written again since. Records of other runs may stand between them, appended while such a file stayed. A
/// record is known by its mark, which no other run's record has.
size_t heldBehind(const formats::DbfTable& table, int count, const std::string& tableName,
                  const std::vector<std::string>& marks, base::CodePage page) {
    size_t held = 0;
    for (int number = std::max(count, 0) + 1; number <= table.recordCount() && held < marks.size(); ++number) {
        if (recordMark(tableName, base::encode(storedText(table, number), page)) == marks[held]) ++held;
    }
    return held;
}

struct Refusal {
    std::string table;
    formats::DbfError error;
};

/// What appending the waiting records did.
struct Drained {
    std::vector<Refusal> refusals;
    /// The tables that took, at this start, records which the user was told wait. Those that a table took before,
    /// as where a start ended before it could say so or its file could not be written again, are not said to be
    /// stored now.
    std::set<std::string> toldStored;
    /// Files of what waits that could not be removed once all that waited in them had been stored by this start.
    std::vector<base::Error> leftOver;
};

/// Appends the waiting records to their tables, file by file, and takes from each file what its tables took. A table
/// that refuses a record keeps that record and all later ones of it waiting, so that their order stays. A file that
/// cannot be written again still lists what its tables took; the next attempt finds those records in the tables, by
/// their marks behind the file's count, and does not append them again.
Drained drain(ProgramState& state, std::vector<WaitingFile>& files) {
    Drained drained;
    std::vector<Refusal>& refusals = drained.refusals;
    const auto refused = [&](const std::string& table) {
        return std::ranges::count(refusals, table, &Refusal::table) > 0;
    };
    for (WaitingFile& file : files) {
        if (!file.readable || file.records.empty()) continue;
        bool changed = false;
        bool appended = false;
        for (const std::string tableName : resultTables) {
            std::vector<const TableRecord*> records;
            std::vector<size_t> places;
            for (size_t i = 0; i < file.records.size(); ++i) {
                if (file.records[i].table == tableName) records.push_back(&file.records[i]), places.push_back(i);
            }
            if (records.empty() || refused(tableName)) continue;
            const std::string path = state.settings.file(formats::Path::Results, tableName);
            makeFromDefinition(state, tableName, path);
            size_t held = 0;
            size_t done = 0;
            try {
                formats::DbfTable table(path, state.codePage(), formats::DbfTable::Access::Write);
                const auto count = file.counts.find(tableName);
                if (count == file.counts.end()) {
                    // The count goes into the file first: after a sudden end, it tells what the table took.
                    file.counts[tableName] = table.recordCount();
                    try {
                        file.write();
                    } catch (const base::Error& error) {
                        LogError(state, couldNotWrite(error));
                        return drained;
                    }
                } else {
                    held = heldBehind(table, count->second, tableName, marksOf(records, state.codePage()),
                                      state.codePage());
                    if (held == 0) count->second = table.recordCount();
                }
                for (done = held; done < records.size(); ++done) {
                    table.append(records[done]->text, records[done]->day);
                }
            } catch (const formats::DbfError& error) {
                refusals.push_back({tableName, error});
                LogError(state, tableErrorText(error));
            }
            if (done == 0) continue;
            if (done > held && file.told.contains(tableName)) drained.toldStored.insert(tableName);
            appended = appended || done > held;
            // What the file says must always match what the tables hold, before its next writing.
            file.counts[tableName] += static_cast<int>(done);
            std::vector<TableRecord> left;
            for (size_t i = 0; i < file.records.size(); ++i) {
                if (std::ranges::find(places.begin(), places.begin() + done, i) == places.begin() + done) {
                    left.push_back(std::move(file.records[i]));
                }
            }
            file.records = std::move(left);
            changed = true;
        }
        if (!changed) continue;
        if (file.records.empty()) file.runs.clear();
        try {
            file.write();
        } catch (const base::Error& error) {
            // Also where an earlier start or run put all of it into the tables and ended before removing it.
            if (const auto stays = stayingFile(state, file.path, error, file.records.empty(), appended)) {
                drained.leftOver.push_back(*stays);
            } else if (!file.records.empty() && appended) {
                LogError(state, couldNotWrite(error));
            }
        }
    }
    return drained;
}

/// The start of the sentence that tells what had to wait, up to the table or tables that now hold it.
struct StoredNowText {
    const char* german;
    const char* english;
};

/// Tells the user that what they were told waits is now in the tables `paths`.
void tellStoredIn(ProgramState& state, const std::vector<std::string>& paths, const StoredNowText& text) {
    const bool one = paths.size() == 1;
    showMessage(state,
                germanOrEnglish(state, text.german + std::string(one ? "der Tabelle\n" : "den Tabellen\n"),
                                text.english + std::string(one ? "table\n" : "tables\n")) +
                    base::join(paths, "\n"),
                productName);
}

/// Notes in each file that holds records of the tables that the user is now told that they wait: before the message,
/// which the program may not outlive.
void noteTold(ProgramState& state, std::vector<WaitingFile>& files, const std::vector<Refusal>& refusals) {
    for (WaitingFile& file : files) {
        if (!file.table.empty() || !file.readable) continue;
        std::vector<std::string> added;
        for (const Refusal& refusal : refusals) {
            if (file.holdsRecordsOf(refusal.table) && file.told.insert(refusal.table).second)
                added.push_back(refusal.table);
        }
        if (added.empty()) continue;
        try {
            file.write();
        } catch (const base::Error& error) {
            LogError(state, couldNotWrite(error));
            for (const std::string& tableName : added) addToldMark(state, file.path, std::string(toldMark) + tableName);
        }
    }
}

/// Appends what waits, as drain() does, and tells the user which tables now hold records that had been said to wait,
/// and which files of what waits stay.
std::vector<Refusal> drainAndTell(ProgramState& state, std::vector<WaitingFile>& files) {
    const Drained drained = drain(state, files);
    // A mark that a file could not take is forgotten once its records are stored.
    for (const WaitingFile& file : files) {
        for (const std::string& line : keptToldMarks(state, file.path)) {
            if (line.starts_with(toldMark) && !file.holdsRecordsOf(line.substr(toldMark.size())))
                forgetToldMark(state, file.path, line);
        }
    }
    std::vector<std::string> stored;
    for (const std::string tableName : resultTables) {
        if (drained.toldStored.contains(tableName))
            stored.push_back(shown(state.settings.file(formats::Path::Results, tableName)));
    }
    if (!stored.empty()) {
        tellStoredIn(state, stored,
                     {.german = "Ergebnisse früherer Durchgänge, die warten mussten, stehen jetzt in ",
                      .english = "Results of earlier runs that had to wait are now stored in the "});
    }
    for (const base::Error& error : drained.leftOver) reportLeftOver(state, error, LeftOver::WaitingFile);
    return drained.refusals;
}

/// Nothing when the table cannot be read.
std::optional<int> recordCountOf(const ProgramState& state, const std::string& tableName) {
    try {
        return formats::DbfTable(state.settings.file(formats::Path::Results, tableName), state.codePage())
            .recordCount();
    } catch (const formats::DbfError&) {
        return std::nullopt;
    }
}

/// Where the records now wait: beside the tables, or else in the exchange folder. The causes of what failed are added
/// to `failures`.
std::optional<std::string> keep(const ProgramState& state, std::vector<WaitingFile>& files,
                                const std::vector<TableRecord>& records, const std::string& run,
                                std::vector<std::string>& failures) {
    for (WaitingFile& file : files) {
        if (!file.table.empty()) continue;
        if (!file.readable) {
            failures.push_back(formats::couldNotOpenMessage(base::Error(base::ErrorCode::PathAccess, file.path)));
            continue;
        }
        WaitingFile grown = file;
        if (!run.empty()) grown.runs.push_back(run);
        // A table that no file has records for yet takes these next: its count now says where they begin.
        for (const std::string tableName : resultTables) {
            if (std::ranges::count(records, tableName, &TableRecord::table) == 0) continue;
            const bool waiting = std::any_of(files.data(), &file + 1,
                                             [&](const WaitingFile& other) { return other.holdsRecordsOf(tableName); });
            if (waiting) continue;
            if (const auto count = recordCountOf(state, tableName)) grown.counts[tableName] = *count;
        }
        grown.records.insert(grown.records.end(), records.begin(), records.end());
        try {
            grown.write();
            file = std::move(grown);
            return file.path;
        } catch (const base::Error& error) {
            failures.push_back(couldNotWrite(error));
        }
    }
    return std::nullopt;
}

std::string notePath(const ProgramState& state, int place) {
    return state.settings.exchangeFile(notePlaces[static_cast<size_t>(place)].note);
}

std::string notePath(const ProgramState& state) {
    return notePath(state, state.run.notePlace);
}

std::string resultFilePath(const ProgramState& state) {
    return state.settings.exchangeFile(formats::resultFileName);
}

std::string noteTime(std::string_view mark, const base::DateTime& time) {
    return std::string(mark) + time.compactDate() + ' ' + time.timeText();
}

/// What the records of a run need besides its result file, one value a line behind its name. Once the run has
/// `ended`, the note also says when, so that a run stored later bears the time at which it would have been stored at
/// once.
std::string noteText(const ProgramState& state, bool ended = false) {
    const Alternative& alternative = state.alternative;
    const formats::PersonData& person = state.person;
    std::vector<std::string> values;
    for (int value : person.values) values.push_back(std::to_string(value));
    std::vector<std::string> lines{
        "run " + state.run.id,
        noteTime(begunMark, state.run.startedAt),
        base::format("alternative %d %d %d %d %d %d", alternative.exerciseNumber, alternative.alternativeNumber,
                     alternative.code, alternative.taskCount, alternative.definitionRecord,
                     alternative.programIsWindows ? 1 : 0),
        "alternative name " + alternative.name,
        base::format("series %d %d %d", state.series.active ? 1 : 0, static_cast<int>(state.series.origin),
                     state.series.fixedParameters() ? 1 : 0),
        "person " + base::join(values, " "),
        "person name " + person.name,
        "person text " + person.text,
        "person code " + person.code};
    if (ended) lines.insert(lines.begin() + 2, noteTime(endedMark, state.run.evaluatedAt));
    return base::joinLines(lines);
}

bool saysTold(const std::string& note) {
    return std::ranges::count(base::splitLines(note), toldLine) > 0;
}

std::string withToldMark(const std::string& note) {
    std::vector<std::string> lines = base::splitLines(note);
    if (std::ranges::count(lines, toldLine) == 0) lines.emplace_back(toldLine);
    return base::joinLines(lines);
}

/// Marks the run's note as told, before the message that tells the user, which the program may not outlive. Where the
/// note beside the result file cannot be replaced, the mark goes at its end, or waits for the end of the session; the
/// note in memory keeps it for this session.
void markNoteTold(ProgramState& state) {
    const std::string path = notePath(state);
    if (base::fileExists(path)) {
        try {
            base::writeFile(path, withToldMark(base::readFile(path)));
            return;
        } catch (const base::Error&) {
            addToldMark(state, path, std::string(toldLine));
            if (state.unkeptRun.empty()) state.unkeptRun = noteText(state, true);
        }
    }
    if (!state.unkeptRun.empty()) state.unkeptRun = withToldMark(state.unkeptRun);
}

void tellStoredNow(ProgramState& state, const std::vector<std::string>& tableNames) {
    std::vector<std::string> paths;
    for (const std::string& tableName : tableNames)
        paths.push_back(shown(state.settings.file(formats::Path::Results, tableName)));
    tellStoredIn(state, paths,
                 {.german = "Das Ergebnis eines früheren Durchgangs, das warten musste, steht jetzt in ",
                  .english = "The result of an earlier run that had to wait is now stored in the "});
}

void tellNotKept(ProgramState& state, const std::vector<std::string>& failures, bool noted) {
    markNoteTold(state);
    const std::string causes = base::join(failures, "");
    const std::string result = shown(resultFilePath(state));
    const std::string still =
        noted
            ? germanOrEnglish(state,
                              "Es steht nur noch in\n" + result +
                                  "\nDiese Datei wird beim Start der nächsten Übung nicht gelöscht. trainhub "
                                  "speichert das Ergebnis, sobald sich einer der Ordner wieder beschreiben lässt: "
                                  "vor der nächsten Übung oder beim nächsten Start von trainhub. Bis dahin beginnt "
                                  "keine Übung.",
                              "It is now only in\n" + result +
                                  "\nwhich the start of the next exercise does not remove. trainhub stores the result "
                                  "once one of these folders can be written again: before the next exercise, or at "
                                  "the next start of trainhub. Until then no exercise starts.")
            : germanOrEnglish(state,
                              "Es steht nur noch in\n" + result +
                                  "\nBis trainhub es speichern kann, beginnt keine Übung. Wird trainhub vorher "
                                  "beendet, ist das Ergebnis verloren.",
                              "It is now only in\n" + result +
                                  "\nNo exercise starts until trainhub can store it. If trainhub is ended before "
                                  "then, the result is lost.");
    showMessage(state,
                germanOrEnglish(
                    state,
                    "Das Ergebnis der Übung konnte weder in die Ergebnistabellen geschrieben noch in\n" +
                        shown(waitingPath(state, formats::Path::Results)) + "\noder\n" +
                        shown(waitingPath(state, formats::Path::Exchange)) + "\naufbewahrt werden:\n\n" + causes + "\n",
                    "The result of the exercise could neither be stored in the result tables nor kept in\n" +
                        shown(waitingPath(state, formats::Path::Results)) + "\nor\n" +
                        shown(waitingPath(state, formats::Path::Exchange)) + "\n\n" + causes + "\n") +
                    still,
                productName);
}

void tellLost(ProgramState& state, const std::vector<std::string>& failures) {
    showMessage(state,
                germanOrEnglish(state,
                                "Ein Eintrag konnte weder in die Ergebnistabellen geschrieben noch aufbewahrt werden. "
                                "Er ist verloren.\n\n",
                                "A record could neither be stored in the result tables nor kept. It is lost.\n\n") +
                    base::join(failures, ""),
                productName);
}

void tellWaiting(ProgramState& state, const std::vector<Refusal>& refusals, const std::string& keptIn,
                 const std::vector<std::string>& failures) {
    const std::string kept = shown(keptIn);
    std::vector<std::string> paths;
    std::string causes;
    for (const Refusal& refusal : refusals) {
        paths.push_back(shown(state.settings.file(formats::Path::Results, refusal.table)));
        causes += '\n' + tableErrorText(refusal.error);
    }
    const std::string tables = base::join(paths, "\n");
    const bool one = paths.size() == 1;
    const std::string elsewhere = failures.empty()
                                      ? std::string()
                                      : germanOrEnglish(state, "Neben den Tabellen ließ es sich nicht aufbewahren:\n",
                                                        "It could not be kept beside the tables:\n") +
                                            base::join(failures, "") + "\n";
    showMessage(state,
                germanOrEnglish(state,
                                std::string(one ? "Das Ergebnis konnte nicht in die Tabelle\n"
                                                : "Das Ergebnis konnte nicht in die Tabellen\n") +
                                    tables + "\ngeschrieben werden. Es geht nicht verloren: Es wartet in\n" + kept +
                                    (one ? "\nund kommt beim nächsten Start in die Tabelle, sobald sie sich wieder "
                                           "beschreiben lässt.\n\n"
                                         : "\nund kommt beim nächsten Start in die Tabellen, sobald sie sich wieder "
                                           "beschreiben lassen.\n\n"),
                                std::string(one ? "The result could not be stored in the table\n"
                                                : "The result could not be stored in the tables\n") +
                                    tables + "\nIt is not lost: it waits in\n" + kept +
                                    (one ? "\nand goes into the table at the next start, once the table can be "
                                           "written again.\n\n"
                                         : "\nand goes into the tables at the next start, once they can be written "
                                           "again.\n\n")) +
                    elsewhere + causes.substr(1),
                productName);
}

std::string doneNotePath(const ProgramState& state, int place) {
    return state.settings.exchangeFile(notePlaces[static_cast<size_t>(place)].done);
}

/// Whether the note in the place reads as it did when a start was done with its run and could not remove it.
bool noteIsDone(const ProgramState& state, int place, const std::string& note) {
    const std::string done = doneNotePath(state, place);
    try {
        return base::fileExists(done) && base::readFile(done) == note;
    } catch (const base::Error&) {
        return false;
    }
}

/// Removes the note in the place; the error where it stays, which is then marked done with so that no later start
/// takes a result beside it for its run.
std::optional<base::Error> removeNoteAt(ProgramState& state, int place) {
    const std::string path = notePath(state, place);
    const std::string done = doneNotePath(state, place);
    forgetToldMark(state, path);
    std::optional<std::string> note;
    try {
        if (base::fileExists(path)) note = base::readFile(path);
        base::removeFile(path);
    } catch (const base::Error& error) {
        if (note && !noteIsDone(state, place, *note)) {
            try {
                base::writeFile(done, *note);
            } catch (const base::Error& failure) {
                // Then the tables' marks alone keep its run from being stored again.
                LogError(state, couldNotWrite(failure));
            }
        }
        return error;
    }
    try {
        if (base::fileExists(done)) base::removeFile(done);
    } catch (const base::Error&) {
        // A mark of a note that is gone marks nothing.
    }
    return std::nullopt;
}

/// Forgets the note of the state's run and removes it, as removeNoteAt() does.
std::optional<base::Error> removeNote(ProgramState& state) {
    state.unkeptRun.clear();
    state.run.id.clear();
    return removeNoteAt(state, state.run.notePlace);
}

enum class Kept { Stored, Waiting, Nowhere };

/// Keeps the records, forgets the run's note once they are kept, then stores what waits. `run` names the run whose
/// records these are; empty for a record of its own.
Kept keepAndStore(ProgramState& state, const std::vector<TableRecord>& records, const std::string& run,
                  std::vector<std::string>& failures) {
    std::vector<WaitingFile> files = readWaitingFiles(state);
    std::optional<std::string> kept;
    if (!records.empty()) {
        kept = keep(state, files, records, run, failures);
        // One line for all, since the log may be just as unwritable.
        if (!failures.empty()) LogError(state, base::join(failures, ""));
        if (!kept) return Kept::Nowhere;
    }
    const std::optional<base::Error> noteStays = run.empty() ? std::nullopt : removeNote(state);
    const std::vector<Refusal> refusals = drainAndTell(state, files);
    // Its run's records are kept: a later start finds them so, and stores none of them again.
    if (noteStays) reportLeftOver(state, *noteStays, LeftOver::RunNote);
    if (refusals.empty()) return Kept::Stored;
    std::vector<std::string>& told = state.run.refusingTables;
    std::vector<Refusal> untold;
    for (const Refusal& refusal : refusals) {
        const bool ofTheseRecords = std::ranges::count(records, refusal.table, &TableRecord::table) > 0;
        if (!ofTheseRecords || std::ranges::count(told, refusal.table) > 0) continue;
        told.push_back(refusal.table);
        untold.push_back(refusal);
    }
    if (kept && !untold.empty()) {
        noteTold(state, files, untold);
        tellWaiting(state, untold, *kept, failures);
    }
    return Kept::Waiting;
}

/// The time behind the mark in the note, "yyyymmdd hh:mm:ss"; nothing when no line of the note has it.
std::optional<base::DateTime> timeInNote(const std::string& note, std::string_view mark) {
    for (const std::string& line : base::splitLines(note)) {
        if (!line.starts_with(mark) || line.size() < mark.size() + 17) continue;
        const std::string_view text = std::string_view(line).substr(mark.size());
        base::DateTime time = dayOf(text);
        time.hour = base::leadingInt(text.substr(9, 2));
        time.minute = base::leadingInt(text.substr(12, 2));
        time.second = base::leadingInt(text.substr(15, 2));
        return time;
    }
    return std::nullopt;
}

/// The state in which the noted run was evaluated; nothing when the note is damaged.
std::optional<ProgramState> stateOfNote(const ProgramState& state, const std::string& note) {
    ProgramState noted = state;
    noted.run = {};
    noted.series = {};
    Alternative& alternative = noted.alternative;
    alternative = {};
    int found = 0;
    for (const std::string& line : base::splitLines(note)) {
        const auto numbers = [&](size_t from) {
            std::vector<int> read;
            for (const std::string& word : base::split(line.substr(from), ' ')) read.push_back(base::leadingInt(word));
            return read;
        };
        const auto rest = [&](std::string_view mark) { return line.substr(mark.size()); };
        if (line.starts_with("run ")) {
            noted.run.id = rest("run ");
            ++found;
        } else if (line.starts_with(begunMark)) {
            const std::optional<base::DateTime> begun = timeInNote(line, begunMark);
            if (!begun) continue;
            noted.run.startedAt = *begun;
            ++found;
        } else if (line.starts_with("alternative name ")) {
            alternative.name = rest("alternative name ");
        } else if (line.starts_with("alternative ")) {
            const std::vector<int> values = numbers(12);
            if (values.size() < 6) return std::nullopt;
            alternative.exerciseNumber = values[0];
            alternative.alternativeNumber = values[1];
            alternative.code = values[2];
            alternative.taskCount = values[3];
            alternative.definitionRecord = values[4];
            alternative.programIsWindows = values[5] != 0;
            ++found;
        } else if (line.starts_with("series ")) {
            const std::vector<int> values = numbers(7);
            if (values.size() < 3) return std::nullopt;
            noted.series.active = values[0] != 0;
            noted.series.origin = static_cast<SeriesOrigin>(values[1]);
            if (values[2] != 0) noted.series.savedSettings = RunSettings::of(state.settings);
        } else if (line.starts_with("person name ")) {
            noted.person.name = rest("person name ");
        } else if (line.starts_with("person text ")) {
            noted.person.text = rest("person text ");
        } else if (line.starts_with("person code ")) {
            noted.person.code = rest("person code ");
        } else if (line.starts_with("person ")) {
            const std::vector<int> values = numbers(7);
            if (values.size() < noted.person.values.size()) return std::nullopt;
            std::ranges::copy_n(values.begin(), noted.person.values.size(), noted.person.values.begin());
            ++found;
        }
    }
    if (found < 4 || noted.run.id.empty()) return std::nullopt;
    return noted;
}

/// When the exercise left its result, for a run that ended before the program could note the time.
base::DateTime timeOfResultFile(const ProgramState& state) {
    try {
        return base::DateTime::from(platform::localTime(base::modificationTime(resultFilePath(state))));
    } catch (const base::Error&) {
        return currentTime();
    }
}

std::string newRunName(const base::DateTime& begun) {
    std::random_device device;
    return begun.compactDate() + '-' + base::replace(begun.timeText(), ":", "") + '-' +
           base::format("%08x", static_cast<unsigned>(device()));
}

}  // namespace

void storeResultRecord(ProgramState& state, const std::string& tableName, const std::string& record,
                       const base::DateTime& day) {
    if (state.collectedRecords) {
        state.collectedRecords->push_back({tableName, day, record});
        return;
    }
    std::vector<std::string> failures;
    if (keepAndStore(state, {{tableName, day, record}}, {}, failures) == Kept::Nowhere) tellLost(state, failures);
}

void collectRunRecords(ProgramState& state) {
    state.collectedRecords.emplace();
}

bool storeRunRecords(ProgramState& state) {
    const std::vector<TableRecord> records = state.collectedRecords.value_or(std::vector<TableRecord>{});
    state.collectedRecords.reset();
    if (records.empty()) {
        // Its outputs are kept aside, and a note that stays is done with: a later start writes none of them again.
        if (const std::optional<base::Error> stays = removeNote(state))
            reportLeftOver(state, *stays, LeftOver::RunNote);
        return true;
    }
    nameOfRun(state);
    std::vector<std::string> failures;
    const Kept kept = keepAndStore(state, records, state.run.id, failures);
    if (kept == Kept::Stored) {
        for (const std::string tableName : resultTables) {
            if (std::ranges::count(records, tableName, &TableRecord::table) > 0)
                state.run.storedTables.push_back(tableName);
        }
    }
    if (kept != Kept::Nowhere) return true;
    // The result file still holds the records, and the note says what else they need.
    const bool noted = base::fileExists(notePath(state));
    if (!noted) state.unkeptRun = noteText(state, true);
    tellNotKept(state, failures, noted);
    return false;
}

const std::string& nameOfRun(ProgramState& state) {
    if (state.run.id.empty()) state.run.id = newRunName(state.run.startedAt);
    return state.run.id;
}

std::vector<base::Error> noteRunBegun(ProgramState& state) {
    state.run.id = newRunName(state.run.startedAt);
    std::vector<base::Error> failures;
    for (int place = 0; place < notePlaceCount; ++place) {
        state.run.notePlace = place;
        // The note of a new run: the user has been told nothing of it.
        forgetToldMark(state, notePath(state));
        try {
            base::writeFile(notePath(state), noteText(state));
            return {};
        } catch (const base::Error& error) {
            failures.push_back(error);
        }
    }
    state.run.id.clear();
    state.run.notePlace = 0;
    return failures;
}

std::string notNotedText(const std::vector<base::Error>& errors) {
    std::string causes;
    for (const base::Error& error : errors) causes += couldNotWrite(error);
    return causes;
}

void tellNotNoted(ProgramState& state, const std::vector<base::Error>& errors) {
    const std::string first = shown(notePath(state, 0));
    const std::string second = shown(notePath(state, 1));
    // Each cause in the user's language, after the file that it kept from being written.
    std::string causes;
    for (size_t place = 0; place < errors.size(); ++place) {
        causes += shown(notePath(state, static_cast<int>(place))) + ": " +
                  formats::fileFailureCause(errors[place], state.settings.languageCode == "D") + "\n";
    }
    showMessage(state,
                germanOrEnglish(state,
                                "Die Übung kann nicht beginnen: trainhub kann weder in\n" + first + "\nnoch in\n" +
                                    second + "\nvermerken, dass sie beginnt.\n\n" + causes +
                                    "\nOhne diesen Vermerk ginge ihr Ergebnis verloren, wenn trainhub vor dem "
                                    "Speichern beendet würde. Bitte sorgen Sie dafür, dass sich eine dieser Dateien "
                                    "beschreiben lässt, und starten Sie die Übung dann noch einmal.",
                                "The exercise cannot start: trainhub can note neither in\n" + first + "\nnor in\n" +
                                    second + "\nthat it begins.\n\n" + causes +
                                    "\nWithout that note, its result would be lost if trainhub were ended before "
                                    "storing it. Please make sure that one of these files can be written, then start "
                                    "the exercise again."),
                productName);
}

void noteRunEnded(ProgramState& state) {
    if (!base::fileExists(notePath(state))) return;
    try {
        base::writeFile(notePath(state), noteText(state, true));
    } catch (const base::Error&) {
        // The note stays as it was, and the time of the result file stands in for the time noted here.
    }
}

void forgetRunBegun(ProgramState& state) {
    if (const std::optional<base::Error> error = removeNote(state)) LogError(state, fileOpenError(*error));
}

bool forgetStoredRun(ProgramState& state) {
    if (!state.collectedRecords || state.collectedRecords->empty()) return false;
    const base::CodePage page = state.codePage();
    for (const std::string tableName : resultTables) {
        std::vector<const TableRecord*> records;
        for (const TableRecord& record : *state.collectedRecords) {
            if (record.table == tableName) records.push_back(&record);
        }
        if (records.empty()) continue;
        try {
            const formats::DbfTable table(state.settings.file(formats::Path::Results, tableName), page);
            if (heldBehind(table, 0, tableName, marksOf(records, page), page) < records.size()) return false;
        } catch (const formats::DbfError&) {
            return false;
        }
    }
    state.collectedRecords.reset();
    // The start that stored it has said that the note stays.
    removeNote(state);
    return true;
}

bool storeUnstoredRun(ProgramState& state) {
    // The note of the run whose result stands beside it: of the notes that are not done with, the one begun last. An
    // earlier one is of a run that a start was done with before that run began, and that could not be marked so.
    std::optional<std::pair<int, std::string>> left;
    for (int place = 0; place < notePlaceCount; ++place) {
        const std::string path = notePath(state, place);
        if (!base::fileExists(path)) continue;
        std::string note;
        try {
            note = base::readFile(path);
        } catch (const base::Error& error) {
            LogError(state, couldNotOpen(error));
            continue;
        }
        // The start that was done with such a note has said that it stays.
        if (noteIsDone(state, place, note)) {
            removeNoteAt(state, place);
        } else if (!left || timeInNote(left->second, begunMark) < timeInNote(note, begunMark)) {
            if (left) removeNoteAt(state, left->first);
            left.emplace(place, std::move(note));
        } else {
            removeNoteAt(state, place);
        }
    }
    const std::string note = left ? left->second : state.unkeptRun;
    if (note.empty()) return true;
    if (left) state.run.notePlace = left->first;
    std::optional<ProgramState> noted = stateOfNote(state, note);
    if (noted) noted->run.notePlace = state.run.notePlace;
    const bool kept = noted && std::ranges::any_of(readWaitingFiles(state),
                                                   [&](const WaitingFile& file) { return file.holds(noted->run.id); });
    if (kept) {
        // The run's records wait, and the start that kept them has said so of a note that stays.
        removeNote(state);
        return true;
    }
    if (!noted || !base::fileExists(resultFilePath(state))) {
        forgetRunBegun(state);
        return true;
    }
    const bool told = saysTold(note) || saysTold(state.unkeptRun);
    const std::optional<base::DateTime> ended = timeInNote(note, endedMark);
    noted->run.evaluatedAt = ended ? *ended : timeOfResultFile(state);
    EvaluateResults(*noted, Evaluating::Unstored);
    state.unkeptRun = noted->unkeptRun;
    // After its outputs, which the program must not end before: what the user was told waits is said to be stored.
    if (told && !noted->run.storedTables.empty()) tellStoredNow(state, noted->run.storedTables);
    return noted->run.id.empty();
}

void tellKeptForNextStart(ProgramState& state) {
    const std::string path = notePath(state);
    bool noted = base::fileExists(path);
    if (noted) {
        markNoteTold(state);
    } else {
        try {
            base::writeFile(path, withToldMark(state.unkeptRun.empty() ? noteText(state, true) : state.unkeptRun));
            noted = true;
        } catch (const base::Error& error) {
            LogError(state, couldNotWrite(error));
        }
    }
    const std::string ending =
        germanOrEnglish(state, "trainhub muss enden, weil es ohne diese Tabelle nicht weiterarbeiten kann. ",
                        "trainhub has to end, since it cannot work without this table. ");
    const std::string result = shown(resultFilePath(state));
    showMessage(state,
                ending + (noted ? germanOrEnglish(state,
                                                  "Das Ergebnis der Übung geht nicht verloren: Es ist in\n" + result +
                                                      "\naufbewahrt und wird beim nächsten Start von trainhub "
                                                      "gespeichert, sobald sich die Tabelle wieder lesen lässt.",
                                                  "The result of the exercise is not lost: it is kept in\n" + result +
                                                      "\nand is stored at the next start of trainhub, once the table "
                                                      "can be read again.")
                                : germanOrEnglish(state,
                                                  "Das Ergebnis der Übung ließ sich für den nächsten Start nicht "
                                                  "aufbewahren: Es ist verloren.",
                                                  "The result of the exercise could not be kept for the next start: "
                                                  "it is lost.")),
                productName);
}

void storeWaitingResults(ProgramState& state) {
    storeUnstoredRun(state);
    std::vector<WaitingFile> files = readWaitingFiles(state);
    const std::vector<Refusal> refusals = drainAndTell(state, files);
    noteTold(state, files, refusals);
    for (const Refusal& refusal : refusals) {
        std::vector<std::string> holding;
        for (const WaitingFile& file : files) {
            if (file.holdsRecordsOf(refusal.table)) holding.push_back(shown(file.path));
        }
        const std::string path = shown(state.settings.file(formats::Path::Results, refusal.table));
        const std::string waiting = base::join(holding, "\n");
        showMessage(state,
                    germanOrEnglish(state,
                                    "In\n" + waiting + "\nwarten noch Ergebnisse, weil sich die Tabelle\n" + path +
                                        "\nnicht beschreiben lässt.\n\n",
                                    "Results still wait in\n" + waiting + "\nbecause the table\n" + path +
                                        "\ncannot be written.\n\n") +
                        tableErrorText(refusal.error),
                    productName);
    }
}

}  // namespace hub
