#include "base/file.h"
#include "base/path.h"
#include "main/reports/exercise_legend.h"
#include "main/reports/kept_report.h"
#include "main/reports/picture_list.h"
#include "main/reports/report_target.h"
#include "main/reports/run_report.h"
#include "main/results/definitions.h"
#include "main/runner/alternative.h"
#include "main/state/languages.h"
#include "main/state/settings.h"
#include "main/tests/training.h"
#include "platform/qt/application.h"
#include "testing/damage.h"
#include "testing/small_drive.h"

namespace hub {
namespace {

using formats::Output;
using formats::Path;
using testing::_;
using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;
using Lines = std::vector<std::string>;

class Reports : public Training {
protected:
    /// Each text becomes its own number, so that the tests do not depend on the wording.
    Reports() {
        assumeFinishedRun();
        for (size_t i = 0; i < state.texts.MenuTexts.size(); ++i) state.texts.MenuTexts[i] = base::format("<%zu>", i);
        std::vector<std::string> legend;
        for (int field = 1; field <= 26; ++field) legend.push_back(base::format("L%02d", field));
        writeTable("dbf/LEG5USA.DBF", 3, {legend});
    }

    Lines report() { return BuildRunReport(state, {.titleLine = " title ", .hintLine = "hint"}, "target"); }

    void writeNorms() {
        writeTable("dbf/GRDEF.DBF", 5,
                   {{"", "", "All"}, {"", "", ""}, {"", "", "Few"}, {"", "", "Men"}, {"", "", "Out"}});
        std::vector<Lines> norms(2 * 1280 + 23);
        norms[0] = {"99", "9", "9", "9", "9", "9"};
        norms[22] = {"120", "-999", "7.5", "3.25", "1", "44.5"};
        norms[1280 + 22] = {"9", "1", "1", "1", "1", "1"};
        norms[2560 + 22] = {"10", "-2", "-999.5", "0", "0", "0"};
        writeTable("dbf/NORMS.DBF", 6, norms);
        state.menu.minimumNormCount = 10;
    }
};

TEST_F(Reports, AFullReportLineByLine) {
    settings.outputTag = "t";
    EXPECT_EQ(base::join(report(), "\n"), R"(VELMORA <140> <1> <141> Apples
<142> Hard (eno 104 )
<143>B
<144>t
<145> target <6> <7> <8> <9>
03.02.2031   00:05:09 h

<146> <96> Jörg Müller, 61 <97>

<147>   12.5000

title
hint

<112>   10.0000
<113>   15.0000

<148><151> <155> )"
                                          R"(
<149><160>

<150><83> )"
                                          R"(

<135>
<137>

APL      6      L17
ADAP  -999      L07
HELP     2      L08
NR       5      L04
NF       1      L05
NF1      0      L06
TS       4.2500 L02
vi2     11      L10
vi4     27      L12
VR2      3.5000 L14

<94> v(i)  L24
     1,     1,     1,     0,     1
 1234567,

<94> t(i)  L25
   1.50,   2.00,   3.00,   4.00,   5.00
 12345.60,

<94> help  L22
  -h--h-)");
}

TEST_F(Reports, OptionsAndMissingDataShortenIt) {
    state.run.general.level = 4;
    state.run.general.listFlags = {};
    installation.remove("dbf/LEG5USA.DBF");
    EXPECT_EQ(report().at(4), "<145> target <6> <7> <9>");
    EXPECT_THAT(report(), testing::Not(Contains("<135>")));
    EXPECT_EQ(report().back(), "<137>");

    settings.outputFlags = {};
    state.run.general.firstHalfScore = -1;
    EXPECT_EQ(report().back(), "hint");
}

TEST_F(Reports, LongStateWordsWrapUnderTheirLabel) {
    for (int bit = 0; bit < 9; ++bit) state.texts.MenuTexts[151 + bit] = std::string(19, 'a' + bit);
    state.run.general.stateWord1 = base::Flags<formats::RunState>(0b1111);
    const Lines lines = report();
    EXPECT_EQ(base::length(lines.at(17)), 5 + 3 * 20);
    EXPECT_EQ(lines.at(18), "     " + std::string(19, 'd') + ' ');
}

