// A full disk, a folder that cannot be written and a program that ends at the worst moment: every run that left its
// result is stored once, at once or at the next start, or the therapist is told the truth about where it is.

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <map>
#include <regex>
#include <set>
#include <tuple>

#include "base/file.h"
#include "base/path.h"
#include "formats/error_log.h"
#include "formats/result_file.h"
#include "main/reports/kept_report.h"
#include "main/results/kept_results.h"
#include "main/state/settings.h"
#include "main/tests/training.h"
#include "main/tools/table_tools.h"
#include "platform/printer.h"
#include "platform/qt/application.h"
#include "testing/damage.h"
#include "testing/held_file.h"
#include "testing/processes.h"
#include "testing/small_drive.h"

namespace hub {
namespace {

using testing::AllOf;
using testing::AnyOf;
using testing::Contains;
using testing::Each;
using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::EndsWith;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Matches;
using testing::Not;
using testing::SizeIs;
using testing::StartsWith;
using testing::UnorderedElementsAre;

/// Thrown where the program is killed.
struct Killed {};

/// Makes the file changes of this process fail as the test says, while it lives.
class Fault {
public:
    explicit Fault(base::FileFault fault) { base::setFileFault(std::move(fault)); }
    ~Fault() { base::setFileFault({}); }
    Fault(const Fault&) = delete;
    Fault& operator=(const Fault&) = delete;
};

/// Stands in for the printer of reports while it lives: `print` gets the lines of each report.
class Printer {
public:
    explicit Printer(const std::function<bool(const std::vector<std::string>& lines)>& print) : real_(reportPrinter()) {
        reportPrinter() = [print](ProgramState&, const std::vector<std::string>& lines, const std::string&) {
            return Printout{.printed = print(lines)};
        };
    }
    ~Printer() { reportPrinter() = real_; }
    Printer(const Printer&) = delete;
    Printer& operator=(const Printer&) = delete;

private:
    ReportPrinter real_;
};

/// Whether the path, in either notation, holds the part.
bool holds(std::string path, std::string_view part) {
    std::ranges::replace(path, '\\', '/');
    return path.find(part) != std::string::npos;
}

bool inFolder(const std::string& path, const std::string& folder) {
    return holds(path, '/' + folder + '/');
}

class StorageFaults : public Training {
protected:
    StorageFaults() {
        // Every table, as the tables of the training session are set up.
        settings.outputFlags.set(formats::Output::SwRecords);
        installation.saveSettings();
    }

    /// A result with a record for each table.
    Play result(double score) const {
        const formats::TaskCountRecord tasks{.tasksDone = 3, .lists = {.values = {1, 0, 1}}};
        const std::array events{formats::SwEntry::make("2", "Y", 12, {2025, 2, 3, 14, 5, 9})};
        return leaves(formats::ResultWriter().add(generalRecord(score)).add(tasks).add(events).text());
    }
    void runOnce(double score) { runExercise(1, 1, result(score)); }

    /// The scores of the general records, in their order.
    std::vector<double> storedScores() const {
        const formats::DbfTable table(installation.path("results/GW.DBF"), state.codePage());
        std::vector<double> scores;
        int field = 0;
        for (int i = 0; i < std::ssize(table.fields()); ++i) {
            if (table.fields()[i].name == "GW") field = i + 1;
        }
        for (int number = 1; number <= table.recordCount(); ++number) {
            scores.push_back(table.record(number).real(field));
        }
        return scores;
    }

    /// The different records of a table, with the score left out: a run stored at the next start must look like one
    /// stored at once.
    std::set<std::string> kindsOfRecord(const std::string& name) const {
        const formats::DbfTable table(installation.path("results/" + name + ".DBF"), state.codePage());
        std::set<std::string> kinds;
        for (int number = 1; number <= table.recordCount(); ++number) {
            std::vector<std::string> values = table.record(number).values;
            for (size_t i = 0; i < values.size(); ++i) {
                if (table.fields()[i].name == "GW") values[i].clear();
            }
            kinds.insert(base::join(values, "|"));
        }
        return kinds;
    }

    /// The values of a value history's lines, in their order.
    std::vector<double> historyScores(const std::string& name) const {
        std::vector<double> scores;
        for (const std::string& line : installation.readLines(name)) scores.push_back(std::stod(line));
        return scores;
    }

    /// The main value of each report in these lines, in their order.
    std::vector<double> scoresOf(const std::vector<std::string>& lines) const {
        const std::string label = state.texts[MenuText::mainValue] + ' ';
        std::vector<double> scores;
        int reports = 0;
        for (const std::string& line : lines) {
            if (line.starts_with("VELMORA ")) ++reports;
            if (line.starts_with(label)) scores.push_back(std::stod(line.substr(label.size())));
        }
        EXPECT_EQ(reports, std::ssize(scores));
        return scores;
    }
    /// The main value of each report in the person's report file, in their order.
    std::vector<double> reportedScores() const {
        return installation.has("results/R/xy.REP") ? scoresOf(installation.readLines("results/R/xy.REP"))
                                                    : std::vector<double>{};
    }

    /// How many reports the person's report file holds, in whichever language.
    std::ptrdiff_t reportCount() const {
        if (!installation.has("results/R/xy.REP")) return 0;
        return std::ranges::count_if(installation.readLines("results/R/xy.REP"),
                                     [](const std::string& line) { return line.starts_with("VELMORA "); });
    }

    std::array<int, 3> counts() const { return {recordCount("GW"), recordCount("EW"), recordCount("SW")}; }

    /// The date and time of the table's last record, as "yyyymmdd hh:mm:ss".
    std::string lastStoredAt(const std::string& name) const {
        const formats::DbfTable table(installation.path("results/" + name + ".DBF"), state.codePage());
        const formats::DbfRecord record = table.record(table.recordCount());
        std::string date;
        std::string time;
        for (size_t i = 0; i < table.fields().size(); ++i) {
            if (table.fields()[i].name == "DATE") date = record.values[i];
            if (table.fields()[i].name == "TIME") time = record.values[i];
        }
        return date + ' ' + time;
    }

    /// A new start of the program, which stores what the last one left, then one run of `score`; `change` is called at
    /// each change of a file by the program (the exercise leaves its result whole) and may kill it by throwing
    /// Killed; `started` is called once the start is done; `shown` is called with each message of the start and the
    /// run while it is on screen, and may kill it too. Returns what that start said.
    std::vector<std::string> startAndRun(
        double score, const std::function<void(const std::string& path)>& change,
        const std::function<void()>& started = [] {}, const std::function<void(const std::string&)>& shown = {}) {
        Windowless start(*this, installation.folder());
        if (shown) start.whileMessageShows(shown);
        bool running = false;
        bool exercising = false;
        const Fault killing([&](base::FileChange kind, const std::string& path, std::int64_t& room) {
            if (running && !exercising) change(path);
            return refusing ? refusing(kind, path, room) : 0;
        });
        try {
            loadInstallation(start.state);
        } catch (const Killed&) {
            return start.messages;
        }
        started();
        running = true;
        willRun({[&] {
            exercising = true;
            result(score)();
            exercising = false;
        }});
        try {
            EXPECT_TRUE(LoadAlternative(start.state, 1, 1));
            StartExercise(start.session);
            start.settle();
        } catch (const Killed&) {
        }
        return start.messages;
    }
    /// A session that runs the first alternative, its exercise playing `play`, until a `Killed` ends it; `watching`,
    /// where given, sees each change of a file once the start is done, and may end it too.
    void runUntilKilled(const Play& play, const base::FileFault& watching = {}) {
        Windowless started(*this, installation.folder());
        loadInstallation(started.state);
        std::optional<Fault> watch;
        if (watching) watch.emplace(watching);
        willRun({play});
        try {
            ASSERT_TRUE(LoadAlternative(started.state, 1, 1));
            StartExercise(started.session);
            started.settle();
        } catch (const Killed&) {
        }
    }
    /// The tables hold each run of `scores` once, in their order, the last stored at `clock` on the test's day; each
    /// value history holds them too, and ends with the line of `last` at that time.
    void holdsEachRunOnce(const std::vector<double>& scores, const std::array<int, 3>& ofOneRun,
                          const std::string& clock, double last) {
        EXPECT_THAT(storedScores(), ElementsAreArray(scores));
        const int runs = static_cast<int>(scores.size());
        EXPECT_EQ(counts(), (std::array{runs * ofOneRun[0], runs * ofOneRun[1], runs * ofOneRun[2]}));
        for (const char* table : {"GW", "EW"}) EXPECT_EQ(lastStoredAt(table), "20250203 " + clock) << table;
        for (const char* history : {"results/v/1", "results/VV/xy/1"}) {
            EXPECT_THAT(historyScores(history), ElementsAreArray(scores)) << history;
            EXPECT_EQ(installation.readLines(history).back(),
                      base::format("%9.4f,03.02.2025,%s,101", last, clock.c_str()));
        }
    }
    /// `starts` starts while `stays` holds `file` at all but the last: what the first says matches `firstSays` and no
    /// other says anything, and the last, with the file free, removes it. `before` readies each start, and `check`
    /// looks at what it has left.
    void startWhileItStays(
        const std::string& file, base::FileFault (*stays)(const std::string&), int starts,
        const testing::Matcher<std::vector<std::string>>& firstSays, const std::function<void(int start)>& check,
        const std::function<void(int start)>& before = [](int) {}) {
        for (int start = 1; start <= starts; ++start) {
            SCOPED_TRACE(testing::Message() << "start " << start);
            std::optional<Fault> held;
            if (start < starts) held.emplace(stays(file));
            before(start);
            Windowless started(*this, installation.folder());
            loadInstallation(started.state);
            if (start == 1) {
                EXPECT_THAT(started.messages, firstSays);
            } else {
                EXPECT_THAT(started.messages, IsEmpty());
            }
            EXPECT_EQ(installation.has(file), start < starts);
            check(start);
        }
    }
    /// Whether the run of `score` left its result, to be stored at the next start.
    bool leftItsResult(double score) const {
        if (!installation.has("ii/R.DAT")) return false;
        const auto records =
            formats::parseIntactResults(base::readText(installation.path("ii/R.DAT"), state.codePage())).records;
        return !records.empty() && std::get<formats::GeneralResultRecord>(records[0]).score == score;
    }

    /// The paths as the settings spell them, in the system's texts of a failure, and as the host spells them, in the
    /// program's own messages.
    std::string exchange(const std::string& name) const { return settings.exchangeFile(name); }
    std::string shownExchange(const std::string& name) const { return base::resolvePath(exchange(name)); }
    std::string shownResults(const std::string& name) const { return base::resolvePath(results(name)); }
    std::string results(const std::string& name) const { return settings.file(formats::Path::Results, name); }
    /// What a start or an exercise says once it has stored a run that the user was told waits for it.
    std::string storedNow() const {
        return "The result of an earlier run that had to wait is now stored in the tables\n" + shownResults("GW.DBF") +
               "\n" + shownResults("EW.DBF") + "\n" + shownResults("SW.DBF");
    }

