#include "main/results/kept_results.h"

#include <algorithm>
#include <array>
#include <optional>
#include <span>
#include <vector>

#include "base/file.h"
#include "base/number.h"
#include "base/path.h"
#include "base/text.h"
#include "main/state/languages.h"
#include "main/state/messages.h"
#include "main/state/tables.h"

namespace hub {

namespace {

constexpr std::array resultTables{"GW.DBF", "EW.DBF", "SW.DBF"};

struct WaitingRecord {
    base::DateTime day;
    std::string record;
};

/// A record per line, behind the day of its run as "yyyymmdd". The file is in UTF-8, since the language, and with it
/// the code page of the table, may change before the record is stored.
class WaitingFile {
public:
    WaitingFile(const ProgramState& state, const std::string& tableName)
        : path_(state.settings.file(formats::Path::Results, tableName + ".waiting")) {}

    const std::string& path() const { return path_; }

    std::vector<WaitingRecord> read() const {
        std::vector<WaitingRecord> records;
        if (!base::fileExists(path_)) return records;
        for (const std::string& line : base::splitLines(base::readFile(path_))) {
            if (line.size() <= dayWidth) continue;
            records.push_back({.day = {.year = base::leadingInt(line.substr(0, 4)),
                                       .month = base::leadingInt(line.substr(4, 2)),
                                       .day = base::leadingInt(line.substr(6, 2))},
                               .record = line.substr(dayWidth)});
        }
        return records;
    }

    /// Replaces the file with these records, or removes it when there are none.
    void write(std::span<const WaitingRecord> records) const {
        if (records.empty()) {
            base::removeFile(path_);
            return;
        }
        std::vector<std::string> lines;
        for (const WaitingRecord& waiting : records) lines.push_back(waiting.day.compactDate() + waiting.record);
        base::writeFile(path_, base::joinLines(lines));
    }

private:
    static constexpr size_t dayWidth = 8;
    std::string path_;
};

/// The empty table as it was shipped, which the installation keeps among the definitions.
std::string definitionOf(const ProgramState& state, const std::string& tableName) {
    return state.settings.file(formats::Path::Tables, base::lower(tableName.substr(0, tableName.find('.'))) + ".ler");
}

bool makeFromDefinition(ProgramState& state, const std::string& tableName, const std::string& path) {
    const std::string definition = definitionOf(state, tableName);
    if (base::fileExists(path) || !base::fileExists(definition)) return false;
    try {
        base::copyFile(definition, path);
    } catch (const base::Error& error) {
        LogError(state, formats::couldNotCreateMessage(error));
        return false;
    }
    showMessage(state,
                germanOrEnglish(state,
                                "Die Tabelle\n" + path +
                                    "\nfehlte und wurde nach ihrer Vorlage neu angelegt. Neue Ergebnisse werden "
                                    "darin gespeichert; früher gespeicherte enthält sie nicht.",
                                "The table\n" + path +
                                    "\nwas missing and has been made anew from its definition. New results are stored "
                                    "in it; results stored before are not in it."),
                productName);
    return true;
}

/// Appends what waits, then `record`, as far as the table takes them, and keeps the rest. Returns why the table
/// refused, if it did.
std::optional<formats::DbfError> store(ProgramState& state, const std::string& tableName,
                                       std::optional<WaitingRecord> record) {
    const std::string path = state.settings.file(formats::Path::Results, tableName);
    const WaitingFile file(state, tableName);
    std::vector<WaitingRecord> records = file.read();
    const size_t waitingBefore = records.size();
    if (record) records.push_back(std::move(*record));
    if (records.empty()) return std::nullopt;

    makeFromDefinition(state, tableName, path);
    std::optional<formats::DbfError> refusal;
    size_t stored = 0;
    try {
        formats::DbfTable table(path, state.codePage(), formats::DbfTable::Access::Write);
        for (; stored < records.size(); ++stored) table.append(records[stored].record, records[stored].day);
    } catch (const formats::DbfError& error) {
        refusal = error;
        LogError(state, tableErrorText(error));
    }
    if (stored > 0 || records.size() > waitingBefore) {
        try {
            file.write(std::span(records).subspan(stored));
        } catch (const base::Error& error) {
            reportError(state, formats::couldNotCreateMessage(error));
        }
    }
    return refusal;
}

}  // namespace

void storeResultRecord(ProgramState& state, const std::string& tableName, const std::string& record,
                       const base::DateTime& day) {
    const auto refusal = store(state, tableName, WaitingRecord{day, record});
    std::vector<std::string>& told = state.run.refusingTables;
    if (!refusal || std::ranges::count(told, tableName) > 0) return;
    told.push_back(tableName);
    const std::string path = state.settings.file(formats::Path::Results, tableName);
    const std::string waiting = WaitingFile(state, tableName).path();
    showMessage(state,
                germanOrEnglish(state,
                                "Das Ergebnis konnte nicht in die Tabelle\n" + path +
                                    "\ngeschrieben werden. Es geht nicht verloren: Es wartet in\n" + waiting +
                                    "\nund kommt beim nächsten Start in die Tabelle, sobald sie sich wieder "
                                    "beschreiben lässt.\n\n",
                                "The result could not be stored in the table\n" + path +
                                    "\nIt is not lost: it waits in\n" + waiting +
                                    "\nand goes into the table at the next start, once the table can be written "
                                    "again.\n\n") +
                    tableErrorText(*refusal),
                productName);
}

void storeWaitingResults(ProgramState& state) {
    for (const std::string tableName : resultTables) {
        const auto refusal = store(state, tableName, std::nullopt);
        if (!refusal) continue;
        const std::string path = state.settings.file(formats::Path::Results, tableName);
        const std::string waiting = WaitingFile(state, tableName).path();
        showMessage(state,
                    germanOrEnglish(state,
                                    "In\n" + waiting + "\nwarten noch Ergebnisse, weil sich die Tabelle\n" + path +
                                        "\nnicht beschreiben lässt.\n\n",
                                    "Results still wait in\n" + waiting + "\nbecause the table\n" + path +
                                        "\ncannot be written.\n\n") +
                        tableErrorText(*refusal),
                    productName);
    }
}

}  // namespace hub