TEST_F(Reports, AreAppendedToThePersonsFileBehindASeparator) {
    settings.outputFlags = {};
    OutputReport(state, {});
    OutputReport(state, {});
    settings.outputFlags = {Output::ReportFormFeed};
    OutputReport(state, {});
    const Lines lines = installation.readLines("results/R/JM1.REP");
    ASSERT_EQ(lines.size(), 3 * 16 + 2u);
    EXPECT_EQ(lines[7], "<146> <96> Jörg Müller, 61 <97>");
    EXPECT_EQ(lines[16], std::string(65, '-'));
    EXPECT_EQ(lines[33], "\f");

    settings.path(Path::ReportTarget) = installation.folder() + "nowhere\\*";
    OutputReport(state, {});
    EXPECT_THAT(messages, ElementsAre(HasSubstr("MAIN:file open error: "), StartsWith("Unable to write Report\n")));
}

TEST_F(Reports, APortNamePrints) {
    for (const char* name : {"LPT0:", "LPT1", "COM12:", "PRN1:"}) EXPECT_FALSE(IsPortName(name)) << name;
    platform::qt::useOffscreen();
    platform::usePdfPrinter(installation.path("report.pdf"));
    settings.path(Path::ReportTarget) = "lpt1:";
    OutputReport(state, {});
    platform::usePdfPrinter("");
    EXPECT_THAT(installation.readBytes("report.pdf"), testing::StartsWith("%PDF"));
    EXPECT_FALSE(installation.has("results/R/JM1.REP"));
}

TEST_F(Reports, WithoutAPrinterAPortNamePrintsIntoThePrintoutsFolderAndAFailedPrintWritesTheReportFile) {
    platform::qt::useOffscreen();
    settings.path(Path::ReportTarget) = "LPT1:";
    platform::useNoPrinter();
    OutputReport(state, {});
    const std::string pdf = "results/printouts/JM1-20250203-140509.pdf";
    EXPECT_THAT(installation.readBytes(pdf), testing::StartsWith("%PDF"));
    EXPECT_THAT(messages,
                ElementsAre("No printer is set up, so the printout is in the file\n" + installation.path(pdf)));
    EXPECT_FALSE(installation.has("results/R/JM1.REP"));

    platform::usePdfPrinter(installation.path("missing/report.pdf"));
    OutputReport(state, {});
    platform::usePdfPrinter("");
    EXPECT_EQ(messages.back(), "The report could not be printed. It has been added to the file\n" +
                                   installation.path("results/R/JM1.REP"));
    EXPECT_THAT(installation.errorLog(), ElementsAre(EndsWith(",MAIN:error printing VELMORA Report ENO0104")));
    const std::string file = installation.folder() + "results\\R\\JM1.REP";
    EXPECT_THAT(installation.readLines("results/R/JM1.REP"), Contains("<145> " + file + " <6> <7> <8> <9>"));
}

TEST_F(Reports, WithoutAPrinterAPrintoutOfALongNameIsMadeUnderANameThatTheDriveTakes) {
    platform::qt::useOffscreen();
    platform::useNoPrinter();
    const platform::LineDocument document{.title = "VELMORA Report", .lines = {"Apples"}};
    // The drive takes names of 255 bytes, of which the date, the time and the type take 20.
    for (const size_t length : {236u, 240u, 251u, 255u, 300u}) {
        SCOPED_TRACE(length);
        std::filesystem::remove_all(installation.path("results/printouts"));
        messages.clear();
        ASSERT_TRUE(printDocument(state, document, std::string(length, 'r'))) << base::join(messages, "\n");
        const std::string pdf =
            "results/printouts/" + std::string(std::min(length, 235ul), 'r') + "-20250203-140509.pdf";
        EXPECT_THAT(installation.readBytes(pdf), StartsWith("%PDF"));
        EXPECT_THAT(messages,
                    ElementsAre("No printer is set up, so the printout is in the file\n" + installation.path(pdf)));
    }
    EXPECT_THAT(installation.errorLog(), IsEmpty());
}

