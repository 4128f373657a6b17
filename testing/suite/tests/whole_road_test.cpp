// The real programs on a real display, worked by real keys and clicks. Every input waits for a condition that shows
// that its program can take it, so that a busy machine only makes these tests slower.

#include <gmock/gmock.h>

#include <csignal>
#include <filesystem>

#include "base/text.h"
#include "formats/person.h"
#include "testing/display.h"
#include "testing/installation.h"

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

class WholeRoad : public Test {
protected:
    void SetUp() override {
        // With this layout the umlauts have keys of their own.
        const auto layout = display.start({"setxkbmap", "de"});
        await("the keyboard layout", [&] { return !layout->running(); });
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
        await("the menu", [&] {
            const platform::Canvas titles = display.screen().cropped(menuTitles);
            int darkest = 255;
            int lightest = 0;
            for (const std::uint32_t pixel : std::span(titles.pixels(), titles.width() * titles.height())) {
                const int green = platform::Colour::fromPixel(pixel).g;
                darkest = std::min(darkest, green);
                lightest = std::max(lightest, green);
            }
            return darkest < 60 && lightest > 200;
        });
        press(keys);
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
        const int process = awaitProgram(program);
        press({"space"});
        await("the end of " + program, [&] {
            for (const platform::Point place : {platform::Point{544, 240}, {944, 728}}) {
                if (!home.has("ii/R.DAT")) display.click(place);
            }
            return hasEnded(process);
        });
        awaitTitle(mainTitle);
        const formats::GeneralResultRecord left = home.result().general.value();
        const int events = recordCount("SW");
        press({"n"});
        await("the answer to the feedback", [&] { return recordCount("SW") > events; });
        return left;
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

    Installation home;
    Display display{{1024, 768}};
    std::unique_ptr<Child> hub;
};

TEST_F(WholeRoad, ANewPersonComesBackAndTrainsASeriesWhoseResultsAForeignReaderFinds) {
    const std::string name = "Jürgen Größe";
    std::vector<std::string> series(10, "Two short exercises");
    const int runMode = base::Flags{formats::RunMode::AskToCompare, formats::RunMode::PreferCurrentProgram,
                                    formats::RunMode::AllowFullScreenPrograms}
                            .word();
    series.insert(series.end(), {base::format("96,%d,%d,1,%d", runMode, formats::standardOutput.word(),
                                              formats::standardFeedback.word()),
                                 "1,1,4", "13,5,2", "95"});
    home.writeLines("series/S0", series);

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

TEST_F(WholeRoad, TheOneInstanceSurvivesAKilledExercise) {
    begin();
    const auto second = startMainProgram();
    await("the second instance's end", [&] { return !second->running(); });
    EXPECT_TRUE(home.has("ii/P.DAT"));

    pick({"alt+t", "e", "n", "Return", "Return"});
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

}  // namespace
}  // namespace test
