// The real programs on a real display, worked by real keys and clicks. Every input waits for a condition that shows
// that its program can take it, so that a busy machine only makes these tests slower.

#include <gmock/gmock.h>

#include <csignal>
#include <filesystem>
#include <map>

#include "base/file.h"
#include "base/path.h"
#include "base/text.h"
#include "formats/person.h"
#include "testing/build_folder.h"
#include "testing/display.h"
#include "testing/installation.h"
#include "testing/scratch_folder.h"

namespace test {
namespace {

using namespace testing;

constexpr auto page = base::CodePage::Oem850;
constexpr double patience = 120;
/// Lies inside the menu bar whichever font sets the height of the window's title bar.
constexpr platform::Rect menuTitles{4, 25, 196, 11};
/// In milliseconds. A key that is pressed again within 10 passes for a held one, and a held Enter acts only once.
constexpr const char* keyDelay = "80";
const std::string mainTitle = "VELMORA 1.0 USA";

/// Prints the fields named behind the table, a line for each record.
constexpr const char* foreignReader = R"(
import sys, dbfread
sys.stdout.reconfigure(encoding="utf-8")
for record in dbfread.DBF(sys.argv[1], encoding="cp850"):
    print(*(record[name] for name in sys.argv[2:]), sep="|")
)";

/// Prints each line of the value files in a folder, the file's name before its fields.
constexpr const char* foreignValueReader = R"(
import csv, os, sys
for name in sorted(os.listdir(sys.argv[1])):
    with open(os.path.join(sys.argv[1], name), newline="", encoding="cp850") as values:
        for row in csv.reader(values):
            print(name, *row, sep="|")
)";

class WholeRoad : public Test {
protected:
    void SetUp() override {
        // With this layout the umlauts have keys of their own.
        const auto layout = display.start({"setxkbmap", "de"});
        await("the keyboard layout", [&] { return !layout->running(); });
    }

    /// The standard series "S0": ten lines of `title`, the run line that asks to compare, prefers the current program
    /// and lets full-screen programs in, then `entries`.
    void writeSeries(const std::string& title, const std::vector<std::string>& entries) {
        std::vector<std::string> series(10, title);
        const int runMode = base::Flags{formats::RunMode::AskToCompare, formats::RunMode::PreferCurrentProgram,
                                        formats::RunMode::AllowFullScreenPrograms}
                                .word();
        series.push_back(
            base::format("96,%d,%d,1,%d", runMode, formats::standardOutput.word(), formats::standardFeedback.word()));
        series.insert(series.end(), entries.begin(), entries.end());
        home.writeLines("series/S0", series);
    }

    void await(const std::string& what, const std::function<bool()>& done) const {
        if (eventually(done, patience)) return;
        const std::string picture = TempDir() + "velmora-whole-road-" + std::to_string(getpid()) + ".png";
        EXPECT_TRUE(display.screen().save(picture));
        throw std::runtime_error("waited in vain for " + what + ", see " + picture + '\n' +
                                 base::join(home.errorLog(), "\n"));
    }
    void awaitTitle(const std::string& start) const {
        await(start, [&] { return display.activeTitle().starts_with(start); });
    }
    /// The process of the program, once it has the keyboard.
    int awaitProgram(const std::string& name) const {
        int process = 0;
        await(name, [&] {
            std::error_code gone;
            process = display.activeProcess();
            return std::filesystem::read_symlink("/proc/" + std::to_string(process) + "/exe", gone).filename() == name;
        });
        return process;
    }
    /// True only when the main program has taken note of the end, too.
    static bool hasEnded(int process) { return ::kill(process, 0) != 0; }
    void awaitReturnFrom(int process) const {
        await("the end of a program", [&] { return hasEnded(process); });
        awaitTitle(mainTitle);
    }

