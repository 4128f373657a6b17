#include "platform/printer.h"

#include <fcntl.h>
#include <gmock/gmock.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <optional>

#include <QPainter>
#include <QPrinter>

#include "base/file.h"
#include "base/path.h"
#include "base/text.h"
#include "platform/qt/application.h"
#include "testing/scratch_folder.h"
#include "testing/small_drive.h"

namespace platform {
namespace {

using ::testing::AllOf;
using ::testing::Each;
using ::testing::ElementsAre;
using ::testing::EndsWith;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::StartsWith;

TEST(Printer, LosesNothingAtTabsOrAtTheEdgesOfAPage) {
    const LineDocument document{
        .lines = {"ä\tb\tc", "long\tx", "", "0123456789", "\t\t\te"}, .indent = 1, .tabStops = {3, 5}};
    EXPECT_THAT(paginate(document, {9, 3}),
                ElementsAre(ElementsAre(" ä  b c", " long x", " "), ElementsAre(" 01234567", " 89", "       e")));
}

TEST(Printer, WrapsALongLineBetweenItsWords) {
    const LineDocument document{.lines = {"Reliability: Comparison of the halves",
                                          "Output: Results file Task results Events", "Wordsthatarelongerthanaline ok"},
                                .indent = 1};
    EXPECT_THAT(paginate(document, {21, 10}),
                ElementsAre(ElementsAre(" Reliability:", " Comparison of the", " halves", " Output: Results file",
                                        " Task results Events", " Wordsthatarelongerth", " analine ok")));
}

TEST(Printer, APdfFileHasItsNameOnlyOnceItIsWhole) {
    const test::ScratchFolder folder;
    const LineDocument document{.title = "Report", .lines = {"Line"}};
    const std::string temporary = ".out.pdf." + std::to_string(::getpid());
    const auto filesIn = [&] {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(folder.path()))
            names.push_back(entry.path().filename().string());
        return names;
    };
    struct Killed {};
    for (const base::FileChange moment : {base::FileChange::Open, base::FileChange::Write, base::FileChange::Rename}) {
        base::setFileFault([&](base::FileChange change, const std::string&, std::int64_t&) -> int {
            if (change == moment) throw Killed{};
            return 0;
        });
        EXPECT_THROW((void)printToPdf(document, folder / "out.pdf"), Killed);
        base::setFileFault({});
        EXPECT_THAT(filesIn(), Each(temporary));
        (void)base::removeFile(folder / temporary);
    }
    // A disk that is full: nothing is left, and the failure says why.
    base::setFileFault([&](base::FileChange change, const std::string&, std::int64_t& room) {
        room = 10;
        return change == base::FileChange::Write ? ENOSPC : 0;
    });
    std::optional<base::Error> failure;
    EXPECT_EQ(printToPdf(document, folder / "out.pdf", &failure), PrintResult::Failed);
    base::setFileFault({});
    ASSERT_TRUE(failure);
    EXPECT_EQ(failure->systemError(), ENOSPC);
    EXPECT_THAT(filesIn(), IsEmpty());
    EXPECT_EQ(printToPdf(document, folder / "out.pdf"), PrintResult::Printed);
    EXPECT_THAT(filesIn(), ElementsAre("out.pdf"));
    EXPECT_THAT(base::readFile(folder / "out.pdf"), StartsWith("%PDF"));
}

TEST(Printer, APdfFileThatTheDriveCannotHoldWholeFailsAndLeavesNothing) {
    const test::ScratchFolder folder;
    test::SmallDrive drive(folder / "drive", 256 * 1024);
    if (!drive.mounted()) GTEST_SKIP() << "no drive of its own: " << drive.failure();
    LineDocument document{.title = "Report"};
    for (int line = 0; line < 1000; ++line) document.lines.push_back("Größe " + std::to_string(line * 7919));
    ASSERT_EQ(printToPdf(document, folder / "whole.pdf"), PrintResult::Printed);
    const std::int64_t size = base::fileSize(folder / "whole.pdf");
    ASSERT_GT(size, 4 * 4096);
    const std::string path = folder / "drive/out.pdf";
    // Full, or with room for a part of the file only.
    for (const std::int64_t free : {std::int64_t{0}, size / 2 / 4096 * 4096}) {
        SCOPED_TRACE(free);
        drive.fill(free);
        std::optional<base::Error> failure;
        EXPECT_EQ(printToPdf(document, path, &failure), PrintResult::Failed);
        ASSERT_TRUE(failure);
        EXPECT_EQ(failure->systemError(), ENOSPC);
        EXPECT_FALSE(std::filesystem::exists(path));
        EXPECT_THAT(base::listFiles(folder / "drive/", "*.pdf*"), IsEmpty());
        // The same for the stand-in of the printer, and for a file that the print dialog chose.
        usePdfPrinter(path);
        EXPECT_EQ(printLines(document), PrintResult::Failed);
        usePdfPrinter({});
        EXPECT_FALSE(std::filesystem::exists(path));
        drive.empty();
    }
    EXPECT_EQ(printToPdf(document, path), PrintResult::Printed);
    // Whole: as long as the one printed beside the drive, which differs at most in the time it names.
    EXPECT_THAT(base::readFile(path), AllOf(StartsWith("%PDF"), EndsWith("%%EOF\n")));
    EXPECT_EQ(base::fileSize(path), size);
}

TEST(Printer, AFileThatThePrintDialogChoseIsWrittenWholeOrNotAtAll) {
    const test::ScratchFolder folder;
    const std::string path = folder / "chosen.pdf";
    const auto printInto = [&](QPrinter& printer) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(QString::fromStdString(path));
        makeFileOutputWhole(printer);
        QPainter painter;
        const bool begun = painter.begin(&printer);
        if (begun) painter.drawText(100, 100, "Line");
        std::optional<base::Error> failure;
        const bool printed = finishPrinting(printer, begun && painter.end(), &failure);
        return failure ? -failure->systemError() : printed;
    };
    base::setFileFault([&](base::FileChange change, const std::string&, std::int64_t&) {
        return change == base::FileChange::Write ? ENOSPC : 0;
    });
    {
        qt::ensureApplication();
        QPrinter printer(QPrinter::HighResolution);
        EXPECT_EQ(printInto(printer), -ENOSPC);
    }
    base::setFileFault({});
    EXPECT_THAT(base::listFiles(folder / "", "*"), IsEmpty());
    // Also where another file had been chosen before.
    const std::unique_ptr<QPrinter> printer = openPdfPrinter(folder / "unused.pdf");
    EXPECT_EQ(printInto(*printer), 1);
    EXPECT_THAT(base::listFiles(folder / "", "*"), ElementsAre("chosen.pdf"));
    EXPECT_THAT(base::readFile(path), AllOf(StartsWith("%PDF"), EndsWith("%%EOF\n")));
}

