// Whenever a tool that rewrites a user's files dies, each of those files is as it was before or as it was meant to
// be afterwards: never a mix of the two, never cut short.

#include <gmock/gmock.h>
#include <sys/inotify.h>
#include <sys/ptrace.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cctype>
#include <climits>
#include <csignal>
#include <filesystem>
#include <functional>
#include <map>
#include <set>

#include "base/file.h"
#include "base/random.h"
#include "base/text.h"
#include "formats/dbase.h"
#include "formats/opinion_file.h"
#include "testing/scratch_folder.h"
#include "tools/6admin/tables.h"
#include "tools/dirsetup/setup.h"
#include "tools/dirsetup/texts.h"
#include "tools/linesmith/document.h"
#include "tools/mazegen/maze_list.h"
#include "tools/scribe/oem_text.h"
#include "tools/scribe/settings_file.h"

namespace test {
namespace {

namespace fs = std::filesystem;

constexpr auto page = base::CodePage::Oem850;
constexpr int never = INT_MAX;

/// Counts the changes to the files below a folder, the folders made while it runs included.
class Changes {
public:
    explicit Changes(const fs::path& top) { watch(top); }
    ~Changes() { close(watcher_); }

    int count() {
        alignas(inotify_event) char buffer[4096];
        for (ssize_t size; (size = read(watcher_, buffer, sizeof buffer)) > 0;) {
            for (ssize_t at = 0; at < size; ++count_) {
                const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
                if ((event->mask & IN_ISDIR) && (event->mask & IN_CREATE)) watch(folders_.at(event->wd) / event->name);
                at += sizeof(inotify_event) + event->len;
            }
        }
        return count_;
    }

private:
    void watch(const fs::path& folder) {
        const int added =
            inotify_add_watch(watcher_, folder.c_str(), IN_CREATE | IN_MODIFY | IN_MOVED_TO | IN_DELETE | IN_ATTRIB);
        if (added >= 0) folders_[added] = folder;
        for (const auto& entry : fs::directory_iterator(folder)) {
            if (entry.is_directory()) watch(entry.path());
        }
    }