    void press(std::vector<std::string> keys) const {
        keys.insert(keys.begin(), {"key", "--delay", keyDelay});
        display.xdotool(keys);
    }
    /// The menu bar is greyed while a step is pending; its titles are black once it takes commands.
    void pick(const std::vector<std::string>& keys) const {
        awaitTitle(mainTitle);
        await("the menu", [&] { return menuTakesCommands(); });
        press(keys);
    }
    bool menuTakesCommands() const {
        const platform::Canvas titles = display.screen().cropped(menuTitles);
        int darkest = 255;
        int lightest = 0;
        for (const std::uint32_t pixel : std::span(titles.pixels(), titles.width() * titles.height())) {
            const int green = platform::Colour::fromPixel(pixel).g;
            darkest = std::min(darkest, green);
            lightest = std::max(lightest, green);
        }
        return darkest < 60 && lightest > 200;
    }
    /// The heading bars of the main window's panels are dark blue.
    bool headingAt(platform::Point place) const {
        const platform::Colour colour =
            platform::Colour::fromPixel(display.screen().cropped({place.x, place.y, 1, 1}).pixels()[0]);
        return colour.b > 100 && colour.r < 80;
    }
    void type(const std::string& text) const { display.xdotool({"type", "--delay", keyDelay, text}); }
    /// While nobody is chosen, every start asks first; its first button starts all the same.
    void startAnywayAsGuest() const {
        await("the question about the guest", [&] { return base::trim(display.activeTitle()) == "Person"; });
        press({"Return"});
    }

    std::unique_ptr<Child> startMainProgram() const {
        return display.start({home.folder() + "trainhub"}, home.folder());
    }
    void begin() {
        hub = startMainProgram();
        await("the main window", [&] { return display.activeProcess() == hub->id(); });
    }
    void quit() const {
        pick({"alt+f", "q"});
        await("the main program's end", [&] { return !hub->running(); });
        EXPECT_FALSE(home.has("ii/P.DAT"));
    }

    /// Clicks an answer and the continue label in turn. Neither place does anything in the feedback window, which gets
    /// the last clicks. Returns what the exercise has left.
    formats::GeneralResultRecord playAndCloseFeedback(const std::string& program) const {
        return playAndCloseFeedback(program, {[&] { display.click({544, 240}); }, [&] { display.click({944, 728}); }});
    }
    /// Gives the moves in turn, again and again, while the exercise has the keyboard and until it has stored its
    /// result.
    formats::GeneralResultRecord playAndCloseFeedback(const std::string& program,
                                                      const std::vector<std::function<void()>>& moves) const {
        const int process = awaitProgram(program);
        press({"space"});
        await("the end of " + program, [&] {
            for (const auto& move : moves) {
                // A key that reached the main program instead could answer its feedback before the test does.
                if (home.has("ii/R.DAT") || display.activeProcess() != process) break;
                move();
            }
            return hasEnded(process);
        });
        awaitTitle(mainTitle);
        const formats::GeneralResultRecord left = home.result().general.value();
        const int events = recordCount("SW");
        press({"n"});
        await("the answer to the feedback", [&] {
            if (recordCount("SW") > events) return true;
            // The offer may have been taken before the test's answer came; the series goes on once it is left.
            leaveAComparisonIfOneIsOpen();
            return false;
        });
        leaveAComparisonThatAStrayMoveOpened();
        return left;
    }

    /// A move that was under way as the exercise ended can reach the feedback before the test does and take its offer
    /// to compare. The comparison that it opens is the only page of the main program with a heading while the menu is
    /// greyed; it is closed as a client would close it, once, so that the series goes on.
    void leaveAComparisonThatAStrayMoveOpened() const {
        await("the series going on", [&] {
            if (display.activeProcess() != hub->id() || menuTakesCommands()) return true;
            leaveAComparisonIfOneIsOpen();
            return false;
        });
    }
    void leaveAComparisonIfOneIsOpen() const {
        if (display.activeProcess() != hub->id() || menuTakesCommands() || !headingAt({600, 60})) return;
        press({"Escape"});
        await("the comparison's end", [&] { return !headingAt({600, 60}); });
    }