TEST(Printer, PrintsEveryPageAndReportsFailure) {
    const test::ScratchFolder folder;
    // An A4 page takes between 50 and 74 lines of ten points.
    const LineDocument document{.title = "Report", .lines = std::vector<std::string>(149, "Größe 12")};
    usePdfPrinter(folder / "out.pdf");
    EXPECT_EQ(printLines(document), PrintResult::Printed);
    const std::string pdf = base::readFile(folder / "out.pdf");
    EXPECT_THAT(pdf, HasSubstr("/Count 3"));
    EXPECT_THAT(pdf, HasSubstr("LiberationMono"));

    usePdfPrinter(folder / "missing/out.pdf");
    EXPECT_EQ(printLines(document), PrintResult::Failed);

    useNoPrinter();
    EXPECT_EQ(printLines(document), PrintResult::NoPrinter);
    EXPECT_EQ(printToPdf(document, folder / "file.pdf"), PrintResult::Printed);
    EXPECT_THAT(base::readFile(folder / "file.pdf"), HasSubstr("/Count 3"));
    usePdfPrinter({});
}

TEST(Printer, APrintoutWithoutAPrinterIsNamedByItsTimeAndReplacesNoOther) {
    const base::DateTime now{.year = 2025, .month = 2, .day = 3, .hour = 14, .minute = 5, .second = 9};
    EXPECT_EQ(printoutFileName("JM1", now), "JM1-20250203-140509.pdf");
    const test::ScratchFolder folder;
    const NewPrintout printout{.hostFolder = folder.path().string(), .stem = "JM1", .time = now};
    EXPECT_EQ(printoutPath(printout.hostFolder, "JM1", now), folder / "JM1-20250203-140509.pdf");
    EXPECT_EQ(printoutPath(printout.hostFolder, "JM1", now, 2), folder / "JM1-20250203-140509-2.pdf");
    const LineDocument document{.title = "Report", .lines = {"Line"}};
    std::string written;
    ASSERT_EQ(printToPdf(document, printout, nullptr, &written), PrintResult::Printed);
    EXPECT_EQ(written, folder / "JM1-20250203-140509.pdf");
    base::writeFile(folder / "JM1-20250203-140509-2.pdf", "second");
    ASSERT_EQ(printToPdf(document, printout, nullptr, &written), PrintResult::Printed);
    EXPECT_EQ(written, folder / "JM1-20250203-140509-3.pdf");
    EXPECT_EQ(base::readFile(folder / "JM1-20250203-140509-2.pdf"), "second");

    // Another program that makes its printout of that name while this one is made: the name is taken only as the
    // file is written, so this one takes the next.
    const std::unique_ptr<QPrinter> printer = openPdfPrinter(printout);
    EXPECT_EQ(outputFileOf(*printer), folder / "JM1-20250203-140509.pdf");
    QPainter painter;
    ASSERT_TRUE(painter.begin(printer.get()));
    painter.drawText(100, 100, "Line");
    ASSERT_TRUE(painter.end());
    const std::string theirs = folder / "JM1-20250203-140509-4.pdf";
    bool made = false;
    base::setFileFault([&](base::FileChange change, const std::string& path, std::int64_t&) {
        if (change == base::FileChange::Rename && path == theirs && !made) {
            made = true;
            folder.write(base::fileNameOf(theirs), "theirs");
        }
        return 0;
    });
    std::optional<base::Error> failure;
    EXPECT_TRUE(finishPrinting(*printer, true, &failure, &written)) << (failure ? failure->what() : "");
    base::setFileFault({});
    EXPECT_EQ(written, folder / "JM1-20250203-140509-5.pdf");
    EXPECT_EQ(base::readFile(theirs), "theirs");
    EXPECT_THAT(base::readFile(written), StartsWith("%PDF"));
    EXPECT_THAT(base::listFiles(folder / "", "*", base::HiddenNames::Listed), testing::SizeIs(5));
}