    int watcher_ = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    std::map<int, fs::path> folders_;
    int count_ = 0;
};

/// Runs the work in a child process stopped at every system call, and kills it right after its n-th change below
/// `top`. Storing takes a few milliseconds, which a kill by the clock would seldom hit. Returns the number of changes.
int runUntilChange(const fs::path& top, const std::function<void()>& work, int lastChange) {
    Changes changes(top);
    const pid_t child = fork();
    if (child == 0) {
        alarm(60);
        if (ptrace(PTRACE_TRACEME, 0, nullptr, nullptr) != 0) _exit(126);
        raise(SIGSTOP);
        try {
            work();
        } catch (...) {
            _exit(1);
        }
        _exit(0);
    }
    int status = 0;
    while (waitpid(child, &status, 0) == child && WIFSTOPPED(status)) {
        ptrace(PTRACE_SETOPTIONS, child, nullptr, PTRACE_O_EXITKILL | PTRACE_O_TRACESYSGOOD);
        if (changes.count() >= lastChange) kill(child, SIGKILL);
        const int signal = WSTOPSIG(status);
        const bool ours = signal == SIGSTOP || signal == SIGTRAP || signal == (SIGTRAP | 0x80);
        ptrace(PTRACE_SYSCALL, child, nullptr, ours ? 0 : signal);
    }
    EXPECT_TRUE(status == 0 || (lastChange != never && WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL))
        << "status " << status;
    return changes.count();
}

/// The files below a folder by their relative paths. Hidden files are the temporary ones of a replacement that was
/// cut short, which no program reads.
using Files = std::map<std::string, std::string>;

Files filesBelow(const fs::path& top) {
    Files files;
    for (const auto& entry : fs::recursive_directory_iterator(top)) {
        if (!entry.is_regular_file() || entry.path().filename().string().starts_with('.')) continue;
        files[fs::relative(entry.path(), top).string()] = base::readFile(entry.path().string());
    }
    return files;
}

const std::string absent = "(absent)";

std::string stateOf(const Files& files, const std::string& name) {
    const auto file = files.find(name);
    return file == files.end() ? absent : file->second;
}

/// A tool's writing, on a folder that `prepare` fills afresh before each run.
struct Writer {
    std::string name;
    std::function<void(const fs::path& top)> prepare;
    std::function<void(const fs::path& top)> work;
    int kills;
    /// Whole files that a run passes through on its way, beside the old and the new ones.
    std::function<Files(const fs::path& top)> between = [](const fs::path&) { return Files(); };
};

void killAgainAndAgain(const Writer& writer) {
    SCOPED_TRACE(writer.name);
    const ScratchFolder scratch;
    const fs::path top = scratch.path() / "work";
    auto afresh = [&] {
        fs::remove_all(top);
        fs::create_directory(top);
        writer.prepare(top);
    };
    afresh();
    const Files old = filesBelow(top);
    const int changesOfARun = runUntilChange(
        top, [&] { writer.work(top); }, never);
    const Files meant = filesBelow(top);
    ASSERT_NE(old, meant) << "the work changes nothing";
    const Files between = writer.between(top);

    base::Random random(7);
    std::set<std::string> states;
    for (int kill = 0; kill < writer.kills && !testing::Test::HasFailure(); ++kill) {
        // The kills go through the changes evenly, the last one included, or through every change in turn and then
        // at random.
        const int lastChange = changesOfARun > writer.kills ? 1 + kill * (changesOfARun - 1) / (writer.kills - 1)
                               : kill < changesOfARun       ? kill + 1
                                                            : random.between(1, changesOfARun);
        SCOPED_TRACE(base::format("killed after change %d of %d", lastChange, changesOfARun));
        afresh();
        runUntilChange(
            top, [&] { writer.work(top); }, lastChange);
        const Files after = filesBelow(top);
        std::set<std::string> names;
        for (const Files* files : {&old, &meant, &after}) {
            for (const auto& [name, bytes] : *files) names.insert(name);
        }
        std::string state;
        for (const std::string& name : names) {
            const std::string now = stateOf(after, name);
            const bool whole = now == stateOf(old, name) || now == stateOf(meant, name) ||
                               (between.contains(name) && now == between.at(name));
            EXPECT_TRUE(whole) << name << " holds:\n" << now;
            state += now == stateOf(meant, name) ? 'N' : 'O';
        }
        states.insert(state);
    }
    // Kills that always fell before or after the work would prove nothing.
    if (!testing::Test::HasFailure()) {
        EXPECT_GE(states.size(), 2U) << "no kill fell while the files were written";
    }
}

/// A results table of `runs` runs, in the columns that the export reads.
std::string resultsTable(int runs) {
    std::vector<formats::DbfField> fields;
    for (int i = 1; i <= 27; ++i) fields.push_back({"F" + std::to_string(i), 'C', 10});
    std::vector<std::vector<std::string>> rows;
    for (int run = 0; run < runs; ++run) {
        std::vector<std::string> row(27);
        row[10] = std::to_string(1200 + run % 4 * 100 + run % 3);
        row[11] = "202603" + base::format("%02d", run % 28 + 1);
        row[12] = "10:20:30";
        row[18] = std::to_string(run * 1.5);
        row[26] = run % 2 ? "5" : "-999";
        rows.push_back(row);
    }
    return formats::buildDbfTable(fields, rows, page);
}

void exportValues(const fs::path& top, bool deletingOld) {
    const formats::DbfTable results((top / "GW.DBF").string(), page);
    admin::exportResults(results, (top / "V").string(), deletingOld);
}

std::vector<Writer> writers() {
    std::vector<Writer> all;
    const auto valueFolder = [](const fs::path& top) {
        base::writeFile((top / "GW.DBF").string(), resultsTable(12));
        fs::create_directory(top / "V");
        // Files of exercises 12, 13 and 14 hold values already; 7 has no new run; "ab" is no value file.
        for (const char* name : {"12", "13", "14", "7", "ab"})
            base::writeFile((top / "V" / name).string(), std::string("old lines of ") + name + "\r\n");
    };
    all.push_back({"the service program's export, the old value files deleted first", valueFolder,
                   [](const fs::path& top) { exportValues(top, true); }, 30});
    all.push_back({"the service program's export, appended to the old value files", valueFolder,
                   [](const fs::path& top) { exportValues(top, false); }, 30});

    all.push_back({"the service program's tidy of the alternatives table",
                   [](const fs::path& top) {
                       std::vector<formats::DbfField> fields;
                       for (int i = 1; i <= 9; ++i) fields.push_back({"F" + std::to_string(i), 'C', 3});
                       fields.push_back({"F10", 'C', 8});
                       std::vector<std::vector<std::string>> rows;
                       for (int i = 0; i < 20; ++i) rows.push_back({"a", "", "", "", "", "", "", "", "", "QQold"});
                       base::writeFile((top / "AL5USA.DBF").string(),
                                       base::replace(formats::buildDbfTable(fields, rows, page), "QQ", "  "));
                   },
                   [](const fs::path& top) {
                       admin::tidyAlternativesFile((top / "AL5USA.DBF").string(), page,
                                                   base::DateTime{.year = 2026, .month = 3, .day = 9, .hour = 10});
                   },
                   30});

    all.push_back({"the service program's entry of opinion counts",
                   [](const fs::path& top) {
                       std::vector<std::pair<int, int>> old;
                       for (int item = 0; item < 30; ++item) old.push_back({item, 2 * item});
                       formats::writeOpinionPairs((top / "MEINUNG.DAT").string(), old);
                   },
                   [](const fs::path& top) {
                       std::vector<formats::OpinionRecord> entered;
                       for (int item = 0; item < 20; ++item) entered.push_back({.noCount = 7, .yesCount = item});
                       formats::writeOpinions((top / "MEINUNG.DAT").string(), entered);
                   },
                   20});

    const auto source = [](const fs::path& top) { return (top / "inst").string(); };
    all.push_back({"the set-up program's new tree",
                   [](const fs::path& top) {
                       std::string vvor;
                       for (int line = 1; line <= dirsetup::settingsLineCount; ++line) {
                           vvor += line == static_cast<int>(dirsetup::languageLine) ? "USA\r\n"
                                   : line >= dirsetup::firstDirectoryLine           ? ".\\\r\n"
                                                                                    : "1\r\n";
                       }
                       base::createFolder((top / "inst").string());
                       for (const char* name : {"VVOR", "VVOR.OK"})
                           base::writeFile((top / "inst" / name).string(), vvor);
                       base::createFolder((top / "inst/ii").string());
                       base::createFolder((top / "inst/dbf").string());
                       base::createFolder((top / "inst/results").string());
                       base::writeFile((top / "inst/ii/GXX").string(), "codes");
                       base::writeFile((top / "inst/ii/admin").string(), "menu");
                       for (const char* table : {"gw", "ew", "sw"})
                           base::writeFile((top / "inst/dbf" / (std::string(table) + ".ler")).string(),
                                           std::string(4000, *table));
                       base::writeFile((top / "inst/results/IntakeJ.dbf").string(), "journal");
                   },
                   [source](const fs::path& top) {
                       dirsetup::TreeSetup setup(source(top), (top / "Group/A").string(), dirsetup::textsFor(false),
                                                 {.list = [](const std::string&) {},
                                                  .ask = [](const std::string&) { return true; },
                                                  .stop = [](const std::string&) { throw std::runtime_error("stop"); },
                                                  .end = [](const std::string&) { throw std::runtime_error("end"); }});
                       while (setup.step()) {
                       }
                   },
                   30,
                   // The settings are copied first and then pointed at the new tree.
                   [](const fs::path& top) {
                       return Files{{"Group/A/VVOR", base::readFile((top / "inst/VVOR").string())},
                                    {"Group/A/VVOR.OK", base::readFile((top / "inst/VVOR.OK").string())}};
                   }});

    all.push_back({"the picture editor's save",
                   [](const fs::path& top) {
                       std::string bytes = "40  /c,0,1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,\r\n";
                       for (int object = 0; object < 40; ++object) bytes += "K4,\r\n10,0,20,20,\r\n*circle\r\n";
                       base::writeFile((top / "signs.vec").string(), bytes + "**\r\n");
                   },
                   [](const fs::path& top) {
                       linesmith::Document document = linesmith::loadDocument((top / "signs.vec").string());
                       for (int object = 0; object < 40; object += 3) document.takeText(object, "C4,K4,\n*red circle");
                       linesmith::saveDocument(document, (top / "signs.vec").string());
                   },
                   20});

    all.push_back({"the text editor's save and its settings",
                   [](const fs::path& top) {
                       base::writeFile((top / "LETTER.TXT").string(), std::string(3000, 'a') + "\r\n");
                       base::writeFile((top / "scribe.ini").string(), "[Recent]\r\nFile1=A.TXT\r\n");
                   },
                   [](const fs::path& top) {
                       base::writeFile((top / "LETTER.TXT").string(),
                                       scribe::fileOfEditorText(std::string(3000, 'b') + "\nGrüße\n", page));
                       scribe::SettingsFile settings = scribe::SettingsFile::load((top / "scribe.ini").string());
                       settings.set("Recent", "File1", (top / "LETTER.TXT").string());
                       settings.set("Window", "Width", 800);
                       settings.save();
                   },
                   20});

    all.push_back({"the maze generator's gathered list and its save",
                   [](const fs::path& top) {
                       mazegen::MazeList list((top / "labytemp").string());
                       for (int maze = 0; maze < 3; ++maze) list.accept(list.generate(20, 10));
                       base::writeFile((top / "lab.lst").string(), "*\r\n5,4\r\nold list\r\n");
                   },
                   [](const fs::path& top) {
                       mazegen::MazeList list((top / "labytemp").string());
                       list.accept(list.generate(45, 32));
                       list.saveTo((top / "lab.lst").string());
                   },
                   20});
    return all;
}

class ToolsSuddenEnd : public testing::TestWithParam<int> {};

TEST_P(ToolsSuddenEnd, EachFileIsTheOldOrTheNewOneAfterEveryKill) {
    killAgainAndAgain(writers().at(static_cast<size_t>(GetParam())));
}

INSTANTIATE_TEST_SUITE_P(Writers, ToolsSuddenEnd, testing::Range(0, static_cast<int>(writers().size())),
                         [](const testing::TestParamInfo<int>& info) {
                             // "the maze generator's list" gives "TheMazeGeneratorsList".
                             std::string name;
                             bool wordStarts = true;
                             const std::string words = writers().at(static_cast<size_t>(info.param)).name;
                             for (const char letter : words) {
                                 if (letter == ' ') wordStarts = true;
                                 if (!std::isalnum(static_cast<unsigned char>(letter))) continue;
                                 name += wordStarts ? static_cast<char>(std::toupper(letter)) : letter;
                                 wordStarts = false;
                             }
                             return name;
                         });

TEST(ToolsSuddenEndKills, TwoHundredInAll) {
    int kills = 0;
    for (const Writer& writer : writers()) kills += writer.kills;
    EXPECT_EQ(kills, 200);
}

}  // namespace
}  // namespace test
