// Whenever the main program dies, nothing that it has stored before is lost.

#include <fcntl.h>
#include <gmock/gmock.h>
#include <sys/file.h>
#include <sys/inotify.h>
#include <sys/ptrace.h>
#include <sys/wait.h>
#include <unistd.h>

#include <climits>
#include <filesystem>
#include <future>
#include <map>
#include <set>

#include "base/text.h"
#include "formats/dbase.h"
#include "formats/person.h"
#include "formats/result_file.h"
#include "testing/installation.h"

namespace test {
namespace {

using namespace testing;

constexpr auto page = base::CodePage::Oem850;
constexpr int never = INT_MAX;

/// Counts the changes to the files of an installation.
class Changes {
public:
    explicit Changes(const Installation& installation) {
        for (const char* folder : {"", "ii", "results", "results/v", "results/R", "results/VV/K1"}) {
            inotify_add_watch(watcher_, installation.path(folder).c_str(),
                              IN_CREATE | IN_MODIFY | IN_MOVED_TO | IN_DELETE);
        }
    }
    ~Changes() { close(watcher_); }

    int count() {
        alignas(inotify_event) char buffer[4096];
        for (ssize_t size; (size = read(watcher_, buffer, sizeof buffer)) > 0;) {
            for (ssize_t at = 0; at < size; ++count_) {
                at += sizeof(inotify_event) + reinterpret_cast<const inotify_event*>(buffer + at)->len;
            }
        }
        return count_;
    }

private:
    int watcher_ = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    int count_ = 0;
};

/// Starts the main program, off-screen, for one exercise, and kills it right after its n-th change to a file. Storing
/// takes a few milliseconds, which a kill by the clock would seldom hit, so it is stopped at every system call.
/// Returns the number of changes.
int runUntilChange(const Installation& installation, int lastChange) {
    Changes changes(installation);
    const std::string program = installation.folder() + "trainhub";
    const pid_t child = fork();
    if (child == 0) {
        const char* const environment[] = {"ASAN_OPTIONS=detect_leaks=0", "QT_LOGGING_RULES=*=false", "LC_ALL=C.UTF-8",
                                           nullptr};
        // At a message it would wait for ever.
        alarm(120);
        if (chdir(installation.folder().c_str()) == 0 && ptrace(PTRACE_TRACEME, 0, nullptr, nullptr) == 0) {
            execle(program.c_str(), "trainhub", "K1 A0101", nullptr, environment);
        }
        _exit(127);
    }
    int status = 0;
    while (waitpid(child, &status, 0) == child && WIFSTOPPED(status)) {
        ptrace(PTRACE_SETOPTIONS, child, nullptr, PTRACE_O_EXITKILL);
        if (changes.count() >= lastChange) kill(child, SIGKILL);
        const long signal = WSTOPSIG(status) == SIGTRAP ? 0 : WSTOPSIG(status);
        ptrace(PTRACE_SYSCALL, child, nullptr, signal);
    }
    EXPECT_TRUE(status == 0 || (lastChange != never && status == SIGKILL)) << "status " << status;
    return changes.count();
}

/// The score that the exercise leaves in place of its run's number.
constexpr double numberMark = 7531;

/// The exercise leaves a result and then a cancel, which is stored everywhere and needs no key to go on. Its score is
/// the number of its run, so that each run can be found in the tables. The exercise goes on when the main program is
/// killed, so it holds a lock while it works, and its result appears in one step.
void prepare(Installation& installation) {
    const formats::TaskLists lists{.values = {1, 0}};
    const base::Flags listFlags{formats::ListFlag::Values};
    formats::ResultWriter result;
    result.add({.score = numberMark, .taskNo = 3, .listFlags = listFlags, .definitionRecord = 2})
        .add(formats::TaskCountRecord{.tasksDone = 2, .lists = lists})
        .add(formats::CancelRecord{.tasksDone = 2, .listFlags = listFlags, .lists = lists});
    const std::string text = result.text();
    const std::string mark = base::format("%g", numberMark);
    const size_t at = text.find(mark);
    ASSERT_TRUE(at != std::string::npos && text.find(mark, at + 1) == std::string::npos) << text;
    installation.writeBytes("head", text.substr(0, at));
    installation.writeBytes("tail", text.substr(at + mark.size()));
    // Four digits, so that the records of all runs have one shape.
    installation.writeBytes("next", "1000\n");
    installation.writeBytes("6lore",
                            "#!/bin/sh\n"
                            "exec 9>>busy\n"
                            "flock 9\n"
                            "n=$(cat next)\n"
                            "echo $((n + 1)) > next\n"
                            "{ cat head; printf %s \"$n\"; cat tail; } > ii/R.part\n"
                            "mv ii/R.part ii/R.DAT\n");
    std::filesystem::permissions(installation.path("6lore"), std::filesystem::perms::owner_all);
    formats::writePersonCodeFile(installation.path("codes"), {.name = "Eva Groß", .text = "none", .code = "K1"}, page);
    // Each run then stores settings that differ from those before.
    installation.settings().runModeFlags.set(formats::RunMode::SeedFromClock);
    installation.saveSettings();
}

/// Waits until an exercise that outlived the main program has left, and returns the number of the run whose result
/// the exchange folder holds, or 0.
int runInResultFile(const Installation& installation) {
    const int busy = open(installation.path("busy").c_str(), O_RDONLY | O_CREAT | O_CLOEXEC, 0600);
    flock(busy, LOCK_EX);
    close(busy);
    if (!installation.has("ii/R.DAT")) return 0;
    for (const formats::ResultRecord& record :
         formats::parseIntactResults(base::readText(installation.path("ii/R.DAT"), page)).records) {
        if (const auto* general = std::get_if<formats::GeneralResultRecord>(&record)) {
            return static_cast<int>(general->score);
        }
    }
    return 0;
}

/// The runs whose general records the table holds, in their order.
std::vector<int> storedRuns(const Installation& installation) {
    const formats::DbfTable table(installation.path("results/GW.DBF"), page);
    int field = 0;
    for (int i = 0; i < std::ssize(table.fields()); ++i) {
        if (table.fields()[i].name == "GW") field = i + 1;
    }
    std::vector<int> runs;
    for (int number = 1; number <= table.recordCount(); ++number) {
        runs.push_back(static_cast<int>(table.record(number).real(field)));
    }
    return runs;
}

/// The records of the tables and the lines of the value histories, by file.
using Stored = std::map<std::string, std::vector<std::string>>;

Stored readStored(const Installation& installation) {
    Stored stored;
    for (const char* name : {"results/GW.DBF", "results/EW.DBF", "results/SW.DBF"}) {
        const formats::DbfTable table(installation.path(name), page);
        for (int number = 1; number <= table.recordCount(); ++number) {
            stored[name].push_back(base::join(table.record(number).values, "|"));
        }
    }
    for (const char* name : {"results/v/1", "results/VV/K1/1"}) stored[name] = installation.readLines(name);
    return stored;
}

/// Records of the same kind differ only in the digits of their date and time.
std::string shapeOf(std::string record) {
    std::ranges::replace_if(
        record, [](char byte) { return byte >= '0' && byte <= '9'; }, '0');
    return record;
}

void expectOnlyWholeRecordsAdded(const Stored& before, const Stored& after) {
    for (const auto& [name, earlier] : before) {
        const std::vector<std::string>& records = after.at(name);
        ASSERT_GE(records.size(), earlier.size()) << name;
        EXPECT_TRUE(std::equal(earlier.begin(), earlier.end(), records.begin())) << name;
        for (size_t added = earlier.size(); added < records.size(); ++added) {
            EXPECT_THAT(earlier, Contains(ResultOf(shapeOf, shapeOf(records[added])))) << name;
        }
    }
}

/// Every run that left its result is in every table once, and the others are in none.
void expectEachRunOnce(const Installation& installation, const std::set<int>& left, const Stored& ofTwoRuns) {
    const std::vector<int> runs = storedRuns(installation);
    EXPECT_THAT(runs, ElementsAreArray(left));
    const Stored stored = readStored(installation);
    for (const char* table : {"results/GW.DBF", "results/EW.DBF", "results/SW.DBF"}) {
        EXPECT_EQ(stored.at(table).size(), ofTwoRuns.at(table).size() / 2 * left.size()) << table;
    }
}

/// The files below the installation that are named as temporary ones, ".<name>.<pid>".
std::vector<std::string> temporariesBelow(const Installation& installation) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(installation.folder())) {
        const std::string name = entry.path().filename().string();
        const size_t dot = name.find_last_of('.');
        if (name.starts_with('.') && dot > 1 && dot + 1 < name.size() &&
            name.find_first_not_of("0123456789", dot + 1) == std::string::npos)
            names.push_back(entry.path().string());
    }
    return names;
}