/// Whether the drive takes a file of that name: made, and at once removed.
bool driveTakes(const std::string& path) {
    const int file = ::open(path.c_str(), O_CREAT | O_EXCL | O_WRONLY, 0600);
    if (file < 0) return false;
    ::close(file);
    return ::unlink(path.c_str()) == 0;
}

TEST(Printer, APrintoutOfALongStemIsNamedAsTheDriveTakesItBetweenTwoLetters) {
    const base::DateTime now{.year = 2026, .month = 12, .day = 31, .hour = 19, .minute = 55, .second = 0};
    // The drive takes names of 255 bytes, of which the date, the time and the type take 20.
    const std::string ending = "-20261231-195500.pdf";
    const std::string accent = "e\u0301";
    struct Case {
        std::string stem;
        std::string kept;
    };
    const std::vector<Case> cases{
        {std::string(235, 'n'), std::string(235, 'n')},
        {std::string(236, 'n'), std::string(235, 'n')},
        {std::string(240, 'n'), std::string(235, 'n')},
        {std::string(251, 'n'), std::string(235, 'n')},
        {std::string(300, 'n'), std::string(235, 'n')},
        // A letter of two, three or four bytes across the cut goes whole.
        {std::string(234, 'n') + "äx", std::string(234, 'n')},
        {std::string(233, 'n') + "€x", std::string(233, 'n')},
        {std::string(232, 'n') + "€x", std::string(232, 'n') + "€"},
        {std::string(234, 'n') + "€x", std::string(234, 'n')},
        {std::string(233, 'n') + "𝄞x", std::string(233, 'n')},
        {std::string(231, 'n') + "𝄞x", std::string(231, 'n') + "𝄞"},
        {base::repeat("ä", 150), base::repeat("ä", 117)},
        // So does an accent written after its letter, with the letter.
        {std::string(233, 'n') + accent + "x", std::string(233, 'n')},
        {std::string(232, 'n') + accent + "x", std::string(232, 'n') + accent},
    };
    const test::ScratchFolder folder;
    for (const Case& each : cases) {
        SCOPED_TRACE(testing::Message() << each.stem.size() << " bytes: " << each.stem.substr(230));
        const std::string path = printoutPath(folder.path().string(), each.stem, now);
        EXPECT_EQ(path, folder / (each.kept + ending));
        EXPECT_TRUE(driveTakes(path)) << std::strerror(errno);
    }
}