TEST_F(Reports, WithoutAPrinterAPrintoutThatAnotherProgramMakesUnderTheSameNameMeanwhileKeepsBoth) {
    platform::qt::useOffscreen();
    platform::useNoPrinter();
    // Another program gives its printout the name of this one in the moment before this one is written.
    bool made = false;
    base::setFileFault([&](base::FileChange change, const std::string& path, std::int64_t&) {
        if (change == base::FileChange::Rename && path.ends_with("/JM1-20250203-140509.pdf") && !made) {
            made = true;
            base::File(path, base::File::Mode::Create).write(0, "theirs");
        }
        return 0;
    });
    const bool printed = printDocument(state, {.title = "VELMORA Report", .lines = {"Apples"}}, "JM1");
    base::setFileFault({});
    ASSERT_TRUE(printed) << base::join(messages, "\n");
    EXPECT_EQ(installation.readBytes("results/printouts/JM1-20250203-140509.pdf"), "theirs");
    const std::string ours = "results/printouts/JM1-20250203-140509-2.pdf";
    EXPECT_THAT(installation.readBytes(ours), StartsWith("%PDF"));
    EXPECT_THAT(messages,
                ElementsAre("No printer is set up, so the printout is in the file\n" + installation.path(ours)));
    EXPECT_THAT(installation.errorLog(), IsEmpty());
}

TEST_F(Reports, APrintoutThatTheDriveCannotHoldWholeIsNoPrintoutAndTheReportGoesToItsFileOnce) {
    platform::qt::useOffscreen();
    settings.path(Path::ReportTarget) = "LPT1:";
    settings.outputFlags = {};
    WriteVvor(state);
    platform::useNoPrinter();
    // The size of the printout where it fits.
    OutputReport(state, {});
    const std::vector<std::string> printed = base::listFiles(installation.path("results/printouts/"), "*.pdf");
    ASSERT_THAT(printed, ElementsAre(StartsWith("JM1-")));
    const std::int64_t size = base::fileSize(installation.path("results/printouts/" + printed[0]));
    std::filesystem::remove_all(installation.path("results/printouts"));
    messages.clear();

    test::SmallDrive drive(installation.path("results/printouts"), 64 * 1024);
    if (!drive.mounted()) GTEST_SKIP() << "no drive of its own: " << drive.failure();
    const std::string file = installation.path("results/R/JM1.REP");
    const std::string notPrinted = "The report could not be printed. It has been added to the file\n" + file;
    std::string written;
    // A full drive, and one with room for the first pages of the file only.
    for (const std::int64_t free : {std::int64_t{0}, size / 2}) {
        SCOPED_TRACE(free);
        drive.fill(free);
        ASSERT_LT(drive.freeBytes(), size);
        messages.clear();
        OutputReport(state, {});
        EXPECT_THAT(messages, ElementsAre(notPrinted));
        EXPECT_THAT(base::listFiles(installation.path("results/printouts/"), "*.pdf*"), IsEmpty());
        const std::string report = installation.readBytes("results/R/JM1.REP").substr(written.size());
        EXPECT_THAT(report, StartsWith(written.empty() ? "VELMORA " : std::string(65, '-') + "\r\nVELMORA "));
        EXPECT_EQ(report.find("VELMORA ", report.find("VELMORA ") + 1), std::string::npos) << "added once";
        written += report;
        drive.empty();
    }
    EXPECT_THAT(installation.errorLog(), ElementsAre(EndsWith(",MAIN:error printing VELMORA Report ENO0104"),
                                                     EndsWith(",MAIN:error printing VELMORA Report ENO0104")));
    EXPECT_FALSE(installation.has("results/REPORTS.waiting"));
    // Nothing waits for a later start, which adds nothing and says nothing.
    messages.clear();
    loadInstallation(state);
    EXPECT_THAT(messages, IsEmpty());
    EXPECT_EQ(installation.readBytes("results/R/JM1.REP"), written);
    platform::usePdfPrinter("");
}

/// The report file's bytes after a report is added to what it held: behind a separator when it held any.
std::string withReportAdded(const std::string& before, const std::string& report) {
    return before.empty() ? report : before + std::string(65, '-') + "\r\n" + report;
}

/// Puts the writer of report files back when the test ends.
struct FaultyReportDisk {
    explicit FaultyReportDisk(ReportAppender faulty) : saved(std::exchange(reportAppender(), std::move(faulty))) {}
    ~FaultyReportDisk() { reportAppender() = saved; }
    ReportAppender saved;
};