void killAgainAndAgain(Installation& installation, int seed, int kills) {
    std::set<int> left;
    runUntilChange(installation, never);
    left.insert(runInResultFile(installation));
    const int changesOfARun = runUntilChange(installation, never);
    left.insert(runInResultFile(installation));
    Stored stored = readStored(installation);
    ASSERT_EQ(stored.size(), 5U);
    expectEachRunOnce(installation, left, stored);
    const Stored ofTwoRuns = stored;

    // The kills go through every change of a run: before, during and after each table's record and the report.
    for (int kill = 0; kill < kills && !Test::HasFailure(); ++kill) {
        const int lastChange = 1 + (kill * 5 + seed) % changesOfARun;
        SCOPED_TRACE(base::format("killed after change %d of %d", lastChange, changesOfARun));
        runUntilChange(installation, lastChange);
        if (const int run = runInResultFile(installation)) left.insert(run);

        const Stored before = std::exchange(stored, readStored(installation));
        expectOnlyWholeRecordsAdded(before, stored);
        formats::VvorSettings settings = formats::ReadVvor(installation.folder());
        settings.runSeed = installation.settings().runSeed;
        EXPECT_TRUE(settings == installation.settings());
        EXPECT_THAT(installation.errorLog(), IsEmpty());
    }

    // The next start stores what the last kill left, and then its own run.
    runUntilChange(installation, never);
    left.insert(runInResultFile(installation));
    const Stored last = readStored(installation);
    expectOnlyWholeRecordsAdded(stored, last);
    expectEachRunOnce(installation, left, ofTwoRuns);
    EXPECT_GT(left.size(), static_cast<size_t>(kills) / 4) << "many kills come after the result";
    // What the kills left under temporary names went with the starts after them.
    EXPECT_THAT(temporariesBelow(installation), IsEmpty());
}

TEST(SuddenEnd, TwoHundredKillsStoreEveryRunThatLeftItsResultOnceAndKeepTheSettings) {
    // Most of a run is the pause before its exercise, so several installations are worked side by side.
    std::array<Installation, 5> installations;
    for (Installation& installation : installations) prepare(installation);
    std::vector<std::future<void>> work;
    for (Installation& installation : installations) {
        work.push_back(std::async(std::launch::async, killAgainAndAgain, std::ref(installation), work.size(),
                                  200 / installations.size()));
    }
    for (std::future<void>& share : work) share.get();
}

}  // namespace
}  // namespace test