TEST(Printer, AShortenedPrintoutOfTheSameSecondKeepsTheOneBefore) {
    const base::DateTime now{.year = 2026, .month = 12, .day = 31, .hour = 19, .minute = 55, .second = 0};
    const test::ScratchFolder folder;
    const std::string stem(250, 'n');
    folder.write(std::string(235, 'n') + "-20261231-195500.pdf", "first");
    // "-2" takes two bytes more from the stem. A link that leads nowhere holds its name too: the printout would
    // replace it.
    const std::string second = folder / (std::string(233, 'n') + "-20261231-195500-2.pdf");
    EXPECT_EQ(printoutPath(folder.path().string(), stem, now, 2), second);
    std::filesystem::create_symlink(folder / "nowhere", second);
    std::string written;
    ASSERT_EQ(printToPdf({.title = "Report", .lines = {"Line"}},
                         {.hostFolder = folder.path().string(), .stem = stem, .time = now}, nullptr, &written),
              PrintResult::Printed);
    EXPECT_EQ(written, folder / (std::string(233, 'n') + "-20261231-195500-3.pdf"));
    EXPECT_TRUE(std::filesystem::is_symlink(second));
    EXPECT_FALSE(std::filesystem::exists(folder / "nowhere"));
    EXPECT_EQ(folder.read(std::string(235, 'n') + "-20261231-195500.pdf"), "first");
}

TEST(Printer, APrintoutFitsTheLongestPathAndIsNamedInAFolderThatCannotBeAsked) {
    const base::DateTime now{.year = 2026, .month = 12, .day = 31, .hour = 19, .minute = 55, .second = 0};
    const test::ScratchFolder scratch;
    // A folder that is not there: its drive cannot be asked, and a name of 255 bytes is taken to fit.
    const std::string missing = scratch / "missing";
    EXPECT_EQ(printoutPath(missing, std::string(300, 'n'), now),
              missing + "/" + std::string(235, 'n') + "-20261231-195500.pdf");

    // A folder so deep that its path leaves room for a name of 100 bytes only: the whole path stays within the longest
    // that the drive takes, 4095 bytes and the one that ends it.
    const std::size_t depth = 4095 - 1 - 100;
    std::string deep = scratch.path().string();
    while (depth - deep.size() > 256) deep += "/" + std::string(200, 'f');
    deep += "/" + std::string(depth - deep.size() - 1, 'f');
    std::filesystem::create_directories(deep);
    ASSERT_EQ(::pathconf(deep.c_str(), _PC_PATH_MAX), 4096);
    const std::string path = printoutPath(deep, std::string(240, 'n'), now);
    EXPECT_EQ(path, deep + "/" + std::string(80, 'n') + "-20261231-195500.pdf");
    EXPECT_EQ(path.size(), 4095u);
    EXPECT_TRUE(driveTakes(path)) << std::strerror(errno);
    // Deeper still, no letter fits: the name keeps its first, and the drive refuses it with its cause.
    const std::string deeper = deep + "/" + std::string(90, 'f');
    std::filesystem::create_directories(deeper);
    EXPECT_EQ(printoutPath(deeper, "Änne", now), deeper + "/Ä-20261231-195500.pdf");
}

}  // namespace
}  // namespace platform
