#include "platform/printer.h"

#include <gmock/gmock.h>

#include "base/file.h"
#include "testing/scratch_folder.h"

namespace platform {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

TEST(Printer, LosesNothingAtTabsOrAtTheEdgesOfAPage) {
    const LineDocument document{
        .lines = {"ä\tb\tc", "long\tx", "", "0123456789", "\t\t\te"}, .indent = 1, .tabStops = {3, 5}};
    EXPECT_THAT(paginate(document, {9, 3}),
                ElementsAre(ElementsAre(" ä  b c", " long x", " "), ElementsAre(" 01234567", " 89", "       e")));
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
