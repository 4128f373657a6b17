#include "platform/printer.h"

#include <gmock/gmock.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>

#include "base/file.h"
#include "testing/scratch_folder.h"

namespace platform {
namespace {

using ::testing::ElementsAre;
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
        EXPECT_THAT(filesIn(), ElementsAre(temporary));
        EXPECT_TRUE(base::removeFile(folder / temporary));
    }
    // A disk that is full: nothing is left.
    base::setFileFault([&](base::FileChange change, const std::string&, std::int64_t& room) {
        room = 10;
        return change == base::FileChange::Write ? ENOSPC : 0;
    });
    EXPECT_EQ(printToPdf(document, folder / "out.pdf"), PrintResult::Failed);
    base::setFileFault({});
    EXPECT_THAT(filesIn(), IsEmpty());
    EXPECT_EQ(printToPdf(document, folder / "out.pdf"), PrintResult::Printed);
    EXPECT_THAT(filesIn(), ElementsAre("out.pdf"));
    EXPECT_THAT(base::readFile(folder / "out.pdf"), StartsWith("%PDF"));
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
    EXPECT_EQ(printoutPath(folder.path().string(), "JM1", now), folder / "JM1-20250203-140509.pdf");
    base::writeFile(folder / "JM1-20250203-140509.pdf", "");
    base::writeFile(folder / "JM1-20250203-140509-2.pdf", "");
    EXPECT_EQ(printoutPath(folder.path().string(), "JM1", now), folder / "JM1-20250203-140509-3.pdf");
}

}  // namespace
}  // namespace platform