    int recordCount(const std::string& table) const {
        return formats::DbfTable(home.path("results/" + table + ".DBF"), page).recordCount();
    }
    std::vector<std::string> readForeign(const std::string& table, std::vector<std::string> fields) const {
        fields.insert(fields.begin(), {"/usr/bin/python3", "-c", foreignReader, home.path("results/" + table)});
        const auto reader = display.start(fields);
        std::vector<std::string> lines;
        for (std::string line; !(line = reader->readLine(patience)).empty();) lines.push_back(line);
        return lines;
    }

    /// A line for each line of each value file, its name first.
    std::vector<std::string> readExported(const std::filesystem::path& folder) const {
        const auto reader = display.start({"/usr/bin/python3", "-c", foreignValueReader, folder.string()});
        std::vector<std::string> lines;
        for (std::string line; !(line = reader->readLine(patience)).empty();) lines.push_back(line);
        return lines;
    }

    Installation home;
    Display display{{1024, 768}};
    std::unique_ptr<Child> hub;
};

TEST_F(WholeRoad, ANewPersonComesBackAndTrainsASeriesWhoseResultsAForeignReaderFinds) {
    const std::string name = "Jürgen Größe";
    writeSeries("Two short exercises", {"1,1,4", "13,5,2", "95"});

    begin();
    pick({"alt+p", "n"});
    const int intake = awaitProgram("6intake");
    // The age is refused at first, and mended by taking back its last digit.
    type(name + "\r649\r\r\b\r" + "\r\r\r\r\r" + "0\r\r\r" + "jg7\r");
    awaitReturnFrom(intake);
    quit();

    begin();
    pick({"alt+p", "c"});
    awaitTitle("Choose by code");
    type("jg7\r\r");
    await("the person", [&] { return formats::ReadPDat(home.path("ii/P.DAT"), page).name == name; });
    pick({"alt+t", "s"});
    awaitTitle("Training  Start a series");
    press({"Return"});
    const auto naming = playAndCloseFeedback("6lore");
    const auto ball = playAndCloseFeedback("bouncer");
    quit();

    EXPECT_EQ(naming.rightCount + naming.wrongCount, 4);
    EXPECT_THAT(readForeign("GW.DBF", {"NAME", "AGE", "ENO", "MEASURE", "APL", "NR", "NF"}),
                ElementsAre(name + base::format("|64|101|2|4|%d|%d", naming.rightCount, naming.wrongCount),
                            name + base::format("|64|1305|3|2|%d|%d", ball.rightCount, ball.wrongCount)));
    EXPECT_THAT(readForeign("EW.DBF", {"NAME", "ENO"}), ElementsAre(name + "|101", name + "|1305"));
    EXPECT_EQ(formats::ReadVvor(home.folder()).runModeFlags, home.settings().runModeFlags);
    EXPECT_THAT(home.errorLog(), IsEmpty());

    // Whatever the programs made is the owner's alone, however they were started.
    using std::filesystem::perms;
    for (const char* name : {"codes/JG7", "ii/R.DAT", "results/VV/JG7"}) {
        ASSERT_TRUE(home.has(name)) << name;
        EXPECT_EQ(std::filesystem::status(home.path(name)).permissions() & (perms::group_all | perms::others_all),
                  perms::none)
            << name;
    }
}