    /// What the disk refuses throughout startAndRun().
    base::FileFault refusing;
};

TEST_F(StorageFaults, AFullDiskKeepsTheResultInTheExchangeFolderUntilTheTableHasRoomAndSaysWhere) {
    runOnce(1);
    const std::array<int, 3> ofOneRun = counts();
    ASSERT_GT(ofOneRun[2], 0);
    const std::string tasks = installation.readBytes("results/EW.DBF");
    {
        // The per-task table has to grow and there is no room for it, nor for any new file beside the tables.
        const Fault full([](base::FileChange change, const std::string& path, std::int64_t& room) {
            if (change == base::FileChange::Write && path.ends_with("EW.DBF") && room > 100) {
                room = 100;
                return ENOSPC;
            }
            const bool newBesideTables = holds(path, "/results/.");
            return change == base::FileChange::Open && newBesideTables ? ENOSPC : 0;
        });
        runOnce(2);
    }
    EXPECT_EQ(installation.readBytes("results/EW.DBF"), tasks) << "no part of the record stays behind";
    EXPECT_FALSE(installation.has("results/results.waiting"));
    ASSERT_THAT(messages, ElementsAre(AllOf(
                              HasSubstr("The result could not be stored in the table\n" + shownResults("EW.DBF") +
                                        "\nIt is not lost: it waits in\n" + shownExchange("results.waiting") + "\n"),
                              HasSubstr("It could not be kept beside the tables:\nFile " + results("results.waiting") +
                                        " could not be created ("))));
    EXPECT_EQ(counts(), (std::array{2 * ofOneRun[0], ofOneRun[1], 2 * ofOneRun[2]})) << "the others took theirs";
    EXPECT_THAT(installation.errorLog(), Contains(HasSubstr("results.waiting could not be created (")));

    // Space is freed, and the next start stores what waits.
    messages.clear();
    loadInstallation(state);
    EXPECT_EQ(counts(), (std::array{2 * ofOneRun[0], 2 * ofOneRun[1], 2 * ofOneRun[2]}));
    EXPECT_FALSE(installation.has("ii/results.waiting"));
    EXPECT_THAT(messages, ElementsAre("Results of earlier runs that had to wait are now stored in the table\n" +
                                      shownResults("EW.DBF")));
    EXPECT_THAT(storedScores(), ElementsAre(1, 2));
}

TEST_F(StorageFaults, AWaitingFileThatCannotBeRewrittenIsSaidToBeSoAndWhatWaitsInItWaitsOn) {
    // A run's report was kept aside before it was written, and the program ended; at the next start the disk is full.
    const std::string file = results("R/JM1.REP");
    const std::string place = shownResults("REPORTS.waiting");
    const auto full = [](base::FileChange change, const std::string& path, std::int64_t&) {
        return inFolder(path, "results") && change != base::FileChange::Remove ? ENOSPC : 0;
    };
    for (const auto& [language, rewritten] :
         {std::pair{"USA", "File " + results("REPORTS.waiting") +
                               " could not be rewritten (The disk is full.)\nWhat waits in it is not lost: it still "
                               "waits there."},
          {"D", "Die Datei " + results("REPORTS.waiting") +
                    " ließ sich nicht neu schreiben (The disk is full.)\nWas darin wartet, geht nicht verloren: Es "
                    "wartet dort weiter."}}) {
        SCOPED_TRACE(language);
        settings.languageCode = language;
        base::removeFile(place);
        ASSERT_TRUE(keepRunOutputs(state, "run", {{.kind = RunOutput::Kind::Report, .path = file, .lines = {"one"}}}));
        const std::string waiting = installation.readBytes("results/REPORTS.waiting");
        messages.clear();
        {
            const Fault diskFull(full);
            addKeptReports(state);
        }
        ASSERT_THAT(messages, SizeIs(2));
        EXPECT_EQ(messages[0], rewritten);
        EXPECT_THAT(messages[1], HasSubstr(place));
        EXPECT_EQ(installation.readBytes("results/REPORTS.waiting"), waiting) << "the report still waits";
        EXPECT_FALSE(installation.has("results/R/JM1.REP"));
    }
    // The log is in the window code page, which spells the folder's "ü" otherwise.
    EXPECT_THAT(installation.errorLog(),
                Contains(HasSubstr("REPORTS.waiting could not be rewritten (The disk is full.)")));
    EXPECT_THAT(installation.errorLog(), Not(Contains(HasSubstr("REPORTS.waiting could not be created"))));
}

// What an earlier run left waiting for a file goes into it before a later run's outputs, value-history lines as well as
// reports, so that each file keeps the order of the runs.
TEST_F(StorageFaults, WhatWaitsForAFileGoesInBeforeTheNextRunsOutputs) {
    using Kind = RunOutput::Kind;
    const std::string report = results("R/JM1.REP");
    const std::string history = results("v/1");
    ASSERT_TRUE(keepRunOutputs(state, "earlier run",
                               {{.kind = Kind::SharedHistory, .path = history, .lines = {"earlier line"}},
                                {.kind = Kind::Report, .path = report, .lines = {"earlier report"}}}));
    ASSERT_TRUE(keepRunOutputs(state, "run",
                               {{.kind = Kind::SharedHistory, .path = history, .lines = {"later line"}},
                                {.kind = Kind::Report, .path = report, .lines = {"later report"}}}));
    deliverRunOutputs(state, "run");
    EXPECT_THAT(installation.readLines("results/v/1"), ElementsAre("earlier line", "later line"));
    EXPECT_THAT(installation.readLines("results/R/JM1.REP"), ElementsAre("earlier report", "\f", "later report"));
    EXPECT_FALSE(installation.has("results/REPORTS.waiting")) << "nothing waits";
}

TEST_F(StorageFaults, ARecordThatItsWaitingFileCannotTakeSaysThatTheFileCouldNotBeRewritten) {
    // The per-task table is full: the first run's record waits beside the tables.
    const auto tableFull = [](base::FileChange change, const std::string& path, std::int64_t& room) {
        if (change == base::FileChange::Write && path.ends_with("EW.DBF") && room > 100) {
            room = 100;
            return ENOSPC;
        }
        return 0;
    };
    runOnce(1);
    {
        const Fault full(tableFull);
        runOnce(2);
    }
    ASSERT_TRUE(installation.has("results/results.waiting"));
    const std::string waiting = installation.readBytes("results/results.waiting");
    messages.clear();
    {
        // Now the file that holds it cannot be written again either.
        const Fault full([&](base::FileChange change, const std::string& path, std::int64_t& room) {
            return holds(path, "/results/.") && change == base::FileChange::Open ? ENOSPC
                                                                                 : tableFull(change, path, room);
        });
        runOnce(3);
    }
    EXPECT_EQ(installation.readBytes("results/results.waiting"), waiting);
    EXPECT_THAT(messages, Contains(HasSubstr("It could not be kept beside the tables:\nFile " +
                                             results("results.waiting") + " could not be rewritten (")));
    EXPECT_THAT(installation.errorLog(), Not(Contains(HasSubstr("results.waiting could not be created"))));
}

TEST_F(StorageFaults, AFolderThatCannotBeWrittenKeepsTheResultWhereItCanBeAndTheGermanMessageSaysWhere) {
    settings.languageCode = "D";
    runOnce(1);
    const std::array<int, 3> ofOneRun = counts();
    {
        const Fault locked([](base::FileChange, const std::string& path, std::int64_t&) {
            return inFolder(path, "results") ? EPERM : 0;
        });
        runOnce(2);
    }
    EXPECT_EQ(counts(), ofOneRun);
    // The value history beside the tables has its own message.
    EXPECT_THAT(messages, Contains(StartsWith("Der Wert dieses Durchgangs konnte nicht in den Werteverlauf\n" +
                                              shownResults("v\\1") +
                                              "\ngeschrieben werden. Er geht nicht verloren: Er wartet in\n" +
                                              shownExchange("REPORTS.waiting") + "\nund kommt beim nächsten Start")));
    ASSERT_THAT(messages,
                Contains(AllOf(HasSubstr("Das Ergebnis konnte nicht in die Tabellen\n" + shownResults("GW.DBF") + "\n" +
                                         shownResults("EW.DBF") + "\n" + shownResults("SW.DBF") +
                                         "\ngeschrieben werden. Es geht nicht "
                                         "verloren: Es wartet in\n" +
                                         shownExchange("results.waiting") + "\n"),
                               HasSubstr("Neben den Tabellen ließ es sich nicht aufbewahren:\n"))));

    messages.clear();
    loadInstallation(state);
    EXPECT_EQ(counts(), (std::array{2 * ofOneRun[0], 2 * ofOneRun[1], 2 * ofOneRun[2]}));
    EXPECT_THAT(storedScores(), ElementsAre(1, 2));
    EXPECT_THAT(historyScores("results/v/1"), ElementsAre(1, 2));
    EXPECT_THAT(historyScores("results/VV/xy/1"), ElementsAre(1, 2));
    // What the user was told waits, the records, the report and the value-history lines, is said to be in place.
    EXPECT_THAT(messages,
                ElementsAre("Ergebnisse früherer Durchgänge, die warten mussten, stehen jetzt in den Tabellen\n" +
                                shownResults("GW.DBF") + "\n" + shownResults("EW.DBF") + "\n" + shownResults("SW.DBF"),
                            HasSubstr("Berichte früherer Durchgänge, die sich damals nicht schreiben ließen, stehen "
                                      "jetzt in ihren Dateien:\n"),
                            "Werte früherer Durchgänge, die sich damals nicht in den Werteverlauf schreiben ließen, "
                            "stehen jetzt in ihren Dateien:\n" +
                                shownResults("v\\1") + "\n" + shownResults("VV\\xy\\1")));
}

TEST_F(StorageFaults, AFileThatAnotherProgramHoldsTakesNothingAndEachRecordOnceWhenItIsFree) {
    runOnce(1);
    const std::array<int, 3> ofOneRun = counts();
    int runs = 1;
    std::vector<double> all{1};
    std::map<std::string, std::vector<double>> lines{{"v/1", {1}}, {"VV/xy/1", {1}}};
    for (const char* name : {"GW.DBF", "EW.DBF", "SW.DBF", "v/1", "VV/xy/1", "R/xy.REP"}) {
        std::vector<std::string> toldOfWholeFile;
        for (const test::Hold hold : {test::Hold::WholeFile, test::Hold::Records}) {
            SCOPED_TRACE(std::string(name) + ' ' + test::nameOf(hold));
            const std::string path = installation.path("results/" + std::string(name));
            const std::string before = installation.readBytes("results/" + std::string(name));
            {
                const test::HeldFile held(path, hold);
                messages.clear();
                runOnce(++runs);
                EXPECT_EQ(installation.readBytes("results/" + std::string(name)), before);
            }
            EXPECT_THAT(messages, Contains(HasSubstr("error number 16: Device or resource busy")));
            if (hold == test::Hold::WholeFile) toldOfWholeFile = messages;
            EXPECT_EQ(messages, toldOfWholeFile) << "both locks are told alike";

            // The next start stores what waits.
            messages.clear();
            loadInstallation(state);
            all.push_back(runs);
            EXPECT_THAT(storedScores(), ElementsAreArray(all));
            for (const std::string file : {"v/1", "VV/xy/1"}) {
                std::vector<double>& expected = lines[file];
                expected.push_back(runs);
                // A line that its value history refused has waited with the run's other outputs.
                EXPECT_THAT(historyScores("results/" + file), ElementsAreArray(expected)) << file;
            }
            EXPECT_THAT(reportedScores(), ElementsAreArray(all));
            EXPECT_EQ(counts(), (std::array{runs * ofOneRun[0], runs * ofOneRun[1], runs * ofOneRun[2]}));
        }
    }
}

TEST_F(StorageFaults, WhereNothingCanBeWrittenTheMessageSaysSoAndTheResultFileStaysUntilItIsStored) {
    runOnce(1);
    const std::array<int, 3> ofOneRun = counts();
    std::optional<Fault> locked;
    const auto lock = [&] {
        locked.emplace([](base::FileChange, const std::string& path, std::int64_t&) {
            return inFolder(path, "results") || inFolder(path, "ii") ? EPERM : 0;
        });
    };
    // The folders are locked while the exercise runs, once it has left its result.
    runExercise(1, 1, [&] {
        result(2)();
        lock();
    });
    EXPECT_EQ(counts(), ofOneRun);
    const std::string result = shownExchange("R.DAT");
    EXPECT_THAT(messages,
                Contains(AllOf(HasSubstr("The result of the exercise could neither be stored in the result "
                                         "tables nor kept in\n" +
                                         shownResults("results.waiting") + "\nor\n" + shownExchange("results.waiting")),
                               HasSubstr("It is now only in\n" + result +
                                         "\nwhich the start of the next exercise does not remove."))));
    EXPECT_THAT(messages, Contains(HasSubstr("could not be created (")));

    messages.clear();
    ASSERT_TRUE(LoadAlternative(state, 1, 1));
    EXPECT_FALSE(StartExercise(session)) << "the next exercise waits";
    EXPECT_THAT(messages, Contains(HasSubstr("It is now only in\n" + result)));
    ASSERT_TRUE(installation.has("ii/R.DAT"));

    // The lock is undone, and the next start stores the run and says so: the note beside the result file could not
    // take the mark that the user was told, which this session keeps.
    locked.reset();
    messages.clear();
    loadInstallation(state);
    EXPECT_EQ(counts(), (std::array{2 * ofOneRun[0], 2 * ofOneRun[1], 2 * ofOneRun[2]}));
    EXPECT_THAT(storedScores(), ElementsAre(1, 2));
    EXPECT_THAT(messages, ElementsAre(storedNow()));
    EXPECT_FALSE(installation.has("ii/R.DAT.run"));
    EXPECT_THAT(installation.readLines("results/v/1"), ElementsAre(StartsWith("   1.0000,"), StartsWith("   2.0000,")))
        << "the outputs come once, with the tables";
    settle();
    runOnce(4);
    EXPECT_THAT(storedScores(), ElementsAre(1, 2, 4));
    EXPECT_THAT(installation.readLines("results/v/1"), SizeIs(3));
}

/// A disk that is full in the folders that `inFull` names: it takes no new file, nor more bytes in a file than the
/// few that the space which the file holds already has room for.
base::FileFault fullDisk(std::function<bool(const std::string& path)> inFull) {
    return [inFull](base::FileChange change, const std::string& path, std::int64_t& room) {
        if (!inFull(path) || change == base::FileChange::Remove) return 0;
        const bool newFile = base::fileNameOf(path).starts_with('.') || !base::fileExists(path);
        if (change == base::FileChange::Open && newFile) return ENOSPC;
        if (change == base::FileChange::Write && room > 160) {
            room = 0;
            return ENOSPC;
        }
        return 0;
    };
}

// A run kept only in the result file, whose note could not be written again to say that the user was told so, is said
// to be stored by the start that stores it: the note takes the mark at its end, or, where the folder takes nothing
// while the user is told, at the end of that session.
TEST_F(StorageFaults, ARunKeptOnlyInTheResultFileIsSaidToBeStoredByALaterStartInTheUsersLanguage) {
    const std::string tables = shownResults("GW.DBF") + "\n" + shownResults("EW.DBF") + "\n" + shownResults("SW.DBF");
    const std::string english = "The result of an earlier run that had to wait is now stored in the tables\n" + tables;
    const std::string german =
        "Das Ergebnis eines früheren Durchgangs, das warten musste, steht jetzt in den Tabellen\n" + tables;
    const base::FileFault full =
        fullDisk([](const std::string& path) { return inFolder(path, "results") || inFolder(path, "ii"); });
    const base::FileFault locked = [](base::FileChange, const std::string& path, std::int64_t&) {
        return inFolder(path, "results") || inFolder(path, "ii") ? EPERM : 0;
    };
    const struct {
        const char* language;
        const base::FileFault& fault;
        /// The folders can be written again before the session ends, rather than only after it.
        bool freedInTheSession;
        std::string stored;
    } cases[] = {
        {"USA", full, false, english},
        {"D", full, false, german},
        {"USA", locked, true, english},
        {"D", locked, true, german},
    };
    runOnce(1);
    std::vector<double> scores{1};
    for (const auto& [language, fault, freedInTheSession, stored] : cases) {
        SCOPED_TRACE(std::string(language) + (freedInTheSession ? " freed in the session" : ""));
        const double score = std::ssize(scores) + 1.0;
        settings.languageCode = language;
        WriteVvor(state);
        {
            Windowless run(*this, installation.folder());
            loadInstallation(run.state);
            std::optional<Fault> refused;
            willRun({[&] {
                result(score)();
                refused.emplace(fault);
            }});
            ASSERT_TRUE(LoadAlternative(run.state, 1, 1));
            ASSERT_TRUE(StartExercise(run.session));
            run.settle();
            EXPECT_THAT(run.messages, Contains(HasSubstr(shownExchange("R.DAT") + "\n")));
            ASSERT_TRUE(leftItsResult(score));
            if (freedInTheSession) refused.reset();
            endSession(run.session);
        }
        Windowless started(*this, installation.folder());
        loadInstallation(started.state);
        scores.push_back(score);
        EXPECT_THAT(storedScores(), ElementsAreArray(scores));
        EXPECT_THAT(started.messages, ElementsAre(stored));
        EXPECT_FALSE(installation.has("ii/R.DAT.run"));
    }
}

// Records and reports that the user was told wait, in a file of what waits that could not be written again to say so,
// are said to be in place by the start that stores them: the file takes the mark at its end.
TEST_F(StorageFaults, WhatWaitsInAFileThatCouldNotBeRewrittenWhenTheUserWasToldIsSaidToBeInPlaceLater) {
    const std::string report = results("R/JM1.REP");
    const struct {
        const char* language;
        std::string recordsStored;
        std::string reportsAdded;
    } languages[] = {
        {"USA", "Results of earlier runs that had to wait are now stored in the table\n" + shownResults("EW.DBF"),
         "Reports of earlier runs that could not be written then are now in their files:\n" +
             base::resolvePath(report)},
        {"D",
         "Ergebnisse früherer Durchgänge, die warten mussten, stehen jetzt in der Tabelle\n" + shownResults("EW.DBF"),
         "Berichte früherer Durchgänge, die sich damals nicht schreiben ließen, stehen jetzt in ihren Dateien:\n" +
             base::resolvePath(report)},
    };
    runOnce(1);
    std::vector<double> scores{1};
    for (const auto& [language, recordsStored, reportsAdded] : languages) {
        SCOPED_TRACE(language);
        settings.languageCode = language;
        WriteVvor(state);
        const double score = std::ssize(scores) + 1.0;
        {
            // The per-task table is full, and once the file of waiting records is made, the disk has no room for a
            // second copy of it.
            int copies = 0;
            const Fault refused([&](base::FileChange change, const std::string& path, std::int64_t& room) {
                if (change == base::FileChange::Write && path.ends_with("EW.DBF") && room > 100) {
                    room = 100;
                    return ENOSPC;
                }
                const bool copy = change == base::FileChange::Open && holds(path, "/results/.results.waiting");
                return copy && ++copies > 1 ? ENOSPC : 0;
            });
            messages.clear();
            runOnce(score);
        }
        EXPECT_THAT(messages, Contains(HasSubstr("\n" + shownResults("results.waiting") + "\n")));
        Windowless started(*this, installation.folder());
        loadInstallation(started.state);
        scores.push_back(score);
        EXPECT_THAT(storedScores(), ElementsAreArray(scores));
        EXPECT_THAT(started.messages, ElementsAre(recordsStored));
        EXPECT_FALSE(installation.has("results/results.waiting"));

        // A run's report, kept aside before it was written, that a start finds its file to refuse on a full disk.
        ASSERT_TRUE(
            keepRunOutputs(state, "run", {{.kind = RunOutput::Kind::Report, .path = report, .lines = {"one"}}}));
        messages.clear();
        {
            const Fault refused(fullDisk([](const std::string& path) {
                return holds(path, "/results/.") || holds(path, "JM1.REP") || holds(path, "REPORTS.waiting");
            }));
            addKeptReports(state);
        }
        EXPECT_THAT(messages, Contains(HasSubstr(shownResults("REPORTS.waiting") + "\n")));
        EXPECT_FALSE(installation.has("results/R/JM1.REP"));
        Windowless again(*this, installation.folder());
        loadInstallation(again.state);
        EXPECT_THAT(again.messages, ElementsAre(reportsAdded));
        EXPECT_THAT(installation.readLines("results/R/JM1.REP"), ElementsAre("one"));
        installation.remove("results/R/JM1.REP");
    }
}

// Records, reports and value-history lines that the user was told wait, in files of what waits that could take no
// mark of it while the folders stayed locked, are said to be in place by the next start: the end of the session,
// once the folders can be written again, adds the marks. Beside the tables and in the exchange folder alike.
TEST_F(StorageFaults, WhatWaitsInAFileThatTookNoMarkWhileTheSessionLastedIsSaidToBeInPlaceByTheNextStart) {
    const auto tables = [&](const char* start) {
        return start + shownResults("GW.DBF") + "\n" + shownResults("EW.DBF") + "\n" + shownResults("SW.DBF");
    };
    const auto stored = [&](const char* language) {
        const bool german = std::string_view(language) == "D";
        return std::vector<std::string>{
            tables(german ? "Ergebnisse früherer Durchgänge, die warten mussten, stehen jetzt in den Tabellen\n"
                          : "Results of earlier runs that had to wait are now stored in the tables\n"),
            (german ? "Berichte früherer Durchgänge, die sich damals nicht schreiben ließen, stehen jetzt in ihren "
                      "Dateien:\n"
                    : "Reports of earlier runs that could not be written then are now in their files:\n") +
                shownResults("R\\xy.REP"),
            (german ? "Werte früherer Durchgänge, die sich damals nicht in den Werteverlauf schreiben ließen, stehen "
                      "jetzt in ihren Dateien:\n"
                    : "Values of earlier runs that could not be added to the value history then are now in their "
                      "files:\n") +
                shownResults("v\\1") + "\n" + shownResults("VV\\xy\\1")};
    };
    const struct {
        const char* language;
        /// The folder whose files of what waits take the run's records and outputs.
        const char* folder;
    } cases[] = {{"USA", "results"}, {"D", "ii"}, {"D", "results"}, {"USA", "ii"}};
    runOnce(1);
    std::vector<double> scores{1};
    for (const auto& [language, folder] : cases) {
        SCOPED_TRACE(std::string(language) + " in " + folder);
        const double score = std::ssize(scores) + 1.0;
        settings.languageCode = language;
        WriteVvor(state);
        {
            Windowless run(*this, installation.folder());
            loadInstallation(run.state);
            // Once the run's records are kept, neither folder takes anything; beside the tables no file is made
            // where the exchange folder is to take them.
            bool kept = false;
            const bool inExchange = std::string_view(folder) == "ii";
            std::optional<Fault> locked;
            willRun({[&] {
                result(score)();
                locked.emplace([&](base::FileChange change, const std::string& path, std::int64_t&) {
                    const bool besideTables = inFolder(path, "results");
                    if (!besideTables && !inFolder(path, "ii")) return 0;
                    if (kept) return EPERM;
                    if (change == base::FileChange::Rename && inFolder(path, folder) &&
                        path.ends_with("results.waiting"))
                        kept = true;
                    const bool newFile = base::fileNameOf(path).starts_with('.') || !base::fileExists(path);
                    return inExchange && besideTables && change == base::FileChange::Open && newFile ? EPERM : 0;
                });
            }});
            ASSERT_TRUE(LoadAlternative(run.state, 1, 1));
            ASSERT_TRUE(StartExercise(run.session));
            run.settle();
            ASSERT_TRUE(kept);
            const std::string place = installation.path(std::string(folder) + "/REPORTS.waiting");
            EXPECT_THAT(run.messages, Contains(HasSubstr(installation.path(std::string(folder) + "/results.waiting"))));
            EXPECT_THAT(run.messages, Contains(HasSubstr(base::resolvePath(results("R\\xy.REP")))));
            EXPECT_THAT(run.messages, Contains(HasSubstr(place)));
            locked.reset();
            endSession(run.session);
        }
        Windowless started(*this, installation.folder());
        loadInstallation(started.state);
        scores.push_back(score);
        EXPECT_THAT(storedScores(), ElementsAreArray(scores));
        EXPECT_THAT(historyScores("results/v/1"), ElementsAreArray(scores));
        // Each run's report once, in the language of its run.
        EXPECT_EQ(std::ranges::count_if(installation.readLines("results/R/xy.REP"),
                                        [](const std::string& line) { return line.starts_with("VELMORA "); }),
                  std::ssize(scores));
        EXPECT_THAT(started.messages, ElementsAreArray(stored(language)));
        for (const char* left : {"results/results.waiting", "ii/results.waiting", "results/REPORTS.waiting",
                                 "ii/REPORTS.waiting", "ii/R.DAT.run"})
            EXPECT_FALSE(installation.has(left)) << left;
    }
}

// The indication program answers in the result file, which may still hold the only copy of a run that could not be
// stored: that run is stored first, and while it cannot be, the program does not start.
TEST_F(StorageFaults, TheIndicationTextTakesNoResultFileThatHoldsARunNotYetStored) {
    settings.toolFlags.set(formats::Tool::Chooser);
    std::optional<Fault> locked;
    locked.emplace([](base::FileChange, const std::string& path, std::int64_t&) {
        return holds(path, "results.waiting") ? EPERM : 0;
    });
    runOnce(1);
    ASSERT_TRUE(leftItsResult(1));
    commands.clear();
    messages.clear();
    const std::string text = installation.path("indications.txt");
    EXPECT_FALSE(writeIndicationText(state, text));
    EXPECT_TRUE(leftItsResult(1));
    EXPECT_THAT(messages, ElementsAre(HasSubstr("It is now only in\n" + shownExchange("R.DAT"))));
    EXPECT_THAT(started(), IsEmpty());

    locked.reset();
    messages.clear();
    willRun({leaves("OK\r\n")});
    EXPECT_TRUE(writeIndicationText(state, text));
    EXPECT_THAT(storedScores(), ElementsAre(1));
    EXPECT_THAT(messages, ElementsAre(storedNow()));
    EXPECT_THAT(started(), ElementsAre(StartsWith("6CHOOSER.EXE|")));
}

// The indication program's answer in the result file is removed before it starts and after it has answered. Where the
// drive keeps the file, an earlier answer is not taken for this one's and the program does not start; a later answer
// that stays leaves the text written. Each time the message names the file and why, and the main program goes on.
TEST_F(StorageFaults, AResultFileThatCannotBeRemovedIsNamedAroundTheIndicationText) {
    settings.toolFlags.set(formats::Tool::Chooser);
    const std::string text = installation.path("indications.txt");
    const std::string refused =
        "The file\n" + shownExchange("R.DAT") + "\ncould not be removed: The drive is write-protected.";
    installation.writeBytes("ii/R.DAT", "OK from an earlier time");
    std::optional<Fault> kept;
    kept.emplace([](base::FileChange change, const std::string& path, std::int64_t&) {
        return change == base::FileChange::Remove && holds(path, "R.DAT") ? EROFS : 0;
    });
    bool written = true;
    EXPECT_NO_THROW(written = writeIndicationText(state, text));
    EXPECT_FALSE(written);
    EXPECT_THAT(messages, ElementsAre(refused));
    EXPECT_THAT(started(), IsEmpty());

    kept.reset();
    messages.clear();
    willRun({[&] {
        installation.writeBytes("ii/R.DAT", "OK\r\n");
        kept.emplace([](base::FileChange change, const std::string& path, std::int64_t&) {
            return change == base::FileChange::Remove && holds(path, "R.DAT") ? EROFS : 0;
        });
    }});
    EXPECT_NO_THROW(written = writeIndicationText(state, text));
    kept.reset();
    EXPECT_TRUE(written);
    EXPECT_THAT(messages, ElementsAre(refused));
    EXPECT_THAT(started(), ElementsAre(StartsWith("6CHOOSER.EXE|")));
}

TEST_F(StorageFaults, AnExchangeFolderThatCannotBeWrittenStopsTheStartAndTheUserIsToldWhyInTheirLanguage) {
    for (const char* language : {"USA", "D"}) {
        SCOPED_TRACE(language);
        settings.languageCode = language;
        runOnce(1);
        ASSERT_TRUE(installation.has("ii/R.DAT"));
        const auto log = installation.errorLog();
        messages.clear();
        {
            const Fault locked([](base::FileChange, const std::string& path, std::int64_t&) {
                return inFolder(path, "ii") ? EPERM : 0;
            });
            ASSERT_TRUE(LoadAlternative(state, 1, 1));
            EXPECT_FALSE(StartExercise(session));
        }
        const std::string folder = base::resolvePath(settings.path(formats::Path::Exchange));
        const std::string why =
            std::string(language) == "D"
                ? "Die Übung kann nicht beginnen: trainhub darf die Dateien im Austauschordner\n" + folder +
                      "\nnicht ändern. Über diesen Ordner gibt trainhub jeder Übung ihre Anleitung und nimmt ihr "
                      "Ergebnis entgegen. "
                      "Bitte sorgen Sie dafür, dass der Ordner beschrieben werden kann, und starten Sie die Übung "
                      "dann noch einmal."
                : "The exercise cannot start: trainhub may not change the files in the exchange folder\n" + folder +
                      "\ntrainhub uses it to hand each exercise its instruction and to take back its result. Please "
                      "make sure that the folder can be written, then start the exercise again.";
        EXPECT_THAT(messages,
                    ElementsAre(StartsWith("MAIN:file open error: " + exchange("R.DAT") + "\r\nerror number 1"),
                                StartsWith("MAIN:Error writing Errorfile: \r\n" + exchange("errwin.dat")), why));
        EXPECT_EQ(installation.errorLog(), log);
        EXPECT_TRUE(installation.has("ii/R.DAT"));
        settle();

        // Without a result file to take away, the note of the run is the first file that the folder refuses, in
        // either of its places; the program goes on all the same.
        base::removeFile(installation.path("ii/R.DAT"));
        messages.clear();
        {
            const Fault locked([](base::FileChange, const std::string& path, std::int64_t&) {
                return inFolder(path, "ii") ? EPERM : 0;
            });
            ASSERT_TRUE(LoadAlternative(state, 1, 1));
            EXPECT_FALSE(StartExercise(session));
        }
        EXPECT_THAT(messages, ElementsAre("File " + exchange("R.DAT.run") +
                                              " could not be created (The file could not be accessed.)\nFile " +
                                              exchange("R.DAT.run2") +
                                              " could not be created (The file could not be accessed.)\n",
                                          StartsWith("MAIN:Error writing Errorfile: "), why));
        EXPECT_FALSE(installation.has("ii/R.DAT"));
        settle();
    }
}

// A run whose note is gone before its result is kept, as where another program removed it, and whose result can be
// kept nowhere either: the user learns that a sudden end would lose it, and it is stored before the next exercise once
// the folders are free.
TEST_F(StorageFaults, ARunWhoseNoteIsGoneAndCannotBeWrittenAgainIsStoredBeforeTheNextExerciseOnceTheFolderIsFree) {
    runOnce(1);
    std::optional<Fault> locked;
    runExercise(1, 1, [&] {
        result(2)();
        installation.remove("ii/R.DAT.run");
        locked.emplace([](base::FileChange, const std::string& path, std::int64_t&) {
            return inFolder(path, "results") || holds(path, "R.DAT.run") || holds(path, "results.waiting") ? EPERM : 0;
        });
    });
    EXPECT_THAT(messages, Contains(HasSubstr("It is now only in\n" + shownExchange("R.DAT") +
                                             "\nNo exercise starts until trainhub can store it. If trainhub is ended "
                                             "before then, the result is lost.")));
    ASSERT_TRUE(LoadAlternative(state, 1, 1));
    EXPECT_FALSE(StartExercise(session));
    EXPECT_THAT(storedScores(), ElementsAre(1));

    locked.reset();
    messages.clear();
    runOnce(3);
    EXPECT_THAT(storedScores(), ElementsAre(1, 2, 3));
    EXPECT_THAT(messages, ElementsAre(storedNow()));
}

TEST_F(StorageFaults, AKillAtEveryChangeOfARunLosesNoRunThatLeftItsResultAndStoresNoneTwice) {
    int changesOfARun = 0;
    {
        const Fault counting([&](base::FileChange, const std::string&, std::int64_t&) {
            ++changesOfARun;
            return 0;
        });
        runOnce(1);
    }
    const std::array<int, 3> ofOneRun = counts();
    ASSERT_GT(changesOfARun, 10);

    std::vector<double> left{1};
    for (int kill = 1; kill <= changesOfARun; ++kill) {
        SCOPED_TRACE(testing::Message() << "killed at change " << kill << " of " << changesOfARun);
        const double score = 1 + kill;
        int changes = 0;
        EXPECT_THAT(startAndRun(score,
                                [&](const std::string&) {
                                    if (++changes == kill) throw Killed{};
                                }),
                    IsEmpty());
        if (leftItsResult(score)) left.push_back(score);
    }
    Windowless started(*this, installation.folder());
    loadInstallation(started.state);
    EXPECT_THAT(started.messages, IsEmpty());
    EXPECT_THAT(storedScores(), ElementsAreArray(left));
    const int runs = static_cast<int>(left.size());
    EXPECT_EQ(counts(), (std::array{runs * ofOneRun[0], runs * ofOneRun[1], runs * ofOneRun[2]}));
    EXPECT_GT(runs, changesOfARun / 2) << "most kills come after the result";
    for (const char* table : {"GW", "EW", "SW"}) EXPECT_THAT(kindsOfRecord(table), SizeIs(1)) << table;
    // The value history and the report follow the tables, each run's once and in the order of the runs.
    EXPECT_THAT(historyScores("results/v/1"), ElementsAreArray(left));
    EXPECT_THAT(historyScores("results/VV/xy/1"), ElementsAreArray(left));
    EXPECT_THAT(reportedScores(), ElementsAreArray(left));
    EXPECT_FALSE(installation.has("results/REPORTS.waiting"));
    EXPECT_FALSE(installation.has("ii/REPORTS.waiting"));
    EXPECT_THAT(installation.errorLog(), IsEmpty());
}

TEST_F(StorageFaults, ARunKilledAfterItsOutputsWereKeptIsReadAgainAtTheNextStartAndWritesThemOnceAsTheyWereKept) {
    // Killed as it is about to keep its records: its history lines and report are kept already.
    runUntilKilled(result(1), [](base::FileChange, const std::string& path, std::int64_t&) {
        if (holds(path, "results.waiting")) throw Killed{};
        return 0;
    });
    ASSERT_TRUE(installation.has("results/REPORTS.waiting"));
    EXPECT_FALSE(installation.has("results/v/1"));

    // The next start, a minute later, reads the run again.
    clockAheadSeconds = 60;
    Windowless started(*this, installation.folder());
    loadInstallation(started.state);
    EXPECT_THAT(started.messages, IsEmpty());
    EXPECT_THAT(storedScores(), ElementsAre(1));
    for (const char* history : {"results/v/1", "results/VV/xy/1"}) {
        EXPECT_THAT(installation.readLines(history), ElementsAre("   1.0000,03.02.2025,14:05:09,101")) << history;
    }
    EXPECT_THAT(reportedScores(), ElementsAre(1));
    EXPECT_FALSE(installation.has("results/REPORTS.waiting"));
}

// A run that the program could not store before it ended is stored at the next start as it would have been at once:
// with the time at which it ended, in each table, value history and report, however much later that start is.
TEST_F(StorageFaults, ARunStoredAtALaterStartBearsTheTimeAtWhichItEndedEverywhere) {
    struct Case {
        const char* name;
        /// The program ends the moment the exercise has left its result, before it learns that the exercise ended;
        /// else as it keeps the run's records.
        bool endsAtTheResult;
        int laterStart;
        /// The exercise ends 3 s after it has left its result, and the run is read then.
        const char* endedAt;
    };
    const Case cases[] = {
        {"ended at the result, started 12 s later", true, 12, "14:05:09"},
        {"ended at the result, started the next day", true, 11 * 3600 + 47 * 60, "14:05:09"},
        {"ended while its records were kept, started the next day", false, 11 * 3600 + 47 * 60, "14:05:12"},
    };
    double score = 0;
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        ++score;
        clockAheadSeconds = 0;
        bool exerciseEnded = false;
        runUntilKilled(
            [&] {
                result(score)();
                clockAheadSeconds += 3;
                if (test.endsAtTheResult) throw Killed{};
                exerciseEnded = true;
            },
            [&](base::FileChange, const std::string& path, std::int64_t&) {
                if (exerciseEnded && holds(path, "results.waiting")) throw Killed{};
                return 0;
            });
        ASSERT_TRUE(leftItsResult(score));

        clockAheadSeconds = test.laterStart;
        Windowless started(*this, installation.folder());
        loadInstallation(started.state);
        EXPECT_THAT(started.messages, IsEmpty());
        ASSERT_EQ(storedScores().back(), score);
        for (const char* table : {"GW", "EW"}) {
            EXPECT_EQ(lastStoredAt(table), std::string("20250203 ") + test.endedAt) << table;
        }
        const std::string line = base::format("%9.4f,03.02.2025,", score) + test.endedAt + ",101";
        for (const char* history : {"results/v/1", "results/VV/xy/1"}) {
            EXPECT_EQ(installation.readLines(history).back(), line) << history;
        }
        std::vector<std::string> reportTimes;
        for (const std::string& reportLine : installation.readLines("results/R/xy.REP")) {
            if (std::regex_match(reportLine, std::regex(R"(\d\d\.\d\d\.\d{4}   \d\d:\d\d:\d\d h)")))
                reportTimes.push_back(reportLine);
        }
        EXPECT_THAT(reportTimes, SizeIs(static_cast<size_t>(score)));
        EXPECT_EQ(reportTimes.back(), std::string("03.02.2025   ") + test.endedAt + " h");
    }
}

// Where the program must end after a run because a table that it needs cannot be read, the run is not lost, and the
// user learns so after the table's message, in their language; the next start stores it with its own time.
TEST_F(StorageFaults, ARunAfterWhichADamagedTableEndsTheProgramIsSaidToBeKeptAndTheNextStartStoresIt) {
    const std::string whole = installation.readBytes("dbf/GWDEF.DBF");
    const std::string table = settings.file(formats::Path::Tables, "GWDEF.DBF");
    const std::string tables = shownResults("GW.DBF") + "\n" + shownResults("EW.DBF") + "\n" + shownResults("SW.DBF");
    const struct {
        const char* language;
        std::string kept;
        std::string stored;
    } languages[] = {
        {"USA",
         "trainhub has to end, since it cannot work without this table. The result of the exercise is not lost: it is "
         "kept in\n" +
             shownExchange("R.DAT") +
             "\nand is stored at the next start of trainhub, once the table can be read again.",
         "The result of an earlier run that had to wait is now stored in the tables\n" + tables},
        {"D",
         "trainhub muss enden, weil es ohne diese Tabelle nicht weiterarbeiten kann. Das Ergebnis der Übung geht nicht "
         "verloren: Es ist in\n" +
             shownExchange("R.DAT") +
             "\naufbewahrt und wird beim nächsten Start von trainhub gespeichert, sobald sich die Tabelle wieder lesen "
             "lässt.",
         "Das Ergebnis eines früheren Durchgangs, das warten musste, steht jetzt in den Tabellen\n" + tables},
    };
    double score = 0;
    for (const auto& [language, kept, stored] : languages) {
        SCOPED_TRACE(language);
        ++score;
        clockAheadSeconds = 0;
        settings.languageCode = language;
        installation.remove("ii/errwin.dat");
        installation.writeBytes("dbf/GWDEF.DBF", test::damageTable(whole, test::TableDamage::CutInLastRecord));
        messages.clear();
        EXPECT_THROW(runOnce(score), Ended);
        EXPECT_THAT(messages, ElementsAre(EndsWith("MAIN:DBF-File is shorter than its header says:" + table), kept));
        // The log keeps the table's line alone.
        EXPECT_THAT(installation.errorLog(),
                    ElementsAre(AllOf(HasSubstr(",MAIN:DBF-File is shorter than its header says:"),
                                      EndsWith("dbf\\GWDEF.DBF ENO0101"))));
        ASSERT_TRUE(leftItsResult(score));

        installation.writeBytes("dbf/GWDEF.DBF", whole);
        clockAheadSeconds = 34;
        Windowless started(*this, installation.folder());
        loadInstallation(started.state);
        EXPECT_THAT(started.messages, ElementsAre(stored));
        EXPECT_EQ(storedScores().back(), score);
        EXPECT_EQ(lastStoredAt("GW"), "20250203 14:05:09");
        EXPECT_EQ(installation.readLines("results/v/1").back(), base::format("%9.4f,03.02.2025,14:05:09,101", score));
    }

    // Where the note of the run is gone, as where another program removed it, and cannot be written again, nothing
    // would store the result later, and the user is told so.
    settings.languageCode = "USA";
    installation.writeBytes("dbf/GWDEF.DBF", test::damageTable(whole, test::TableDamage::CutInLastRecord));
    {
        std::optional<Fault> refused;
        messages.clear();
        EXPECT_THROW(runExercise(1, 1,
                                 [&] {
                                     result(3)();
                                     installation.remove("ii/R.DAT.run");
                                     refused.emplace([](base::FileChange, const std::string& path, std::int64_t&) {
                                         return holds(path, "R.DAT.run") ? ENOSPC : 0;
                                     });
                                 }),
                     Ended);
    }
    EXPECT_EQ(messages.back(),
              "trainhub has to end, since it cannot work without this table. The result of the exercise could not be "
              "kept for the next start: it is lost.");
    installation.writeBytes("dbf/GWDEF.DBF", whole);
    Windowless started(*this, installation.folder());
    loadInstallation(started.state);
    EXPECT_THAT(storedScores(), ElementsAre(1, 2));
}

TEST_F(StorageFaults, AReportForThePrinterIsPrintedOnceOrFiledWithATrueMessageWhateverTheMomentOfAKill) {
    settings.path(formats::Path::ReportTarget) = "LPT1:";
    // A printer is set up; the one below takes its reports.
    platform::usePdfPrinter(installation.path("unused.pdf"));
    struct PrinterBack {
        ~PrinterBack() { platform::usePdfPrinter(""); }
    } printerBack;
    // The moments where a kill may come: each file change, and just before and just after the printer takes a report.
    std::function<void()> moment = [] {};
    std::vector<double> printed;
    const Printer printer([&](const std::vector<std::string>& lines) {
        moment();
        const std::vector<double> scores = scoresOf(lines);
        printed.insert(printed.end(), scores.begin(), scores.end());
        moment();
        return true;
    });
    int momentsOfARun = 0;
    {
        moment = [&] { ++momentsOfARun; };
        const Fault counting([&](base::FileChange, const std::string&, std::int64_t&) {
            ++momentsOfARun;
            return 0;
        });
        runOnce(1);
        moment = [] {};
    }
    ASSERT_THAT(printed, ElementsAre(1));
    ASSERT_FALSE(installation.has("results/R/xy.REP"));

    std::vector<double> left{1};
    std::vector<std::string> told;
    for (int kill = 1; kill <= momentsOfARun; ++kill) {
        SCOPED_TRACE(testing::Message() << "killed at moment " << kill << " of " << momentsOfARun);
        const double score = 1 + kill;
        int moments = 0;
        // What the start prints of the last run comes before the moments of this one.
        const std::vector<std::string> said = startAndRun(
            score, [&](const std::string&) { moment(); },
            [&] {
                moment = [&] {
                    if (++moments == kill) throw Killed{};
                };
            });
        moment = [] {};
        told.insert(told.end(), said.begin(), said.end());
        if (leftItsResult(score)) left.push_back(score);
    }
    Windowless started(*this, installation.folder());
    loadInstallation(started.state);
    told.insert(told.end(), started.messages.begin(), started.messages.end());

    // No report is printed twice, and every run's report is printed or in the report file, in the order of the runs.
    EXPECT_TRUE(std::ranges::is_sorted(printed) && std::ranges::adjacent_find(printed) == printed.end())
        << testing::PrintToString(printed);
    const std::vector<double> filed = reportedScores();
    EXPECT_TRUE(std::ranges::is_sorted(filed) && std::ranges::adjacent_find(filed) == filed.end())
        << testing::PrintToString(filed);
    std::vector<double> everywhere = printed;
    everywhere.insert(everywhere.end(), filed.begin(), filed.end());
    std::ranges::sort(everywhere);
    std::vector<double> runs = everywhere;
    runs.erase(std::unique(runs.begin(), runs.end()), runs.end());
    EXPECT_THAT(runs, ElementsAreArray(left));
    // Both only where the kill came after the report was sent to the printer, and then the user was told.
    const auto filedInstead = StartsWith(
        "When the program ended, the report of an earlier run had been sent to the printer, but may not have been "
        "printed. So that it is not lost, it has been added to the file\n" +
        installation.path("results/R/xy.REP"));
    const auto printedNow = StartsWith("The report of an earlier run had not been printed yet when the program ended.");
    EXPECT_GT(everywhere.size(), runs.size());
    // With a printer that works, a report reaches its file only so.
    EXPECT_EQ(std::ranges::count_if(told, [&](const std::string& text) { return Matches(filedInstead)(text); }),
              std::ssize(filed));
    EXPECT_THAT(told, Contains(printedNow));
    EXPECT_THAT(told, Each(AnyOf(filedInstead, printedNow)));
    EXPECT_FALSE(installation.has("results/REPORTS.waiting"));
    EXPECT_FALSE(installation.has("ii/REPORTS.waiting"));
    EXPECT_THAT(installation.errorLog(), IsEmpty());
}

TEST_F(StorageFaults, AReportNotYetPrintedWhenTheProgramEndedIsPrintedAtTheNextStartOrFiledWhereThatFails) {
    settings.path(formats::Path::ReportTarget) = "LPT1:";
    settings.languageCode = "D";
    platform::qt::useOffscreen();
    // A run, which writes the settings for the starts below.
    {
        const Printer printing([](const std::vector<std::string>&) { return true; });
        runOnce(1);
    }
    // A start and its run; `kept` is called at each change of the file of kept reports, and may kill it.
    const auto startAndKeep = [&](double score, const std::function<void()>& kept) {
        startAndRun(score, [&](const std::string& path) {
            if (holds(path, "REPORTS.waiting")) kept();
        });
    };
    // The last change of that file before the report goes to the printer marks it as sent: a kill there comes before.
    int changesBeforePrinting = 0;
    {
        int changes = 0;
        const Printer counted([&](const std::vector<std::string>&) {
            changesBeforePrinting = changes;
            return true;
        });
        startAndKeep(1, [&] { ++changes; });
    }
    ASSERT_GT(changesBeforePrinting, 0);
    const auto killedBeforePrinting = [&](double score) {
        const Printer unused([](const std::vector<std::string>&) -> bool {
            ADD_FAILURE() << "printed before the kill";
            return true;
        });
        int changes = 0;
        startAndKeep(score, [&] {
            if (++changes == changesBeforePrinting) throw Killed{};
        });
        ASSERT_TRUE(installation.has("results/REPORTS.waiting"));
    };
    const std::string file = installation.path("results/R/xy.REP");

    // The printer cannot take it at the next start: it goes to the report file, and the message says so.
    killedBeforePrinting(2);
    platform::usePdfPrinter(installation.path("missing/report.pdf"));
    {
        Windowless started(*this, installation.folder());
        loadInstallation(started.state);
        EXPECT_THAT(started.messages,
                    ElementsAre("Der Bericht ließ sich nicht drucken. Er wurde an die Datei\n" + file + "\nangefügt."));
    }
    EXPECT_THAT(installation.readLines("results/R/xy.REP"), Contains(StartsWith("VELMORA ")).Times(1));
    // At the start no alternative is in effect.
    EXPECT_THAT(installation.errorLog(), ElementsAre(EndsWith(",MAIN:error printing VELMORA Report ENO0000")));
    EXPECT_FALSE(installation.has("results/REPORTS.waiting"));

    // No printer, and a drive too full for the whole PDF file: no printout, and the report goes to its file.
    killedBeforePrinting(4);
    {
        test::SmallDrive drive(installation.path("results/printouts"), 64 * 1024);
        if (drive.mounted()) {
            platform::useNoPrinter();
            drive.fill(4096);
            Windowless started(*this, installation.folder());
            loadInstallation(started.state);
            EXPECT_THAT(started.messages, ElementsAre("Der Bericht ließ sich nicht drucken. Er wurde an die Datei\n" +
                                                      file + "\nangefügt."));
            EXPECT_THAT(base::listFiles(installation.path("results/printouts/"), "*.pdf*"), IsEmpty());
            EXPECT_THAT(installation.readLines("results/R/xy.REP"), Contains(StartsWith("VELMORA ")).Times(2));
        } else {
            std::cout << "no drive of its own: " << drive.failure() << '\n';
            loadInstallation(state);
        }
    }
    EXPECT_FALSE(installation.has("results/REPORTS.waiting"));

    // It can: printed once, and said so.
    killedBeforePrinting(3);
    platform::usePdfPrinter(installation.path("report.pdf"));
    for (int start = 0; start < 2; ++start) {
        Windowless started(*this, installation.folder());
        loadInstallation(started.state);
        if (start == 0) {
            EXPECT_THAT(started.messages, ElementsAre("Der Bericht eines früheren Durchgangs war noch nicht gedruckt, "
                                                      "als das Programm endete. Er ist jetzt gedruckt worden."));
        } else {
            EXPECT_THAT(started.messages, IsEmpty());
        }
    }
    platform::usePdfPrinter("");
    EXPECT_THAT(installation.readBytes("report.pdf"), StartsWith("%PDF"));
    EXPECT_THAT(installation.readLines("results/R/xy.REP"), Contains(StartsWith("VELMORA ")).Times(2))
        << "the printed one is not filed besides";
    EXPECT_FALSE(installation.has("results/REPORTS.waiting"));
}

/// The names in a folder of the installation, none where there is no such folder.
std::vector<std::string> namesIn(const test::Installation& installation, const std::string& folder) {
    std::vector<std::string> names;
    std::error_code missing;
    for (const auto& entry : std::filesystem::directory_iterator(installation.path(folder), missing))
        names.push_back(entry.path().filename().string());
    std::ranges::sort(names);
    return names;
}

TEST_F(StorageFaults, AKillWhileThePrintoutIsWrittenLeavesNoFileNamedLikeAPrintoutAndTheNextStartTakesTheRestAway) {
    settings.path(formats::Path::ReportTarget) = "LPT1:";
    installation.saveSettings();
    platform::useNoPrinter();
    int momentsOfThePrintout = 0;
    {
        const Fault counting([&](base::FileChange, const std::string& path, std::int64_t&) {
            if (inFolder(path, "printouts")) ++momentsOfThePrintout;
            return 0;
        });
        runOnce(1);
    }
    const std::vector<std::string> printed = namesIn(installation, "results/printouts");
    ASSERT_THAT(printed, ElementsAre(AllOf(StartsWith("xy-"), EndsWith(".pdf"))));
    ASSERT_GE(momentsOfThePrintout, 3) << "made, written and named";
    std::filesystem::remove(installation.path("results/printouts/" + printed[0]));

    const std::string file = installation.path("results/R/xy.REP");
    for (int kill = 1; kill <= momentsOfThePrintout; ++kill) {
        SCOPED_TRACE(testing::Message() << "killed at change " << kill << " of the printout");
        const bool german = kill % 2 == 0;
        settings.languageCode = german ? "D" : "USA";
        WriteVvor(state);
        const double score = 1 + kill;
        int changes = 0;
        startAndRun(score, [&](const std::string& path) {
            if (inFolder(path, "printouts") && ++changes == kill) throw Killed{};
        });
        EXPECT_THAT(namesIn(installation, "results/printouts"), Each(StartsWith(".xy-")));
        Windowless started(*this, installation.folder());
        loadInstallation(started.state);
        EXPECT_THAT(namesIn(installation, "results/printouts"), IsEmpty());
        // Being saved as a PDF file before the kill, so the report is filed rather than saved a second time, and the
        // message says what it was on its way to.
        EXPECT_EQ(reportCount(), kill);
        EXPECT_THAT(started.messages,
                    ElementsAre(german ? "Als das Programm endete, wurde der Bericht eines früheren Durchgangs gerade "
                                         "als PDF-Datei abgelegt, da kein Drucker eingerichtet ist; die Datei ist "
                                         "vielleicht nicht entstanden. Damit er nicht verloren geht, wurde er an die "
                                         "Datei\n" +
                                             file + "\nangefügt."
                                       : "When the program ended, the report of an earlier run was being saved as a "
                                         "PDF file, since no printer is set up; the file may not have been made. So "
                                         "that it is not lost, it has been added to the file\n" +
                                             file));
    }
    platform::usePdfPrinter("");
}

TEST_F(StorageFaults, AStartRemovesWhatEndedProgramsLeftUnderTemporaryNamesAndKeepsWhatRunningOnesWrite) {
    // Killed as the records of a run were kept: the file of waiting records made, but not yet written.
    const std::string waiting = ".results.waiting." + std::to_string(::getpid());
    int changes = 0;
    startAndRun(2, [&](const std::string& path) {
        if (path.ends_with("/" + waiting) && ++changes == 2) throw Killed{};
    });
    ASSERT_EQ(installation.readBytes("results/" + waiting), "");

    // Left by other programs of the suite in every folder where it writes.
    const test::RunningProcess running;
    const std::string ended = std::to_string(test::endedProcess());
    const std::string live = std::to_string(running.pid());
    const std::vector<std::string> folders{
        "", "results/", "results/R/", "results/v/", "results/VV/xy/", "results/printouts/", "ii/", "dbf/"};
    for (const std::string& folder : folders) {
        base::createFolder(installation.path(folder));
        for (const std::string& pid : {ended, live}) base::writeFile(installation.path(folder + ".R.DAT." + pid), "x");
    }
    Windowless started(*this, installation.folder());
    loadInstallation(started.state);
    EXPECT_FALSE(installation.has("results/" + waiting));
    for (const std::string& folder : folders) {
        EXPECT_FALSE(installation.has(folder + ".R.DAT." + ended)) << folder;
        EXPECT_TRUE(installation.has(folder + ".R.DAT." + live)) << folder;
    }
    EXPECT_THAT(storedScores(), Contains(2).Times(1));
}

TEST_F(StorageFaults, EachReportThatItsFileRefusesIsToldToWaitAndAllComeInTheirOrderOnceAtTheNextStart) {
    {
        const Fault locked([](base::FileChange, const std::string& path, std::int64_t&) {
            return path.ends_with("xy.REP") ? EACCES : 0;
        });
        runOnce(1);
        runOnce(2);
    }
    const auto waits = HasSubstr("Unable to write Report\n" + installation.path("results/R/xy.REP") +
                                 "\nIt is not lost: it waits in\n" + installation.path("results/REPORTS.waiting"));
    EXPECT_EQ(std::ranges::count_if(messages, [&](const std::string& text) { return Matches(waits)(text); }), 2);
    EXPECT_EQ(historyScores("results/v/1"), (std::vector<double>{1, 2}));

    messages.clear();
    loadInstallation(state);
    EXPECT_THAT(reportedScores(), ElementsAre(1, 2));
    EXPECT_THAT(messages, ElementsAre(StartsWith("Reports of earlier runs that could not be written then are now in "
                                                 "their files:\n")));
    EXPECT_FALSE(installation.has("results/REPORTS.waiting"));
}

// Runs of the same score leave equal reports and value-history lines: each run's are in their files, whether they go in
// at once or wait because their files refuse them, also where the start that adds them ends before taking them out of
// waiting, and no start adds them again.
TEST_F(StorageFaults, EqualReportsAndLinesOfTwoRunsAreTwoInTheirFiles) {
    const struct {
        const char* name;
        bool refused;
        bool killed;
    } cases[] = {{"at once", false, false}, {"waited", true, false}, {"waited, the start ended", true, true}};
    for (const auto& [name, refused, killed] : cases) {
        SCOPED_TRACE(name);
        for (const char* output : {"results/R/xy.REP", "results/v/1", "results/VV/xy/1"}) installation.remove(output);
        runOnce(7);
        {
            std::optional<Fault> refusing;
            if (refused) {
                refusing.emplace([](base::FileChange, const std::string& path, std::int64_t&) {
                    return path.ends_with("xy.REP") || inFolder(path, "v") || inFolder(path, "VV") ? EACCES : 0;
                });
            }
            runOnce(7);
            runOnce(7);
        }
        EXPECT_EQ(installation.has("results/REPORTS.waiting"), refused);
        bool ended = false;
        for (int start = 0; start < (killed ? 3 : 2); ++start) {
            Windowless started(*this, installation.folder());
            std::optional<Fault> ending;
            if (killed && start == 0) {
                ending.emplace([](base::FileChange change, const std::string& path, std::int64_t&) {
                    if (change == base::FileChange::Remove && holds(path, "REPORTS.waiting")) throw Killed{};
                    return 0;
                });
            }
            try {
                loadInstallation(started.state);
            } catch (const Killed&) {
                ended = true;
                ASSERT_TRUE(installation.has("results/REPORTS.waiting"));
            }
        }
        EXPECT_EQ(ended, killed);
        EXPECT_FALSE(installation.has("results/REPORTS.waiting"));
        EXPECT_THAT(reportedScores(), ElementsAre(7, 7, 7));
        for (const char* history : {"results/v/1", "results/VV/xy/1"}) {
            EXPECT_THAT(historyScores(history), ElementsAre(7, 7, 7)) << history;
            EXPECT_THAT(installation.readLines(history), Each(installation.readLines(history)[0])) << "equal lines";
        }
    }
}

TEST_F(StorageFaults, ARunWhoseRecordsCouldBeKeptNowhereWritesItsHistoryLinesAndReportOnceWhenItIsStoredAtLast) {
    std::optional<Fault> locked;
    locked.emplace([](base::FileChange, const std::string& path, std::int64_t&) {
        return holds(path, "results.waiting") ? EPERM : 0;
    });
    runOnce(1);
    EXPECT_THAT(messages, Contains(HasSubstr("It is now only in\n" + shownExchange("R.DAT"))));
    // A start while the lock lasts stores nothing, and writes nothing of the run either.
    loadInstallation(state);
    EXPECT_FALSE(installation.has("results/v/1"));
    EXPECT_FALSE(installation.has("results/R/xy.REP"));

    locked.reset();
    clockAheadSeconds = 60;
    messages.clear();
    loadInstallation(state);
    EXPECT_THAT(storedScores(), ElementsAre(1));
    EXPECT_THAT(historyScores("results/v/1"), ElementsAre(1));
    EXPECT_THAT(historyScores("results/VV/xy/1"), ElementsAre(1));
    EXPECT_THAT(reportedScores(), ElementsAre(1));
    EXPECT_THAT(messages, ElementsAre(storedNow()));
}

TEST_F(StorageFaults, ValueHistoriesThatRefuseTheirLinesHaveThemWaitUntilTheNextStartAddsEachOnce) {
    struct Case {
        const char* name;
        base::FileFault fault;
        /// Where the lines wait.
        const char* place;
    };
    const std::vector<Case> cases{
        {"the results folder on a full disk",
         [](base::FileChange change, const std::string& path, std::int64_t& room) {
             if (!inFolder(path, "results")) return 0;
             room = 0;
             return change == base::FileChange::Remove ? 0 : ENOSPC;
         },
         "ii/REPORTS.waiting"},
        {"the value histories and their folders not writable",
         [](base::FileChange, const std::string& path, std::int64_t&) {
             return inFolder(path, "v") || inFolder(path, "VV") ? EACCES : 0;
         },
         "results/REPORTS.waiting"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        installation.remove("results/v/1");
        installation.remove("results/VV/xy/1");
        installation.remove("results/R/xy.REP");
        {
            const Fault fault(test.fault);
            for (const double score : {1, 2, 3}) {
                messages.clear();
                runOnce(score);
                for (const char* history : {"v\\1", "VV\\xy\\1"}) {
                    EXPECT_THAT(messages, Contains(StartsWith("MAIN:file open error: " + results(history))));
                    EXPECT_THAT(messages, Contains("The value of this run could not be added to the value history\n" +
                                                   shownResults(history) + "\nIt is not lost: it waits in\n" +
                                                   installation.path(test.place) +
                                                   "\nand goes into its file at the next start, once the file can "
                                                   "be written again."));
                }
            }
        }
        EXPECT_FALSE(installation.has("results/v/1"));
        EXPECT_FALSE(installation.has("results/VV/xy/1"));

        for (int start = 0; start < 2; ++start) {
            Windowless started(*this, installation.folder());
            loadInstallation(started.state);
            const auto added =
                "Values of earlier runs that could not be added to the value history then are now in "
                "their files:\n" +
                shownResults("v\\1") + "\n" + shownResults("VV\\xy\\1");
            if (start == 0) {
                EXPECT_THAT(started.messages, Contains(added));
            } else {
                EXPECT_THAT(started.messages, IsEmpty());
            }
        }
        EXPECT_THAT(historyScores("results/v/1"), ElementsAre(1, 2, 3));
        EXPECT_THAT(historyScores("results/VV/xy/1"), ElementsAre(1, 2, 3));
        EXPECT_THAT(reportedScores(), ElementsAre(1, 2, 3));
        EXPECT_FALSE(installation.has(test.place));
    }
    EXPECT_THAT(storedScores(), ElementsAre(1, 2, 3, 1, 2, 3));
}

// A start on a disk that is still full tells of everything that still waits, naming each file that it waits for, in
// the user's language.
TEST_F(StorageFaults, AStartOnADiskThatIsStillFullNamesEveryFileThatWaits) {
    const Fault full([](base::FileChange change, const std::string& path, std::int64_t& room) {
        if (!inFolder(path, "results")) return 0;
        room = 0;
        return change == base::FileChange::Remove ? 0 : ENOSPC;
    });
    // A run of the guest, whose code is xy, and one of K12.
    runOnce(1);
    ASSERT_TRUE(ReadPersonCodeFile(state, "K12"));
    runOnce(2);

    const std::string kept = shownExchange("REPORTS.waiting");
    const auto named = [&](const std::vector<std::string>& files) {
        std::vector<std::string> shown;
        for (const std::string& file : files) shown.push_back(shownResults(file));
        return base::join(shown, "\n");
    };
    const auto errors = [&](const std::vector<std::string>& files) {
        std::vector<std::string> texts;
        for (const std::string& file : files) {
            texts.push_back("MAIN:file open error: " + results(file) + "\r\n" + formats::systemErrorText(ENOSPC));
        }
        return base::join(texts, "\n");
    };
    const std::vector<std::string> histories{"v\\1", "VV\\xy\\1", "VV\\K12\\1"};
    const std::vector<std::string> reports{"R\\xy.REP", "R\\K12.REP"};
    const std::tuple<const char*, std::string, std::string> languages[] = {
        {"USA",
         "Values of earlier runs still wait in\n" + kept + "\nbecause their value histories\n" + named(histories) +
             "\ncannot be written.\n\n",
         "Reports of earlier runs still wait in\n" + kept + "\nbecause their files\n" + named(reports) +
             "\ncannot be written.\n\n"},
        {"D",
         "In\n" + kept + "\nwarten noch Werte früherer Durchgänge, weil sich ihre Werteverläufe\n" + named(histories) +
             "\nnicht beschreiben lassen.\n\n",
         "In\n" + kept + "\nwarten noch Berichte früherer Durchgänge, weil sich ihre Dateien\n" + named(reports) +
             "\nnicht beschreiben lassen.\n\n"},
    };
    for (const auto& [language, values, reportsWait] : languages) {
        SCOPED_TRACE(language);
        settings.languageCode = language;
        WriteVvor(state);
        Windowless started(*this, installation.folder());
        loadInstallation(started.state);
        EXPECT_THAT(started.messages, Contains(values + errors(histories)));
        EXPECT_THAT(started.messages, Contains(reportsWait + errors(reports)));
        // The records wait beside them, and each table that refuses them is named with the file they wait in.
        for (const char* table : {"GW.DBF", "EW.DBF", "SW.DBF"}) {
            EXPECT_THAT(started.messages,
                        Contains(AllOf(HasSubstr(shownExchange("results.waiting")), HasSubstr(shownResults(table)))));
        }
    }
}

/// The outputs of a run that may be killed while each of its messages is on screen.
struct MessageKill {
    const char* name;
    /// The report goes to a printer, on a machine that has none.
    bool printer = false;
    /// In force while the runs are killed; lifted for the last start.
    base::FileFault fault;
};

class StorageFaultsAtMessages : public StorageFaults, public testing::WithParamInterface<MessageKill> {};

TEST_P(StorageFaultsAtMessages, AKillWhileAnyMessageOfAStartOrARunIsOnScreenLosesNoOutputAndDoublesNone) {
    platform::qt::useOffscreen();
    struct PrinterBack {
        ~PrinterBack() { platform::usePdfPrinter(""); }
    } printerBack;
    if (GetParam().printer) {
        settings.path(formats::Path::ReportTarget) = "LPT1:";
        installation.saveSettings();
        platform::useNoPrinter();
    }
    // A run of this session first, which writes the settings for the starts below.
    runOnce(1);
    refusing = GetParam().fault;
    // How many messages a start and a run show, where the start finds what the run before it left.
    startAndRun(2, [](const std::string&) {});
    int messagesOfARun = 0;
    startAndRun(
        3, [](const std::string&) {}, [] {}, [&](const std::string&) { ++messagesOfARun; });
    ASSERT_GT(messagesOfARun, 0);
    std::vector<double> left{1, 2, 3};
    int kills = 0;
    for (int kill = 1; kill <= messagesOfARun; ++kill) {
        SCOPED_TRACE(testing::Message() << "killed at message " << kill << " of " << messagesOfARun);
        const double score = 3 + kill;
        int shown = 0;
        startAndRun(
            score, [](const std::string&) {}, [] {},
            [&](const std::string&) {
                if (++shown < kill) return;
                ++kills;
                throw Killed{};
            });
        if (leftItsResult(score)) left.push_back(score);
    }
    EXPECT_EQ(kills, messagesOfARun);
    refusing = {};
    Windowless started(*this, installation.folder());
    loadInstallation(started.state);

    EXPECT_THAT(storedScores(), ElementsAreArray(left));
    if (GetParam().printer) {
        // The PDF file took each report once, and none went to the report file besides.
        std::error_code none;
        const auto printouts = std::filesystem::directory_iterator(installation.path("results/printouts"), none);
        EXPECT_EQ(std::distance(begin(printouts), end(printouts)), std::ssize(left));
        EXPECT_THAT(reportedScores(), IsEmpty());
        EXPECT_THAT(started.messages, IsEmpty());
    } else {
        EXPECT_THAT(historyScores("results/v/1"), ElementsAreArray(left));
        EXPECT_THAT(historyScores("results/VV/xy/1"), ElementsAreArray(left));
        EXPECT_THAT(reportedScores(), ElementsAreArray(left));
    }
    EXPECT_FALSE(installation.has("results/REPORTS.waiting"));
    EXPECT_FALSE(installation.has("ii/REPORTS.waiting"));
}

INSTANTIATE_TEST_SUITE_P(Outputs, StorageFaultsAtMessages,
                         testing::Values(MessageKill{.name = "PrintedToAPdfFile", .printer = true},
                                         MessageKill{.name = "RefusedByTheirFiles",
                                                     .fault =
                                                         [](base::FileChange, const std::string& path, std::int64_t&) {
                                                             return inFolder(path, "v") || inFolder(path, "VV") ||
                                                                            path.ends_with("xy.REP")
                                                                        ? EACCES
                                                                        : 0;
                                                         }}),
                         [](const testing::TestParamInfo<MessageKill>& info) { return std::string(info.param.name); });

/// Refuses every change of the file, as the system does for one that is made immutable: it can be neither removed,
/// replaced nor added to, while its folder takes other files.
base::FileFault immutable(const std::string& folderAndName) {
    return [folderAndName](base::FileChange, const std::string& path, std::int64_t&) {
        std::string host = path;
        std::ranges::replace(host, '\\', '/');
        return host.ends_with('/' + folderAndName) ? EPERM : 0;
    };
}

/// What a start says of a note or a file of what waits that it could not remove.
std::string staysText(const std::string& shownPath, const std::string& language, bool note) {
    if (language == "D") {
        return "Die Datei\n" + shownPath +
               "\nließ sich nicht entfernen: Der Zugriff wurde verweigert: Die Datei oder ihr Ordner ist "
               "schreibgeschützt.\nSie bleibt, schadet aber nicht: " +
               (note ? "Das Ergebnis des Durchgangs, den sie vermerkt, ist aufbewahrt, und kein späterer Start "
                       "speichert es noch einmal."
                     : "Was darin wartete, steht jetzt in seinen Dateien, und kein späterer Start fügt es noch "
                       "einmal hinzu.");
    }
    return "The file\n" + shownPath +
           "\ncould not be removed: Access was denied: the file or its folder is write-protected.\nIt stays, but does "
           "no harm: " +
           (note ? "the result of the run that it notes is kept, and no later start stores it again."
                 : "what waited in it is in its files now, and no later start adds it again.");
}

// A run that the program ended before storing is stored by the next start, whose note of the run then cannot be
// removed: that start says so once, and no later start stores the run again, nor prints its report again.
TEST_F(StorageFaults, ARunWhoseNoteCannotBeRemovedIsStoredOnceHoweverManyStartsFollow) {
    platform::qt::useOffscreen();
    struct PrinterBack {
        ~PrinterBack() { platform::usePdfPrinter(""); }
    } printerBack;
    runOnce(1);
    const std::array<int, 3> ofOneRun = counts();
    std::vector<double> scores{1};
    std::vector<double> filed{1};
    const struct {
        const char* language;
        /// The report goes to a printer, on a machine that has none.
        bool printer;
    } cases[] = {{"USA", false}, {"D", false}, {"D", true}, {"USA", true}};
    for (const auto& [language, printer] : cases) {
        SCOPED_TRACE(std::string(language) + (printer ? " printed" : ""));
        const double score = std::ssize(scores) + 1.0;
        settings.languageCode = language;
        if (printer) {
            settings.path(formats::Path::ReportTarget) = "LPT1:";
            platform::useNoPrinter();
        }
        WriteVvor(state);
        clockAheadSeconds = 0;
        std::filesystem::remove_all(installation.path("results/printouts"));
        // Ended the moment the exercise has left its result.
        runUntilKilled([&] {
            result(score)();
            throw Killed{};
        });
        ASSERT_TRUE(leftItsResult(score));
        ASSERT_TRUE(installation.has("ii/R.DAT.run"));
        scores.push_back(score);
        if (!printer) filed.push_back(score);
        const std::string said = staysText(shownExchange("R.DAT.run"), language, true);
        using Said = testing::Matcher<std::vector<std::string>>;
        const Said firstSays =
            printer
                ? Said(UnorderedElementsAre(
                      said, StartsWith(language == std::string("D") ? "Es ist kein Drucker" : "No printer is set up")))
                : Said(ElementsAre(said));
        startWhileItStays(
            "ii/R.DAT.run", immutable, 4, firstSays,
            [&](int) {
                holdsEachRunOnce(scores, ofOneRun, "14:05:09", score);
                EXPECT_EQ(reportCount(), std::ssize(filed));
                EXPECT_THAT(namesIn(installation, "results/printouts"), SizeIs(printer ? 1 : 0));
            },
            [&](int start) {
                // The starts between speak the other language, in which the run's records name its exercise
                // otherwise.
                settings.languageCode = (start == 2 || start == 3) == (std::string_view(language) == "D") ? "USA" : "D";
                WriteVvor(state);
                clockAheadSeconds = 60 * start;
            });
    }
}

// While the note of a run stays, because it cannot be removed, the runs after it have no note of their own: each is
// stored once, at once, and no later start takes its result for the noted run's and stores it again. A run that gives
// the tables no record at all is known by its note too, and its report is not printed again.
TEST_F(StorageFaults, WhileANoteCannotBeRemovedEveryRunAfterItIsStoredOnceAndOneWithoutRecordsIsPrintedOnce) {
    platform::qt::useOffscreen();
    struct PrinterBack {
        ~PrinterBack() { platform::usePdfPrinter(""); }
    } printerBack;
    // Each start a minute later, so that no two runs bear the same time.
    const auto start = [&] {
        clockAheadSeconds += 60;
        Windowless started(*this, installation.folder());
        loadInstallation(started.state);
    };
    runOnce(1);
    // Ended as it keeps its records, once its note says when it ended.
    bool ended = false;
    runUntilKilled(
        [&] {
            result(2)();
            ended = true;
        },
        [&](base::FileChange, const std::string& path, std::int64_t&) {
            if (ended && holds(path, "results.waiting")) throw Killed{};
            return 0;
        });
    {
        const Fault stays(immutable("ii/R.DAT.run"));
        start();
        clockAheadSeconds += 60;
        runUntilKilled(result(3));
        start();
        start();
    }
    start();
    EXPECT_THAT(storedScores(), ElementsAre(1, 2, 3));
    for (const char* history : {"results/v/1", "results/VV/xy/1"})
        EXPECT_THAT(historyScores(history), ElementsAre(1, 2, 3)) << history;
    EXPECT_EQ(reportCount(), 3);

    // No table takes a record; the reports are printed, on a machine without a printer into PDF files.
    for (const formats::Output output : {formats::Output::GwRecord, formats::Output::EwRecord,
                                         formats::Output::EwRecordWhenCancelled, formats::Output::SwRecords})
        settings.outputFlags.clear(output);
    settings.path(formats::Path::ReportTarget) = "LPT1:";
    WriteVvor(state);
    platform::useNoPrinter();
    std::filesystem::remove_all(installation.path("results/printouts"));
    runUntilKilled([&] {
        result(4)();
        throw Killed{};
    });
    {
        const Fault stays(immutable("ii/R.DAT.run"));
        for (int again = 0; again < 3; ++again) start();
    }
    start();
    EXPECT_THAT(namesIn(installation, "results/printouts"), SizeIs(1));
    EXPECT_THAT(historyScores("results/v/1"), ElementsAre(1, 2, 3, 4));
    EXPECT_THAT(storedScores(), ElementsAre(1, 2, 3));
    for (const char* file : {"ii/R.DAT.run", "ii/R.DAT.done"}) EXPECT_FALSE(installation.has(file)) << file;
}

// While the note of a run that a start stored stays, the next run is noted beside it: the program ended the moment
// that run left its result, the starts after it store it once, with its own time, whether the old note is free again
// at the first of them, at a later one or only at the last, and say nothing more.
TEST_F(StorageFaults, ALaterRunEndedWhileAnEarlierRunsNoteStaysIsStoredOnceWithItsOwnTime) {
    const auto endedAtItsResult = [&](double score) {
        return [this, score] {
            result(score)();
            throw Killed{};
        };
    };
    runOnce(1);
    const std::array<int, 3> ofOneRun = counts();
    std::vector<double> scores{1};
    const struct {
        const char* language;
        /// Which of the three starts after the second run finds the first run's note free again.
        int freeAt;
    } cases[] = {{"USA", 1}, {"D", 2}, {"USA", 3}, {"D", 3}};
    for (const auto& [language, freeAt] : cases) {
        SCOPED_TRACE(testing::Message() << language << ", free at start " << freeAt);
        settings.languageCode = language;
        WriteVvor(state);
        const double first = std::ssize(scores) + 1.0;
        const double second = first + 1;
        clockAheadSeconds = 0;
        runUntilKilled(endedAtItsResult(first));
        ASSERT_TRUE(leftItsResult(first));
        {
            const Fault stays(immutable("ii/R.DAT.run"));
            clockAheadSeconds = 60;
            Windowless started(*this, installation.folder());
            loadInstallation(started.state);
            EXPECT_THAT(started.messages, ElementsAre(staysText(shownExchange("R.DAT.run"), language, true)));
            // The second run, ten minutes later, ends the moment it has left its result.
            clockAheadSeconds = 600;
            runUntilKilled(endedAtItsResult(second));
        }
        ASSERT_TRUE(leftItsResult(second));
        scores.push_back(first);
        scores.push_back(second);
        for (int start = 1; start <= 3; ++start) {
            SCOPED_TRACE(testing::Message() << "start " << start);
            std::optional<Fault> stays;
            if (start != freeAt) stays.emplace(immutable("ii/R.DAT.run"));
            clockAheadSeconds = 3600 * start;
            Windowless started(*this, installation.folder());
            loadInstallation(started.state);
            EXPECT_THAT(started.messages, IsEmpty());
            holdsEachRunOnce(scores, ofOneRun, "14:15:09", second);
            EXPECT_EQ(reportCount(), std::ssize(scores));
        }
        for (const std::string& name : namesIn(installation, "ii"))
            EXPECT_THAT(name, Not(StartsWith("R.DAT."))) << "nothing of the runs is left";
    }
}

/// What the user is told where neither place takes the note of a run: the two files, then `causes`, which names each
/// with its cause.
std::string notNotedText(const std::string& language, const std::string& first, const std::string& second,
                         const std::string& causes) {
    if (language == "D") {
        return "Die Übung kann nicht beginnen: trainhub kann weder in\n" + first + "\nnoch in\n" + second +
               "\nvermerken, dass sie beginnt.\n\n" + causes +
               "\nOhne diesen Vermerk ginge ihr Ergebnis verloren, wenn trainhub vor dem Speichern beendet würde. "
               "Bitte sorgen Sie dafür, dass sich eine dieser Dateien beschreiben lässt, und starten Sie die Übung "
               "dann noch einmal.";
    }
    return "The exercise cannot start: trainhub can note neither in\n" + first + "\nnor in\n" + second +
           "\nthat it begins.\n\n" + causes +
           "\nWithout that note, its result would be lost if trainhub were ended before storing it. Please make sure "
           "that one of these files can be written, then start the exercise again.";
}

// Where the notes in both places stay, a run could be noted nowhere: no exercise begins while they do, and the user is
// told why in their language; once one of them is free, the runs go on as ever.
TEST_F(StorageFaults, WhileTheNotesInBothPlacesStayNoExerciseBeginsAndTheUserIsToldWhy) {
    const base::FileFault bothStay = [](base::FileChange change, const std::string& path, std::int64_t& room) {
        const int first = immutable("ii/R.DAT.run")(change, path, room);
        return first != 0 ? first : immutable("ii/R.DAT.run2")(change, path, room);
    };
    const auto endedAtItsResult = [&](double score) {
        return [this, score] {
            result(score)();
            throw Killed{};
        };
    };
    runOnce(1);
    runUntilKilled(endedAtItsResult(2));
    {
        const Fault stays(immutable("ii/R.DAT.run"));
        runUntilKilled(endedAtItsResult(3));
    }
    ASSERT_TRUE(installation.has("ii/R.DAT.run2"));
    const std::string first = shownExchange("R.DAT.run");
    const std::string second = shownExchange("R.DAT.run2");
    // The cause of each in the user's language, the file named as in the rest of the message.
    const auto causes = [&](const std::string& cause) {
        return first + ": " + cause + "\n" + second + ": " + cause + "\n";
    };
    const std::pair<const char*, std::string> languages[] = {
        {"USA",
         notNotedText("USA", first, second, causes("Access was denied: the file or its folder is write-protected."))},
        {"D", notNotedText("D", first, second,
                           causes("Der Zugriff wurde verweigert: Die Datei oder ihr Ordner ist schreibgeschützt."))},
    };
    {
        const Fault stay(bothStay);
        for (const auto& [language, why] : languages) {
            SCOPED_TRACE(language);
            settings.languageCode = language;
            WriteVvor(state);
            Windowless started(*this, installation.folder());
            loadInstallation(started.state);
            const size_t programs = commands.size();
            for (int again = 0; again < 2; ++again) {
                started.messages.clear();
                ASSERT_TRUE(LoadAlternative(started.state, 1, 1));
                EXPECT_FALSE(StartExercise(started.session));
                started.settle();
                EXPECT_THAT(started.messages, ElementsAre(why));
            }
            EXPECT_EQ(commands.size(), programs) << "no exercise has begun";
            EXPECT_THAT(installation.errorLog(), Contains(HasSubstr("R.DAT.run2 could not be rewritten")));
        }
    }
    EXPECT_THAT(storedScores(), ElementsAre(1, 2, 3));
    Windowless started(*this, installation.folder());
    loadInstallation(started.state);
    willRun({result(4)});
    ASSERT_TRUE(LoadAlternative(started.state, 1, 1));
    EXPECT_TRUE(StartExercise(started.session));
    started.settle();
    EXPECT_THAT(storedScores(), ElementsAre(1, 2, 3, 4));
    EXPECT_THAT(historyScores("results/v/1"), ElementsAre(1, 2, 3, 4));
    EXPECT_EQ(reportCount(), 4);
}

// Where a folder stands in each place of the note, the exercise does not begin either, and the user is told that of
// each file, in their language, rather than that the exchange folder, which takes files, cannot be written; once a
// place is free again, the runs go on as ever.
TEST_F(StorageFaults, WhereFoldersStandInBothPlacesOfTheNoteNoExerciseBeginsAndTheUserIsToldThatOfEach) {
    runOnce(1);
    const std::string first = shownExchange("R.DAT.run");
    const std::string second = shownExchange("R.DAT.run2");
    for (const char* name : {"ii/R.DAT.run", "ii/R.DAT.run2"}) base::createFolder(installation.path(name));
    const std::pair<const char*, std::string> languages[] = {
        {"USA", notNotedText("USA", first, second,
                             first + ": A folder of that name stands there.\n" + second +
                                 ": A folder of that name stands there.\n")},
        {"D", notNotedText("D", first, second,
                           first + ": Dort steht ein Ordner dieses Namens.\n" + second +
                               ": Dort steht ein Ordner dieses Namens.\n")},
    };
    for (const auto& [language, why] : languages) {
        SCOPED_TRACE(language);
        settings.languageCode = language;
        WriteVvor(state);
        Windowless started(*this, installation.folder());
        loadInstallation(started.state);
        EXPECT_THAT(started.messages, IsEmpty());
        const size_t programs = commands.size();
        ASSERT_TRUE(LoadAlternative(started.state, 1, 1));
        EXPECT_FALSE(StartExercise(started.session));
        started.settle();
        EXPECT_THAT(started.messages, ElementsAre(why));
        EXPECT_EQ(commands.size(), programs) << "no exercise has begun";
        EXPECT_THAT(installation.errorLog(), Contains(HasSubstr("R.DAT.run2 could not be created (")));
    }
    EXPECT_THAT(storedScores(), ElementsAre(1));
    std::filesystem::remove(installation.path("ii/R.DAT.run2"));
    runOnce(2);
    EXPECT_THAT(storedScores(), ElementsAre(1, 2));
    EXPECT_THAT(historyScores("results/v/1"), ElementsAre(1, 2));
    EXPECT_TRUE(std::filesystem::is_directory(installation.path("ii/R.DAT.run")));
}

// The same where a folder stands in place of the result file, which goes before each run, or of the instruction: the
// user is told that of the file.
TEST_F(StorageFaults, WhereAFolderStandsInPlaceOfTheResultOrTheInstructionNoExerciseBeginsAndTheUserIsToldThat) {
    runOnce(1);
    const struct {
        const char* name;
        /// The line of the error log, also shown, that names the file and the system's cause.
        std::string logged;
    } cases[] = {
        {"R.DAT", "MAIN:file open error: " + exchange("R.DAT") + "\r\nerror number 21: Is a directory "},
        {"INSTRU", "File " + exchange("INSTRU") + " could not be created (The file could not be accessed.)\n"},
    };
    for (const auto& [name, logged] : cases) {
        for (const char* language : {"USA", "D"}) {
            SCOPED_TRACE(std::string(name) + ' ' + language);
            settings.languageCode = language;
            WriteVvor(state);
            const std::string file = installation.path("ii/" + std::string(name));
            std::filesystem::remove(file);
            std::filesystem::create_directory(file);
            const std::string why =
                std::string(language) == "D"
                    ? "Die Übung kann nicht beginnen: trainhub kann die Datei\n" + shownExchange(name) +
                          "\nnicht verwenden. Dort steht ein Ordner dieses Namens.\nÜber diese Datei gibt trainhub "
                          "der Übung ihre Anleitung oder nimmt ihr Ergebnis entgegen. Bitte verschieben Sie den Ordner "
                          "oder benennen Sie ihn um, und starten Sie die Übung dann noch einmal."
                    : "The exercise cannot start: trainhub cannot use the file\n" + shownExchange(name) +
                          "\nA folder of that name stands there. trainhub uses this file to hand the exercise its "
                          "instruction or to take back its result. Please move or rename that folder, then start the "
                          "exercise again.";
            Windowless started(*this, installation.folder());
            loadInstallation(started.state);
            const size_t programs = commands.size();
            ASSERT_TRUE(LoadAlternative(started.state, 1, 1));
            EXPECT_FALSE(StartExercise(started.session));
            started.settle();
            EXPECT_THAT(started.messages, ElementsAre(logged, why));
            EXPECT_EQ(commands.size(), programs) << "no exercise has begun";
            std::filesystem::remove(file);
        }
    }
    runOnce(2);
    EXPECT_THAT(storedScores(), ElementsAre(1, 2));
}

// A run that gives the tables no record, stored at the next start while its note cannot be removed: that start says
// once that the note stays, and no later one writes its outputs again.
TEST_F(StorageFaults, ARunWithoutRecordsWhoseNoteCannotBeRemovedIsSaidToLeaveItByTheStartThatStoresIt) {
    for (const formats::Output output : {formats::Output::GwRecord, formats::Output::EwRecord,
                                         formats::Output::EwRecordWhenCancelled, formats::Output::SwRecords})
        settings.outputFlags.clear(output);
    std::vector<double> scores;
    for (const char* language : {"USA", "D"}) {
        SCOPED_TRACE(language);
        settings.languageCode = language;
        WriteVvor(state);
        const double score = std::ssize(scores) + 1.0;
        runUntilKilled([&] {
            result(score)();
            throw Killed{};
        });
        ASSERT_TRUE(leftItsResult(score));
        scores.push_back(score);
        const std::string said = staysText(shownExchange("R.DAT.run"), language, true);
        startWhileItStays("ii/R.DAT.run", immutable, 3, ElementsAre(said), [&](int) {
            EXPECT_THAT(historyScores("results/v/1"), ElementsAreArray(scores));
            EXPECT_EQ(reportCount(), std::ssize(scores));
        });
    }
    EXPECT_EQ(recordCount("GW"), 0);
}

// A file of what waits that cannot be removed, once all that waited in it is in its files, is said to stay by the
// start that added the last of it, once: no later start adds any of it again or says that it is added or waits, and
// the runs after it are stored as ever.
TEST_F(StorageFaults, AFileOfWhatWaitsThatCannotBeRemovedHasWhatWaitedInItAddedOnceAndIsToldOfOnce) {
    const auto tableFull = [](base::FileChange change, const std::string& path, std::int64_t& room) {
        if (change == base::FileChange::Write && path.ends_with("EW.DBF") && room > 100) {
            room = 100;
            return ENOSPC;
        }
        return 0;
    };
    const auto reportRefused = [](base::FileChange, const std::string& path, std::int64_t&) {
        return path.ends_with("xy.REP") ? EACCES : 0;
    };
    /// Beside the tables no new file can be made, so what waits goes into the exchange folder.
    const auto noNewFileBesideTables = [](const base::FileFault& fault) -> base::FileFault {
        return [fault](base::FileChange change, const std::string& path, std::int64_t& room) {
            return holds(path, "/results/.") && change == base::FileChange::Open ? ENOSPC : fault(change, path, room);
        };
    };
    const std::string tableAdded = "Results of earlier runs that had to wait are now stored in the table\n";
    const std::string tableAddedGerman =
        "Ergebnisse früherer Durchgänge, die warten mussten, stehen jetzt in der Tabelle\n";
    const std::string reportAdded = "Reports of earlier runs that could not be written then are now in their files:\n";
    const std::string reportAddedGerman =
        "Berichte früherer Durchgänge, die sich damals nicht schreiben ließen, stehen jetzt in ihren Dateien:\n";
    const struct {
        const char* file;
        const char* language;
        base::FileFault waiting;
        std::string added;
    } cases[] = {
        {"results/results.waiting", "USA", tableFull, tableAdded + shownResults("EW.DBF")},
        {"results/results.waiting", "D", tableFull, tableAddedGerman + shownResults("EW.DBF")},
        {"ii/results.waiting", "D", noNewFileBesideTables(tableFull), tableAddedGerman + shownResults("EW.DBF")},
        {"ii/results.waiting", "USA", noNewFileBesideTables(tableFull), tableAdded + shownResults("EW.DBF")},
        {"results/REPORTS.waiting", "USA", reportRefused, reportAdded + shownResults("R\\xy.REP")},
        {"results/REPORTS.waiting", "D", reportRefused, reportAddedGerman + shownResults("R\\xy.REP")},
        {"ii/REPORTS.waiting", "D", noNewFileBesideTables(reportRefused),
         reportAddedGerman + shownResults("R\\xy.REP")},
        {"ii/REPORTS.waiting", "USA", noNewFileBesideTables(reportRefused), reportAdded + shownResults("R\\xy.REP")},
    };
    runOnce(1);
    const std::array<int, 3> ofOneRun = counts();
    std::vector<double> scores{1};
    for (const auto& [file, language, waiting, added] : cases) {
        SCOPED_TRACE(std::string(file) + ' ' + language);
        settings.languageCode = language;
        WriteVvor(state);
        const double score = std::ssize(scores) + 1.0;
        {
            const Fault fault(waiting);
            messages.clear();
            runOnce(score);
        }
        scores.push_back(score);
        ASSERT_TRUE(installation.has(file));
        EXPECT_THAT(messages, Contains(HasSubstr(installation.path(file))));
        startWhileItStays(
            file, immutable, 4, UnorderedElementsAre(added, staysText(installation.path(file), language, false)),
            [&](int start) {
                if (start == 3) {
                    // A run while the file stays is stored as ever.
                    messages.clear();
                    const double next = std::ssize(scores) + 1.0;
                    runOnce(next);
                    scores.push_back(next);
                    EXPECT_THAT(messages, IsEmpty());
                }
                EXPECT_THAT(storedScores(), ElementsAreArray(scores));
                const int runs = static_cast<int>(scores.size());
                EXPECT_EQ(counts(), (std::array{runs * ofOneRun[0], runs * ofOneRun[1], runs * ofOneRun[2]}));
                EXPECT_THAT(historyScores("results/v/1"), ElementsAreArray(scores));
                EXPECT_EQ(reportCount(), std::ssize(scores));
            });
        for (const char* left : {"results/results.waiting", "ii/results.waiting", "results/REPORTS.waiting",
                                 "ii/REPORTS.waiting", "ii/R.DAT.run"})
            EXPECT_FALSE(installation.has(left)) << left;
    }
}

/// Lets the file only be added to, as the system does for one that is made append-only: it can be neither removed nor
/// replaced, while its folder takes other files.
base::FileFault appendOnly(const std::string& folderAndName) {
    return [folderAndName](base::FileChange change, const std::string& path, std::int64_t&) {
        std::string host = path;
        std::ranges::replace(host, '\\', '/');
        const bool replaced = change == base::FileChange::Rename || change == base::FileChange::Remove;
        return replaced && host.ends_with('/' + folderAndName) ? EPERM : 0;
    };
}

// The outputs that a run kept aside before the program ended wait in a file that can only be added to, behind a report
// that waits there for another file: the start that writes them all says once that the file stays and does no harm,
// and no later start writes any of them again.
TEST_F(StorageFaults, WhatWaitsInAFileThatCanOnlyBeAddedToIsWrittenOnceAndTheFileIsSaidToStay) {
    const std::string otherReport = results("R/JM1.REP");
    std::vector<double> scores;
    for (const char* language : {"USA", "D"}) {
        SCOPED_TRACE(language);
        settings.languageCode = language;
        WriteVvor(state);
        const double score = std::ssize(scores) + 1.0;
        // Ended as it keeps its records: its value-history lines and report are kept aside already.
        bool ended = false;
        runUntilKilled(
            [&] {
                result(score)();
                ended = true;
            },
            [&](base::FileChange, const std::string& path, std::int64_t&) {
                if (ended && holds(path, "results.waiting")) throw Killed{};
                return 0;
            });
        ASSERT_TRUE(keepRunOutputs(state, "another run",
                                   {{.kind = RunOutput::Kind::Report, .path = otherReport, .lines = {language}}}));
        scores.push_back(score);
        const std::string said = staysText(installation.path("results/REPORTS.waiting"), language, false);
        startWhileItStays("results/REPORTS.waiting", appendOnly, 3, ElementsAre(said), [&](int) {
            EXPECT_THAT(storedScores(), ElementsAreArray(scores));
            for (const char* history : {"results/v/1", "results/VV/xy/1"})
                EXPECT_THAT(historyScores(history), ElementsAreArray(scores)) << history;
            EXPECT_EQ(reportCount(), std::ssize(scores));
            // The report that waited for another file is in it once.
            EXPECT_EQ(std::ranges::count(installation.readLines("results/R/JM1.REP"), std::string(language)), 1);
        });
    }
}

// A run ended while what it kept aside waits in a file that can then only be added to: whether the program ended
// before anything reached its file or once all of it had and only the file was left to remove, the next start says once
// that the file stays and does no harm, and no later start says anything or writes anything again.
TEST_F(StorageFaults, AFileThatCanOnlyBeAddedToIsSaidToStayOnceAfterARunEndedWhileItsOutputsOrRecordsWaitedInIt) {
    const struct {
        const char* file;
        const char* endedAt;
        /// Ends the run at this change of a file, once the exercise has left its result.
        std::function<bool(base::FileChange change, const std::string& path)> ends;
    } cases[] = {
        {"results/REPORTS.waiting", "as its records are kept",
         [](base::FileChange, const std::string& path) { return holds(path, "results.waiting"); }},
        {"results/REPORTS.waiting", "as the file is removed, all of it in its files",
         [](base::FileChange change, const std::string& path) {
             return change == base::FileChange::Remove && holds(path, "results/REPORTS.waiting");
         }},
        {"results/results.waiting", "as the file is removed, all of it in the tables",
         [](base::FileChange change, const std::string& path) {
             return change == base::FileChange::Remove && holds(path, "results/results.waiting");
         }},
    };
    std::vector<double> scores;
    for (const auto& [file, endedAt, ends] : cases) {
        for (const char* language : {"USA", "D"}) {
            SCOPED_TRACE(std::string(file) + ", ended " + endedAt + ", " + language);
            settings.languageCode = language;
            WriteVvor(state);
            const double score = std::ssize(scores) + 1.0;
            bool ended = false;
            runUntilKilled(
                [&] {
                    result(score)();
                    ended = true;
                },
                [&](base::FileChange change, const std::string& path, std::int64_t&) {
                    if (ended && ends(change, path)) throw Killed{};
                    return 0;
                });
            ASSERT_TRUE(installation.has(file));
            scores.push_back(score);
            const auto logged = [&] { return installation.errorLog(); };
            const size_t linesBefore = logged().size();
            const std::string said = staysText(installation.path(file), language, false);
            startWhileItStays(file, appendOnly, 3, ElementsAre(said), [&](int) {
                EXPECT_THAT(storedScores(), ElementsAreArray(scores));
                for (const char* history : {"results/v/1", "results/VV/xy/1"})
                    EXPECT_THAT(historyScores(history), ElementsAreArray(scores)) << history;
                EXPECT_EQ(reportCount(), std::ssize(scores));
                const std::vector<std::string> log = logged();
                const std::vector<std::string> added(log.begin() + static_cast<std::ptrdiff_t>(linesBefore), log.end());
                EXPECT_EQ(std::ranges::count_if(added, Matches(HasSubstr(" could not be removed ("))), 1)
                    << "logged once, by the first start";
                EXPECT_THAT(added, Each(Not(HasSubstr("could not be rewritten"))));
            });
        }
    }
}

/// A run whose box says that what it left waits in a file of what waits, and a program ended while that box shows.
class StorageFaultsAtTheBox : public StorageFaults {
protected:
    StorageFaultsAtTheBox() {
        platform::qt::useOffscreen();
        platform::useNoPrinter();
    }
    ~StorageFaultsAtTheBox() override { platform::usePdfPrinter(""); }

    /// A run of `score` in `language` whose records (in results.waiting) or value-history lines (in REPORTS.waiting)
    /// the tables or the histories refuse, its report going to the printer or to the report file, ended while the
    /// box says that they wait; the refusal is lifted then. The scores of the runs so far.
    void killedAtTheBox(const std::string& file, bool printed, const std::string& language) {
        const bool records = file == "results/results.waiting";
        settings.languageCode = language;
        settings.path(formats::Path::ReportTarget) = printed ? "LPT1:" : reportTarget_;
        WriteVvor(state);
        const double score = std::ssize(scores) + 1.0;
        const std::string place = installation.path(file);
        refusing = [records](base::FileChange, const std::string& path, std::int64_t&) {
            const bool table = inFolder(path, "results") && path.ends_with(".DBF");
            return (records ? table : inFolder(path, "v") || inFolder(path, "VV")) ? EPERM : 0;
        };
        reportsBefore = reportCount();
        bool killed = false;
        startAndRun(
            score, [](const std::string&) {}, [] {},
            [&](const std::string& text) {
                if (!base::contains(text, "It is not lost: it waits in\n" + place + "\n") &&
                    !base::contains(text, "Er geht nicht verloren: Er wartet in\n" + place + "\n") &&
                    !base::contains(text, "Es geht nicht verloren: Es wartet in\n" + place + "\n"))
                    return;
                killed = true;
                throw Killed{};
            });
        refusing = {};
        ASSERT_TRUE(killed) << "no box said that it waits in " << place;
        ASSERT_TRUE(installation.has(file));
        scores.push_back(score);
        logBefore = installation.has("ii/errwin.dat") ? installation.readBytes("ii/errwin.dat") : "";
    }

    /// What the first start after it says: that what waited is in its files, where the report for the printer went,
    /// and that the file stays.
    std::vector<std::string> saidAtTheNextStart(const std::string& file, bool printed, const std::string& language) {
        const bool german = language == "D";
        std::vector<std::string> texts;
        if (file == "results/results.waiting") {
            texts.push_back((german
                                 ? "Ergebnisse früherer Durchgänge, die warten mussten, stehen jetzt in den Tabellen\n"
                                 : "Results of earlier runs that had to wait are now stored in the tables\n") +
                            shownResults("GW.DBF") + "\n" + shownResults("EW.DBF") + "\n" + shownResults("SW.DBF"));
        } else {
            texts.push_back((german ? "Werte früherer Durchgänge, die sich damals nicht in den Werteverlauf schreiben "
                                      "ließen, stehen jetzt in ihren Dateien:\n"
                                    : "Values of earlier runs that could not be added to the value history then are "
                                      "now in their files:\n") +
                            shownResults("v\\1") + "\n" + shownResults("VV\\xy\\1"));
        }
        // Unmarked as sent, it could be printed twice: it goes to the report file.
        if (printed) {
            texts.push_back(german ? "Der Bericht ließ sich nicht drucken. Er wurde an die Datei\n" +
                                         shownResults("R\\xy.REP") + "\nangefügt."
                                   : "The report could not be printed. It has been added to the file\n" +
                                         shownResults("R\\xy.REP"));
        }
        texts.push_back(staysText(installation.path(file), language, false));
        return texts;
    }

    /// Each run is stored once, its value-history lines and its report are in their files once, and the log says
    /// once, since the kill, that the file could not be removed.
    void storedOnceAndLoggedOnce(const std::string& file) {
        EXPECT_THAT(storedScores(), ElementsAreArray(scores));
        for (const char* history : {"results/v/1", "results/VV/xy/1"})
            EXPECT_THAT(historyScores(history), ElementsAreArray(scores)) << history;
        EXPECT_EQ(reportCount(), reportsBefore + 1);
        // The main program's log is in the system's page of its language.
        const std::string log = installation.readBytes("ii/errwin.dat");
        ASSERT_TRUE(log.starts_with(logBefore));
        EXPECT_EQ(log.substr(logBefore.size()),
                  base::encode("03-02-2025,14:05:09,File " + results(base::fileNameOf(file)) +
                                   " could not be removed (The file could not be accessed.)\n ENO0000\r\n",
                               base::ansiPage(state.codePage())));
    }

    std::vector<double> scores;
    std::ptrdiff_t reportsBefore = 0;
    std::string logBefore;

private:
    std::string reportTarget_ = settings.path(formats::Path::ReportTarget);
};

// The program is ended while the box of a run says that its records, or its value-history lines, wait; then the
// tables or histories take them again, while the file they wait in can only be added to or can no longer be changed
// at all. The next start stores each once and says once that the file stays and does no harm, also where the run's
// report for the printer still waited beside the lines: the file takes the mark at its end where it can, and no later
// start says anything. The log says once that the file could not be removed, and nothing else.
TEST_F(StorageFaultsAtTheBox, AFileOfWhatWaitsThatNoLongerChangesAfterAKillAtTheBoxOfARunIsSaidToStayOnce) {
    const struct {
        const char* file;
        bool printed;
        base::FileFault (*stays)(const std::string&);
        const char* language;
    } cases[] = {
        {"results/results.waiting", false, appendOnly, "USA"}, {"results/results.waiting", false, immutable, "D"},
        {"results/results.waiting", false, appendOnly, "D"},   {"results/results.waiting", false, immutable, "USA"},
        {"results/REPORTS.waiting", false, appendOnly, "USA"}, {"results/REPORTS.waiting", false, immutable, "D"},
        {"results/REPORTS.waiting", true, appendOnly, "USA"},  {"results/REPORTS.waiting", true, appendOnly, "D"},
        {"results/REPORTS.waiting", true, immutable, "D"},     {"results/REPORTS.waiting", true, immutable, "USA"},
    };
    for (const auto& [file, printed, stays, language] : cases) {
        const bool marked = stays == appendOnly;
        SCOPED_TRACE(std::string(file) + (printed ? ", printed" : "") + (marked ? ", append-only, " : ", immutable, ") +
                     language);
        killedAtTheBox(file, printed, language);
        const std::string kept = installation.readBytes(file);
        startWhileItStays(file, stays, 3, ElementsAreArray(saidAtTheNextStart(file, printed, language)),
                          [&](int start) {
                              storedOnceAndLoggedOnce(file);
                              if (start < 3) {
                                  EXPECT_EQ(installation.readBytes(file), marked ? kept + "\r\nstays\r\n" : kept);
                              }
                          });
    }
}

/// Makes a file append-only while it lives, as `chattr +a` does, or with `FS_IMMUTABLE_FL` immutable, as `chattr +i`
/// does: only root may, and only where the file system keeps the flag.
class AppendOnlyFile {
public:
    explicit AppendOnlyFile(std::string path, int flag = FS_APPEND_FL) : path_(std::move(path)), flag_(flag) {
        set_ = change(true);
    }
    ~AppendOnlyFile() {
        if (set_) change(false);
    }
    AppendOnlyFile(const AppendOnlyFile&) = delete;
    AppendOnlyFile& operator=(const AppendOnlyFile&) = delete;

    bool set() const { return set_; }
    const std::string& failure() const { return failure_; }

private:
    bool change(bool on) {
        const int descriptor = ::open(path_.c_str(), O_RDONLY | O_CLOEXEC);
        int flags = 0;
        bool done = descriptor >= 0 && ::ioctl(descriptor, FS_IOC_GETFLAGS, &flags) == 0;
        flags = on ? flags | flag_ : flags & ~flag_;
        done = done && ::ioctl(descriptor, FS_IOC_SETFLAGS, &flags) == 0;
        if (!done) failure_ = std::strerror(errno);
        if (descriptor >= 0) ::close(descriptor);
        return done;
    }

    std::string path_;
    int flag_;
    bool set_ = false;
    std::string failure_;
};

// The same with the file made append-only by the system rather than through the seam: the file takes the mark at its
// end, and the next start but one says nothing.
TEST_F(StorageFaults, AFileMadeAppendOnlyIsSaidToStayOnceAfterARunEndedJustBeforeRemovingIt) {
    const struct {
        const char* file;
        const char* language;
    } cases[] = {{"results/REPORTS.waiting", "USA"}, {"results/results.waiting", "D"}};
    std::vector<double> scores;
    for (const auto& [file, language] : cases) {
        SCOPED_TRACE(file);
        settings.languageCode = language;
        WriteVvor(state);
        const double score = std::ssize(scores) + 1.0;
        bool ended = false;
        runUntilKilled(
            [&] {
                result(score)();
                ended = true;
            },
            [&, file = std::string(file)](base::FileChange change, const std::string& path, std::int64_t&) {
                if (ended && change == base::FileChange::Remove && holds(path, file)) throw Killed{};
                return 0;
            });
        ASSERT_TRUE(installation.has(file));
        scores.push_back(score);
        {
            const AppendOnlyFile appendOnly(installation.path(file));
            if (!appendOnly.set()) GTEST_SKIP() << "the file cannot be made append-only here: " << appendOnly.failure();
            for (int start = 1; start <= 2; ++start) {
                SCOPED_TRACE(testing::Message() << "start " << start);
                Windowless started(*this, installation.folder());
                loadInstallation(started.state);
                if (start == 1) {
                    EXPECT_THAT(started.messages, ElementsAre(staysText(installation.path(file), language, false)));
                } else {
                    EXPECT_THAT(started.messages, IsEmpty());
                }
                EXPECT_TRUE(installation.has(file));
            }
        }
        Windowless started(*this, installation.folder());
        loadInstallation(started.state);
        EXPECT_THAT(started.messages, IsEmpty());
        EXPECT_FALSE(installation.has(file));
        EXPECT_THAT(storedScores(), ElementsAreArray(scores));
        EXPECT_THAT(historyScores("results/v/1"), ElementsAreArray(scores));
        EXPECT_EQ(reportCount(), std::ssize(scores));
    }
}

// The same after a kill at the box of a run whose report for the printer waited beside its value-history lines, with
// the file made append-only or immutable by the system rather than through the seam.
TEST_F(StorageFaultsAtTheBox, AFileMadeAppendOnlyOrImmutableAfterAKillAtTheBoxOfARunIsSaidToStayOnce) {
    const std::string file = "results/REPORTS.waiting";
    const struct {
        int flag;
        const char* language;
    } cases[] = {{FS_APPEND_FL, "D"}, {FS_IMMUTABLE_FL, "USA"}};
    for (const auto& [flag, language] : cases) {
        const bool marked = flag == FS_APPEND_FL;
        SCOPED_TRACE(std::string(marked ? "append-only, " : "immutable, ") + language);
        killedAtTheBox(file, true, language);
        const std::string kept = installation.readBytes(file);
        {
            const AppendOnlyFile flagged(installation.path(file), flag);
            if (!flagged.set()) GTEST_SKIP() << "the file cannot be given the flag here: " << flagged.failure();
            for (int start = 1; start <= 2; ++start) {
                SCOPED_TRACE(testing::Message() << "start " << start);
                Windowless started(*this, installation.folder());
                loadInstallation(started.state);
                if (start == 1) {
                    EXPECT_THAT(started.messages, ElementsAreArray(saidAtTheNextStart(file, true, language)));
                } else {
                    EXPECT_THAT(started.messages, IsEmpty());
                }
                storedOnceAndLoggedOnce(file);
                EXPECT_EQ(installation.readBytes(file), marked ? kept + "\r\nstays\r\n" : kept);
            }
        }
        Windowless started(*this, installation.folder());
        loadInstallation(started.state);
        EXPECT_THAT(started.messages, IsEmpty());
        EXPECT_FALSE(installation.has(file));
        storedOnceAndLoggedOnce(file);
    }
}

// Where a run's outputs could not be kept aside before they were written, the report and the value-history lines that
// their files then refuse wait without the run's name. Once their files take them again, the start that adds them
// says so and that the file of what waits stays; no later start adds any of them again, whether the file can only be
// added to or not changed at all, through the seam or by the system's own flags, and whether or not the files
// existed when they were refused. Equal reports and lines, of runs of the same score, are as many in their files as
// there were runs, whether the earlier one stood in the file already or waited too.
TEST_F(StorageFaults, WhatWaitsWithoutARunsNameInAFileThatCannotBeRewrittenIsAddedOnceAndTheStartSaysSo) {
    const std::string file = "results/REPORTS.waiting";
    const auto noFault = [](const std::string&) { return base::FileFault{}; };
    const struct {
        const char* name;
        base::FileFault (*stays)(const std::string&);
        /// Set by the system instead, where not 0.
        int flag;
        const char* language;
        /// A run of the same score before, whose outputs reach their files.
        bool earlierRun;
        /// The runs whose outputs wait.
        int refusedRuns;
    } cases[] = {
        {"append-only", appendOnly, 0, "USA", true, 1},
        {"immutable", immutable, 0, "D", true, 1},
        {"append-only, the files new", appendOnly, 0, "D", false, 2},
        {"immutable, the files new", immutable, 0, "USA", false, 2},
        {"made append-only", noFault, FS_APPEND_FL, "USA", true, 1},
        {"made immutable", noFault, FS_IMMUTABLE_FL, "D", false, 2},
    };
    std::vector<double> stored;
    for (const auto& [name, stays, flag, language, earlierRun, refusedRuns] : cases) {
        SCOPED_TRACE(name);
        for (const char* output : {"results/R/xy.REP", "results/v/1", "results/VV/xy/1"}) installation.remove(output);
        settings.languageCode = language;
        WriteVvor(state);
        const double score = static_cast<double>(stored.size() + 1);
        std::vector<double> scores;
        if (earlierRun) {
            runOnce(score);
            scores.push_back(score);
            stored.push_back(score);
        }
        // The outputs cannot be kept aside; then, once the tables have the records, the report file and the value
        // histories refuse what is written directly, and it waits.
        bool tablesWritten = false;
        {
            const Fault fault([&](base::FileChange change, const std::string& path, std::int64_t&) {
                if (change == base::FileChange::Write && path.ends_with("GW.DBF")) tablesWritten = true;
                if (!tablesWritten && holds(path, "REPORTS.waiting")) return EPERM;
                return path.ends_with("xy.REP") || inFolder(path, "v") || inFolder(path, "VV") ? EACCES : 0;
            });
            messages.clear();
            for (int run = 0; run < refusedRuns; ++run) {
                tablesWritten = false;
                runOnce(score);
                scores.push_back(score);
                stored.push_back(score);
            }
        }
        ASSERT_TRUE(tablesWritten);
        const std::string place = installation.path(file);
        EXPECT_THAT(messages, Contains(HasSubstr(place)));
        ASSERT_TRUE(installation.has(file));
        const std::vector<std::string> waiting = installation.readLines(file);
        EXPECT_EQ(std::ranges::count_if(waiting, [](const std::string& line) { return line.starts_with('>'); }),
                  refusedRuns);
        EXPECT_THAT(waiting, Each(Not(StartsWith("@")))) << "kept without the run's name";

        const bool german = std::string(language) == "D";
        const std::vector<std::string> said{
            (german ? "Berichte früherer Durchgänge, die sich damals nicht schreiben ließen, stehen jetzt in ihren "
                      "Dateien:\n"
                    : "Reports of earlier runs that could not be written then are now in their files:\n") +
                shownResults("R\\xy.REP"),
            (german ? "Werte früherer Durchgänge, die sich damals nicht in den Werteverlauf schreiben ließen, stehen "
                      "jetzt in ihren Dateien:\n"
                    : "Values of earlier runs that could not be added to the value history then are now in their "
                      "files:\n") +
                shownResults("v\\1") + "\n" + shownResults("VV\\xy\\1"),
            staysText(place, language, false)};
        if (flag != 0) {
            const AppendOnlyFile probe(place, flag);
            if (!probe.set()) GTEST_SKIP() << "the file cannot be given the flag here: " << probe.failure();
        }
        std::optional<AppendOnlyFile> flagged;
        const std::string logBefore = installation.readBytes("ii/errwin.dat");
        startWhileItStays(
            file, stays, 4, ElementsAreArray(said),
            [&](int) {
                // Logged once, by the first start, in the system's page of the language.
                const std::string log = installation.readBytes("ii/errwin.dat");
                ASSERT_TRUE(log.starts_with(logBefore));
                EXPECT_EQ(log.substr(logBefore.size()),
                          base::encode("03-02-2025,14:05:09,File " + results("REPORTS.waiting") +
                                           " could not be removed (The file could not be accessed.)\n ENO0000\r\n",
                                       base::ansiPage(state.codePage())));
                EXPECT_EQ(reportCount(), std::ssize(scores));
                EXPECT_THAT(reportedScores(), ElementsAreArray(scores));
                for (const char* history : {"results/v/1", "results/VV/xy/1"}) {
                    EXPECT_THAT(historyScores(history), ElementsAreArray(scores)) << history;
                    EXPECT_THAT(installation.readLines(history), Each(installation.readLines(history)[0]));
                }
            },
            [&](int start) {
                flagged.reset();
                if (flag == 0 || start == 4) return;
                flagged.emplace(place, flag);
            });
    }
    EXPECT_THAT(storedScores(), ElementsAreArray(stored));
}

// What an older version kept to wait carries no length of its file: a report that its file had refused goes in even
// where the file holds an equal one, and a line that a run kept before writing it is not added again where its value
// history holds it.
TEST_F(StorageFaults, WhatAnOlderVersionKeptWaitingGoesInOnce) {
    installation.writeBytes("results/R/xy.REP", "A\r\nB\r\n");
    installation.writeBytes("results/v/1", "L\r\n");
    installation.writeBytes("results/REPORTS.waiting",
                            ">" + results("R\\xy.REP") + "\n!\n|A\n|B\n=" + results("v\\1") + "\n@a run\n|L\n");
    messages.clear();
    loadInstallation(state);
    const std::string separator =
        settings.outputFlags.has(formats::Output::ReportFormFeed) ? "\f" : std::string(65, '-');
    EXPECT_EQ(installation.readBytes("results/R/xy.REP"), "A\r\nB\r\n" + separator + "\r\nA\r\nB\r\n");
    EXPECT_EQ(installation.readBytes("results/v/1"), "L\r\n");
    EXPECT_FALSE(installation.has("results/REPORTS.waiting"));
    EXPECT_THAT(messages,
                ElementsAre("Reports of earlier runs that could not be written then are now in their files:\n" +
                            shownResults("R\\xy.REP")));
}

TEST_F(StorageFaults, RecordsThatAnOlderVersionKeptWaitingAreStoredAtTheStart) {
    runOnce(1);
    const formats::DbfTable table(installation.path("results/GW.DBF"), state.codePage());
    const std::string record = ' ' + base::join(table.record(1).values, "");
    installation.writeBytes("results/GW.DBF.waiting", "20250203" + record + "\r\n");
    loadInstallation(state);
    EXPECT_EQ(recordCount("GW"), 2);
    EXPECT_FALSE(installation.has("results/GW.DBF.waiting"));
    EXPECT_THAT(messages, IsEmpty());
}

}  // namespace
}  // namespace hub