TEST_F(Reports, AReportThatItsFileRefusesWaitsAsideAndIsAddedAtTheNextStart) {
    settings.outputFlags = {};
    WriteVvor(state);
    OutputReport(state, {});
    const std::string one = installation.readBytes("results/R/JM1.REP");
    // A folder where the report file belongs: no one can write it, whatever their rights.
    std::filesystem::rename(installation.path("results/R/JM1.REP"), installation.path("results/R/JM1.old"));
    base::createFolder(installation.path("results/R/JM1.REP"));
    OutputReport(state, {});
    const std::string file = installation.path("results/R/JM1.REP");
    const std::string kept = installation.path("results/REPORTS.waiting");
    EXPECT_THAT(messages,
                ElementsAre(StartsWith("MAIN:file open error: " + installation.folder() + "results\\R\\JM1.REP"),
                            "Unable to write Report\n" + file + "\nIt is not lost: it waits in\n" + kept +
                                "\nand goes into its file at the next start, once the file can be written "
                                "again."));
    EXPECT_THAT(installation.errorLog(), Contains(HasSubstr("MAIN:file open error: ")));

    // Still refused at the next start: it goes on waiting, and the user is told.
    messages.clear();
    loadInstallation(state);
    EXPECT_THAT(messages, ElementsAre(StartsWith("Reports of earlier runs still wait in\n" + kept +
                                                 "\nbecause their file\n" + file + "\ncannot be written.\n\n")));
    EXPECT_TRUE(installation.has("results/REPORTS.waiting"));

    std::filesystem::remove(file);
    std::filesystem::rename(installation.path("results/R/JM1.old"), file);
    messages.clear();
    loadInstallation(state);
    EXPECT_THAT(messages,
                ElementsAre("Reports of earlier runs that could not be written then are now in their files:\n" + file));
    EXPECT_EQ(installation.readBytes("results/R/JM1.REP"), withReportAdded(one, one));
    EXPECT_FALSE(installation.has("results/REPORTS.waiting"));
    messages.clear();
    loadInstallation(state);
    EXPECT_THAT(messages, IsEmpty()) << "added once";
    EXPECT_EQ(installation.readBytes("results/R/JM1.REP"), withReportAdded(one, one));
}

TEST_F(Reports, OnAFullDiskTheReportFileStaysAsItWasAndTheReportWaitsWholeWhereverItCan) {
    settings.outputFlags = {};
    WriteVvor(state);
    OutputReport(state, {});
    const std::string one = installation.readBytes("results/R/JM1.REP");
    const std::string file = installation.path("results/R/JM1.REP");
    const auto keptIn = [&](const std::string& place) {
        return "Unable to write Report\n" + file + "\nIt is not lost: it waits in\n" + installation.path(place) +
               "\nand goes into its file at the next start, once the file can be written again.";
    };
    std::string written = one;
    {
        // The disk takes the file up to 4096 bytes and no more: the report that does not fit is cut there.
        FaultyReportDisk full([](const std::string& path, const std::string& bytes) {
            const size_t room = 4096 - static_cast<size_t>(base::fileSize(path));
            base::appendFile(path, bytes.substr(0, std::min(room, bytes.size())));
            if (bytes.size() > room) throw base::Error(base::ErrorCode::DiskFull, path);
        });
        for (int report = 0; messages.empty() && report < 40; ++report) {
            OutputReport(state, {});
            if (messages.empty()) written = withReportAdded(written, one);
        }
        ASSERT_GT(written.size(), 3 * one.size()) << "the disk is full only after a few reports";
        EXPECT_EQ(installation.readBytes("results/R/JM1.REP"), written) << "nothing of the cut report stays";
        EXPECT_THAT(messages, ElementsAre(HasSubstr("MAIN:file open error: "), keptIn("results/REPORTS.waiting")));
        messages.clear();
        OutputReport(state, {});
        EXPECT_THAT(messages, ElementsAre(HasSubstr("MAIN:file open error: "), keptIn("results/REPORTS.waiting")));

        // With the results folder refusing too, the exchange folder keeps the next one.
        const std::string waiting = installation.readBytes("results/REPORTS.waiting");
        std::filesystem::remove(installation.path("results/REPORTS.waiting"));
        base::createFolder(installation.path("results/REPORTS.waiting"));
        messages.clear();
        OutputReport(state, {});
        EXPECT_EQ(messages.back(), keptIn("ii/REPORTS.waiting"));

        // Where nothing can be written, the message says plainly that the report is lost.
        const std::string exchange = installation.readBytes("ii/REPORTS.waiting");
        std::filesystem::remove(installation.path("ii/REPORTS.waiting"));
        base::createFolder(installation.path("ii/REPORTS.waiting"));
        messages.clear();
        OutputReport(state, {});
        EXPECT_EQ(messages.back(), "Unable to write Report\n" + file +
                                       "\nIt could not be kept anywhere else either: the report of this run is lost.");
        EXPECT_EQ(installation.readBytes("results/R/JM1.REP"), written);
        for (const auto& [place, bytes] :
             {std::pair{"results/REPORTS.waiting", waiting}, {"ii/REPORTS.waiting", exchange}}) {
            std::filesystem::remove(installation.path(place));
            installation.writeBytes(place, bytes);
        }
    }
    // Space again: the three kept reports are added whole, in their order, each behind its separator.
    messages.clear();
    loadInstallation(state);
    EXPECT_THAT(messages,
                ElementsAre("Reports of earlier runs that could not be written then are now in their files:\n" + file));
    for (int kept = 0; kept < 3; ++kept) written = withReportAdded(written, one);
    EXPECT_EQ(installation.readBytes("results/R/JM1.REP"), written);
    EXPECT_FALSE(installation.has("results/REPORTS.waiting"));
    EXPECT_FALSE(installation.has("ii/REPORTS.waiting"));
}