TEST_F(WholeRoad, ASeriesCrossesTheSubsystemsAndTheMenuOpensTheResultsAndTheTools) {
    const std::string name = "Käthe Süß";
    writeSeries("Across the suite", {"14,1,2", "31,1,2", "49,1,1", "58,1,1", "13,5,2", "12,1,2", "95"});
    const auto keys = [this](std::vector<std::string> names) { return [this, names] { press(names); }; };
    const auto typing = [this](std::string text) { return [this, text] { type(text); }; };
    const auto space = keys({"space"});
    const auto enter = keys({"Return"});

    begin();
    pick({"alt+p", "n"});
    const int intake = awaitProgram("6intake");
    type(name + "\r57\r" + "\r\r\r\r\r" + "0\r\r\r" + "ks5\r");
    awaitReturnFrom(intake);
    await("the person", [&] { return formats::ReadPDat(home.path("ii/P.DAT"), page).name == name; });

    // Answers that may be wrong, and the keys that go on after a task's solution.
    pick({"alt+t", "s"});
    awaitTitle("Training  Start a series");
    press({"Return"});
    playAndCloseFeedback("6seek", {keys({"1"}), space, keys({"2"}), space, keys({"3"}), space});
    playAndCloseFeedback("6angle", {typing("90\r"), space});
    playAndCloseFeedback("6maze", {keys({"Escape"}), space, enter});
    playAndCloseFeedback("6bills", {typing("10\r"), space, enter});
    playAndCloseFeedback("bouncer");
    playAndCloseFeedback("6riddle", {typing("50\r"), space});

    // The history of the first exercise of the series, chosen on the board by its initial.
    pick({"alt+r", "v"});
    await("the exercises", [&] { return headingAt({600, 115}); });
    type("v");
    press({"Return"});
    await("the alternatives", [&] { return headingAt({990, 150}); });
    press({"Return"});
    await("the value history", [&] { return !menuTakesCommands() && headingAt({600, 60}); });
    press({"Return"});
    await("the exercises again", [&] { return menuTakesCommands() && headingAt({600, 115}); });
    press({"Escape"});

    pick({"alt+r", "r"});
    awaitTitle("Open a report");
    press({"Return"});
    const int report = awaitProgram("scribe");
    awaitTitle("scribe - [KS5.REP]");
    press({"alt+F4"});
    awaitReturnFrom(report);

    pick({"alt+m", "p"});
    const int viewer = awaitProgram("6viewer");
    awaitTitle("Viewer");
    press({"Escape"});
    awaitReturnFrom(viewer);

    // The value files that the runs have left go, so that only the export can bring them back.
    const std::filesystem::path values = home.path("results/V");
    for (const auto& entry : std::filesystem::directory_iterator(values)) std::filesystem::remove(entry);
    pick({"alt+t", "a"});
    await("the add-on programs", [&] { return headingAt({86, 240}); });
    press({"Down", "Down", "Down", "Return"});
    const int admin = awaitProgram("6admin");
    press({"Down", "Return"});
    press({"Return"});
    await("the export", [&] { return std::filesystem::exists(values / "12"); });
    press({"Escape", "Escape"});
    awaitReturnFrom(admin);

    pick({"alt+m", "e"});
    const int editor = awaitProgram("scribe");
    awaitTitle("scribe - [Untitled]");
    press({"alt+F4"});
    awaitReturnFrom(editor);
    quit();

    const std::vector<std::string> runs =
        readForeign("GW.DBF", {"NAME", "AGE", "ENO", "APL", "NR", "NF", "GW", "DATE", "TIME", "ADAP"});
    ASSERT_EQ(runs.size(), 6u);
    std::vector<int> exercises;
    std::map<int, double> scores;
    std::vector<std::string> exported;
    for (const std::string& run : runs) {
        const std::vector<std::string> field = base::split(run, '|');
        ASSERT_EQ(field.size(), 10u) << run;
        EXPECT_EQ(field[0] + "|" + field[1], name + "|57");
        const int code = std::stoi(field[2]);
        exercises.push_back(code);
        scores[code] = std::stod(field[6]);
        // Where a run counts its answers right or wrong, each task got one.
        if (field[4] != "-999" && code != 1305) {
            EXPECT_EQ(std::stoi(field[4]) + std::stoi(field[5]), std::stoi(field[3])) << run;
        }
        const std::string& date = field[7];
        const int signedCode = field[9] == "-999" ? code : -code;
        exported.push_back(base::format("%d|%9.4f|%s.%s.%s|%s|%d", code / 100, std::stod(field[6]),
                                        date.substr(8, 2).c_str(), date.substr(5, 2).c_str(), date.substr(0, 4).c_str(),
                                        field[8].c_str(), signedCode));
    }
    EXPECT_THAT(exercises, ElementsAre(1401, 3101, 4901, 5801, 1305, 1201));
    EXPECT_THAT(readForeign("GW.DBF", {"APL"}), ElementsAre("2", "2", "1", "1", "2", "2"));
    // Every angle of 11 to 180 degrees was answered with 90, and every share of yes answers estimated at 50.
    EXPECT_THAT(scores[3101], AllOf(Ge(0), Le(90)));
    EXPECT_THAT(scores[1201], AllOf(Ge(0), Le(50)));
    EXPECT_THAT(readExported(values), UnorderedElementsAreArray(exported));
    EXPECT_THAT(home.errorLog(), IsEmpty());

    // The editor keeps its settings in the installation, where the shipped ones are, even though its program is only
    // linked there.
    EXPECT_THAT(base::readFile(home.path("scribe.ini")),
                AllOf(HasSubstr("VecTemplate=1"), HasSubstr("WindowPos="), HasSubstr("KS5.REP")));
    EXPECT_FALSE(std::filesystem::exists(buildFolder() / "bin" / "scribe.ini"));
}