TEST_F(Reports, AReportThatCannotBePrintedInADataFolderGoesToItsFileAndTheUserIsToldWhereInTheirLanguage) {
    // A data folder whose name holds an umlaut, its reports folder spelt in lower case, on a German screen.
    const std::string group = installation.folder() + "GruppeSü/";
    for (const char* folder : {"results/r", "ii"}) base::createFolder(group + folder);
    settings.path(Path::Results) = group + "results/";
    settings.path(Path::Exchange) = group + "ii/";
    settings.path(Path::ReportTarget) = "LPT1:";
    settings.languageCode = "D";
    settings.outputFlags = {};
    // No printer: the printout is a PDF file in the data folder's printouts.
    platform::qt::useOffscreen();
    platform::useNoPrinter();
    OutputReport(state, {});
    const std::string pdf = group + "results/printouts/JM1-20250203-140509.pdf";
    EXPECT_THAT(base::readFile(pdf), testing::StartsWith("%PDF"));
    EXPECT_THAT(messages, ElementsAre("Es ist kein Drucker eingerichtet. Der Ausdruck steht in der Datei\n" + pdf));
    EXPECT_FALSE(base::fileExists(group + "results/r/JM1.REP"));

    // No PDF file either: a file stands where the printouts' folder belongs.
    std::filesystem::remove_all(group + "results/printouts");
    base::writeFile(group + "results/printouts", "not a folder");
    messages.clear();
    OutputReport(state, {});
    const std::string file = group + "results/r/JM1.REP";
    EXPECT_THAT(messages,
                ElementsAre("Der Bericht ließ sich nicht drucken. Er wurde an die Datei\n" + file + "\nangefügt."));
    EXPECT_THAT(base::readLines(file, base::CodePage::Oem850), Contains(HasSubstr("<146> <96> Jörg Müller, 61")));
    const Lines log = base::readLines(group + "ii/errwin.dat", base::CodePage::Oem850);
    EXPECT_THAT(log, ElementsAre(EndsWith(",MAIN:error printing VELMORA Report ENO0104")));

    // The report file refusing as well: the report waits, and the message says where and why.
    const std::string one = base::readFile(file);
    std::filesystem::rename(file, group + "results/r/JM1.old");
    base::createFolder(file);
    messages.clear();
    OutputReport(state, {});
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_THAT(messages[0], StartsWith("Der Bericht ließ sich weder drucken noch an die Datei\n" + file +
                                        "\nanfügen. Er geht nicht verloren: Er wartet in\n" + group +
                                        "results/REPORTS.waiting\nund kommt beim nächsten Start in seine Datei, sobald "
                                        "sie sich wieder beschreiben lässt.\n\nMAIN:file open error: "));
    EXPECT_THAT(base::readLines(group + "ii/errwin.dat", base::CodePage::Oem850),
                ElementsAre(EndsWith(",MAIN:error printing VELMORA Report ENO0104"),
                            EndsWith(",MAIN:error printing VELMORA Report ENO0104"),
                            AllOf(HasSubstr(",MAIN:file open error: "), EndsWith("/results/r\\JM1.REP")), _))
        << "the log spells the folder as the data folder has it";
    std::filesystem::remove(file);
    std::filesystem::rename(group + "results/r/JM1.old", file);
    // The next report for that file takes the waiting one along first, and says so.
    messages.clear();
    OutputReport(state, {});
    EXPECT_THAT(messages.front(), StartsWith("Berichte früherer Durchgänge, die sich damals nicht schreiben ließen, "
                                             "stehen jetzt in ihren Dateien:\n" +
                                             file));
    EXPECT_EQ(base::readFile(file), withReportAdded(withReportAdded(one, one), one));
}

TEST_F(Reports, TheListOfReportsLeavesPrintoutsOutAndTheEditorNeverOpensOne) {
    OutputReport(state, {});
    // A printout left in the reports folder, whatever its name says.
    installation.writeBytes("results/R/JM1-20250203-140509.pdf", "%PDF-1.4\n1 0 obj << /Type /Catalog >>");
    installation.writeBytes("results/R/AB2.REP", "%PDF-1.4\n");
    const std::string folder = installation.folder() + "results\\R\\";
    EXPECT_THAT(reportFiles(folder, "*.*"), ElementsAre("JM1.REP"));
    EXPECT_TRUE(isPrintout(folder + "AB2.REP"));
    EXPECT_FALSE(isPrintout(folder + "JM1.REP"));
    EXPECT_FALSE(isPrintout(folder + "none.REP"));
}

TEST_F(Reports, NormLinesLeaveOutSmallGroupsAndRecordsBeyondTheTable) {
    writeNorms();
    EXPECT_THAT(normLines(state, 203), ElementsAre("<135>", "All   --------   7.5000  120   3.2500   1.0000  44.5",
                                                   "Men    -2.0000  -------   10   0.0000   0.0000   0.0", "<136>"));
    EXPECT_THAT(normLines(state, 204), ElementsAre("<135>", "<137>"));
    for (const int code : {6501, 221}) EXPECT_THAT(normLines(state, code), ElementsAre("<138>"));
    installation.remove("dbf/GRDEF.DBF");
    EXPECT_THAT(normLines(state, 203), IsEmpty());
}

TEST_F(Reports, DefinitionsFollowTheLanguageAndTheRecord) {
    std::vector<Lines> rows(11, {"d", "usa"});
    rows[1] = {"zwei", "two"};
    writeTable("dbf/GWDEF.DBF", 6, rows);
    writeTable("dbf/GWDEF2.DBF", 6, {{"-"}, {"dwa"}});
    EXPECT_EQ(ReadGwDefinition(state, 0).titleLine, "<55>two");
    EXPECT_EQ(ReadGwDefinition(state, 10).hintLine, "<56><57><59>");
    EXPECT_EQ(ReadGwDefinition(state, 11).hintLine, "<56><58><59>");
    EXPECT_EQ(ReadGwDefinition(state, 13).text, "");
    settings.languageCode = "PL";
    EXPECT_EQ(ReadGwDefinition(state, 2).text, "dwa");

    installation.remove("dbf/GWDEF2.DBF");
    EXPECT_THAT([&] { ReadGwDefinition(state, 2); }, testing::Throws<Ended>(testing::Field(&Ended::exitCode, 1)));
}

TEST_F(Reports, TheLegendIsSortedAndTakesTheTextBehindTheMark) {
    writeTable("dbf/table.dbf", 20, {{"Zahlen", "Sums"}, {"Kompass: Süd", "Compass: south"}});
    installation.writeBytes("dbf/AL5USA.DBF",
                            formats::buildAlternativesTable({{.name = "Add", .code = 101, .exerciseFile = "sums1"},
                                                             {.name = "Read", .code = 201, .exerciseFile = "COMPA"}},
                                                            state.codePage()));
    installation.writeLines("ll/USA/COMPA", {"title", "///", "///  Finds the way. ", "  More.", ""});
    installation.remove("ll/USA/SUMS1");
    const std::string rule(76, '-');
    EXPECT_THAT(exerciseLegendLines(state).value(),
                ElementsAre(rule, "Compass: south Kompass: Süd    file: COMPA", rule, "Finds the way.", "  More.", "",
                            rule, "Sums Zahlen    file: SUMS1", rule, testing::EndsWith("SUMS1 not found!")));
}