TEST_F(WholeRoad, TheOneInstanceSurvivesAKilledExercise) {
    begin();
    const auto second = startMainProgram();
    await("the second instance's end", [&] { return !second->running(); });
    EXPECT_TRUE(home.has("ii/P.DAT"));

    // The first exercise on the list, Name and sort.
    pick({"alt+t", "e", "Return", "Return"});
    startAnywayAsGuest();
    const int killed = awaitProgram("6lore");
    ::kill(killed, SIGKILL);
    await("the message", [&] { return display.activeTitle() == "velmora"; });
    press({"Return"});
    awaitReturnFrom(killed);

    pick({"alt+t", "e", "Return", "Return"});
    startAnywayAsGuest();
    const int cancelled = awaitProgram("6lore");
    press({"alt+x"});
    awaitReturnFrom(cancelled);
    await("the cancel's record", [&] { return recordCount("SW") > 0; });
    quit();
    EXPECT_EQ(recordCount("GW"), 0);
    EXPECT_THAT(home.errorLog(), Contains(HasSubstr("R.DAT could not be opened")).Times(1));
}

TEST_F(WholeRoad, AnUpdateKeepsTheSettingsThatTheMainProgramStartsFromAndReplacesOnlyTheOthers) {
    const ScratchFolder scratch;
    const std::string folder = scratch / "velmora/";
    const auto update = [&] {
        const auto installer =
            display.start({(buildFolder() / "databuild/tool/installer").string(), buildFolder().string(), folder});
        std::string said;
        for (std::string line; !(line = installer->readLine(patience)).empty();) said += line + '\n';
        await("the update", [&] { return !installer->running(); });
        return said;
    };
    update();
    const std::string shipped = base::readFile(folder + "VVOR");

    // A line more at the end, such as an editor leaves: the main program reads no further than its lines.
    base::writeFile(folder + "VVOR", shipped + "0\r\n");
    EXPECT_THAT(update(), Not(HasSubstr("could not be read")));
    EXPECT_EQ(base::readFile(folder + "VVOR"), shipped + "0\r\n");
    EXPECT_FALSE(base::fileExists(folder + "VVOR.unreadable"));
    hub = display.start({folder + "trainhub"}, folder);
    await("the main window", [&] { return display.activeProcess() == hub->id(); });
    pick({"alt+f", "q"});
    await("the main program's end", [&] { return !hub->running(); });

    const std::string cut = shipped.substr(0, shipped.size() / 2);
    base::writeFile(folder + "VVOR", cut);
    EXPECT_THAT(update(), HasSubstr("Your settings could not be read, so Velmora could not start. They are kept as " +
                                    folder + "VVOR.unreadable"));
    EXPECT_EQ(base::readFile(folder + "VVOR.unreadable"), cut);
    EXPECT_EQ(base::readFile(folder + "VVOR"), shipped);
}

}  // namespace
}  // namespace test