// A table that holds fewer records than its header counts is damaged: every reader says so, as for a damaged header,
// and takes no value from it, neither from the end mark nor from a record that the file ends inside.
TEST_F(Reports, NoReaderTakesAValueFromATableThatHoldsFewerRecordsThanItCounts) {
    writeNorms();
    writeTable("dbf/GWDEF.DBF", 6, std::vector<Lines>(11, {"d", "usa"}));
    writeTable("dbf/hlp5USA.DBF", 10, {{"first"}, {"second"}});
    const auto readsNothing = [&](const auto& read) {
        try {
            return read();
        } catch (const Ended&) {
            return true;
        }
    };
    const std::pair<const char*, std::function<bool()>> readers[] = {
        {"NORMS.DBF", [&] { return normLines(state, 203).empty(); }},
        {"GRDEF.DBF", [&] { return normLines(state, 203).empty(); }},
        {"GWDEF.DBF", [&] { return ReadGwDefinition(state, 10).text.empty(); }},
        {"LEG5USA.DBF", [&] { return base::join(report(), "\n").find(" L02") == std::string::npos; }},
        {"table.dbf", [&] { return !exerciseLegendLines(state).has_value(); }},
        {"AL5USA.DBF", [&] { return !exerciseLegendLines(state) && !LoadAlternativeInfo(state, 1, 4); }},
        {"hlp5USA.DBF", [&] { return menuHelpLine(state, 2).empty(); }},
    };
    settings.outputFlags.set(Output::ReportDetails);
    for (const auto& [table, read] : readers) {
        const std::string whole = installation.readBytes("dbf/" + std::string(table));
        EXPECT_FALSE(readsNothing(read)) << table << " as it stands";
        for (const test::TableDamage damage : test::everyTableDamage) {
            SCOPED_TRACE(std::string(table) + " " + test::nameOf(damage));
            installation.writeBytes("dbf/" + std::string(table), test::damageTable(whole, damage));
            messages.clear();
            EXPECT_TRUE(readsNothing(read));
            // The legend names the exercise table as it always has, whatever the case of its letters in the folder.
            std::vector<std::string> shown;
            for (const std::string& message : messages) shown.push_back(base::upper(message));
            if (std::string(table) != "hlp5USA.DBF") {
                EXPECT_THAT(shown, Contains(EndsWith(base::upper("MAIN:DBF-File is shorter than its header says:" +
                                                                 settings.file(Path::Tables, table)))));
            }
        }
        installation.writeBytes("dbf/" + std::string(table), whole);
    }
}

TEST_F(Reports, AnEditorTagCanOnlyNameAProgramOfTheSuite) {
    installation.writeBytes("myedit", "");
    const auto editorFor = [&](const std::string& firstLine) {
        installation.writeLines("text", {firstLine});
        return ReadEditorTag(state, installation.path("text"));
    };
    EXPECT_EQ(editorFor("x <editor=\"myedit.exe\"> y"), installation.folder() + "MYEDIT.EXE");
    for (const char* line : {"<EDITOR=myedit", "<EDITOR=/bin/sh>", "<EDITOR=sh>", "<EDITOR=myedit -x>", "plain>",
                             "<EDITOR=ii\\..\\myedit>"}) {
        EXPECT_EQ(editorFor(line), "") << line;
    }
}

TEST_F(Reports, PictureListsNameFilesFromThePictureFolder) {
    EXPECT_EQ(pictureListText(state, installation.folder() + "bmp/own/pets", {"CAT.BMP", "a,b.bmp"}),
              "2 elements\r\nown\\pets\\CAT.BMP,n1,*\r\n\"own\\pets\\a,b.bmp\",n2,*\r\n***");
    EXPECT_EQ(pictureListText(state, "/other/bmp/x", {"A.BMP"}), "1 elements\r\n\\other\\bmp\\x\\A.BMP,n1,*\r\n***");
}

}  // namespace
}  // namespace hub
