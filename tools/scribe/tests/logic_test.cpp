#include <gmock/gmock.h>

#include <filesystem>

#include "base/file.h"
#include "base/path.h"
#include "base/text.h"
#include "testing/scratch_folder.h"
#include "tools/scribe/finding.h"
#include "tools/scribe/main_window.h"
#include "tools/scribe/oem_text.h"
#include "tools/scribe/printing_pages.h"
#include "tools/scribe/settings_file.h"
#include "tools/scribe/texts.h"
#include "tools/scribe/vec_scaling.h"

namespace scribe {
namespace {

using testing::ElementsAre;
using testing::VariantWith;

TEST(OemText, EveryByteIsWrittenBackAsRead) {
    for (const auto page : {base::CodePage::Oem850, base::CodePage::Oem852, base::CodePage::Oem857}) {
        std::string file;
        for (int byte = 1; byte < 256; ++byte)
            if (byte != '\n' && byte != '\r') file += static_cast<char>(byte);
        file += "\r\nline\rlone return\r\n\xb3\xc4\xcd\xfe\x84\r\n";
        const std::string text = editorTextOfFile(file, page);
        EXPECT_EQ(text.find('\r'), std::string::npos);
        EXPECT_EQ(fileOfEditorText(text, page), file) << static_cast<int>(page);
    }
    // Box characters and the a-umlaut of the western page show as themselves.
    EXPECT_EQ(editorTextOfFile("\xb3\xc4\xcd\xfe\x84", base::CodePage::Oem850), "│─═■ä");
}

TEST(OemText, LineFeedsBecomeCrLf) {
    EXPECT_EQ(textOfFile("\na\nb\r\nc\n", base::CodePage::Oem850), "\r\na\r\nb\r\nc\r\n");
    EXPECT_EQ(fileOfEditorText(editorTextOfFile("a\nb\n", base::CodePage::Oem850), base::CodePage::Oem850),
              "a\r\nb\r\n");
    // What the page cannot hold is written in its stored form; a character that has none as "?".
    EXPECT_EQ(fileOfEditorText("€ – Ł\n中", base::CodePage::Oem850), "EUR - L\r\n?");
    EXPECT_THAT(lackingCharacters("Grüße\uE00D€ – € \u00a0", base::CodePage::Oem850), ElementsAre(U'€', U'–'));
}

std::string scaled(const std::string& text, int percent, int digits = 4) {
    const auto result = scaleVecText(text, {percent, digits});
    return std::holds_alternative<std::string>(result) ? std::get<std::string>(result) : "error";
}

TEST(VecScaling, LengthsAreScaledAndEverythingElseCopied) {
    const struct {
        std::string in;
        int percent;
        std::string out;
    } cases[] = {
        {"B10,0,K2.5,-12.5,45,A90,W6,10,60,", 150, "B15,0,K3.75,-18.75,45,A90,W6,15,60,"},
        {"B12.3456,0,B10,0,", 100, "B12.35,0,B10,0,"},
        {"K7,-5,90,", 0, "K0,-0,90,"},
        {"K20000,", 1000, "K2e+05,"},
        {"C3,,B10,,45,", 200, "C3,B20,45,"},
        {"E10,4,e10,4,90,180,i2,2,0,90,I2,2,0,90,", 200, "E20,8,e20,8,90,180,i4,4,0,90,I4,4,0,90,"},
        {"R10,5,30,S10,5,30,7,T1,2,Q5,1,2,k5,0,90,j3,45,J3,", 200,
         "R20,10,30,S20,10,30,7,T2,4,Q10,1,2,k10,0,90,j6,45,J6,"},
        {"V6,10,0,3,G2,M1,Y3,Z4,F2,f-1,N3,30,D2,45,L1,0,", 200, "V6,20,0,3,G2,M1,Y3,Z4,F2,f-1,N6,30,D4,45,L2,0,"},
        // Polygons, shadowed shapes, random dots and the rounding command have no lengths but these.
        {"H3,10,90,10,180,#,", 200, "H3,20,90,20,180,#,"},
        {"O6,10,30,2,1,2,", 200, "O6,20,30,4,1,2,"},
        {"q5,3,1,2,X10,20,50,P,", 200, "q10,6,1,2,X20,40,50,P,"},
        // Lower case stands for upper case where it is no command of its own.
        {"b10,45,h1,5,0,#,r1,2,3,o3,4,0,1,2,3,x1,2,3,", 200, "b20,45,h1,10,0,#,r2,4,3,o3,8,0,2,2,3,x2,4,3,"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(scaled("1  \r\n" + c.in + "\r\n*name\r\n", c.percent), "1  \r\n" + c.out + "\r\n*name\r\n") << c.in;
}

TEST(VecScaling, TheLayoutOfTheFileStays) {
    // Blank lines, indentation, end lines and everything after "**" are copied.
    EXPECT_EQ(scaled("2  /c,1,2,\r\n\r\n  B10,0,\r\n*first\r\n\tK2,\r\n*\r\n**\r\nB10,0,\r\nfree text", 200),
              "2  /c,1,2,\r\n\r\n  B20,0,\r\n*first\r\n\tK4,\r\n*\r\n**\r\nB10,0,\r\nfree text");
    // A number that goes on on the next line keeps its line break.
    EXPECT_EQ(scaled("1  \r\nE10,\r\n20,\r\n*\r\n", 200), "1  \r\nE20,\r\n40,\r\n*\r\n");
    // The nine continuation lines of a header hold colours.
    std::string header = "1  /c/p1;\r\n5,63,0,0,\r\n";
    for (int i = 0; i < 8; ++i) header += std::to_string(i) + ",\r\n";
    EXPECT_EQ(scaled(header + "K5,\r\n*\r\n", 200), header + "K10,\r\n*\r\n");
}

TEST(VecScaling, AnIncompleteTextIsRefusedWhole) {
    EXPECT_THAT(scaleVecText("1  B10,0,", {}), VariantWith<ScalingError>(ScalingError::Syntax));
    EXPECT_THAT(scaleVecText("", {}), VariantWith<ScalingError>(ScalingError::Syntax));
    for (const std::string tail : {"B10,", "B10,0", "R1,2,", "*name", "H3,10,90,"})
        EXPECT_THAT(scaleVecText("1  \r\n" + tail, {200, 4}), VariantWith<ScalingError>(ScalingError::InvalidArgument))
            << tail;
    EXPECT_EQ(scaled("1  \r\nB10,0,\r\n", 150), "1  \r\nB15,0,\r\n");
}

TEST(Printing, FieldsAreFilledOnce) {
    EXPECT_EQ(fillFields("File: %f", 1, "Untitled"), "File: Untitled");
    EXPECT_EQ(fillFields("Page: %p", 3, "x"), "Page: 3");
    EXPECT_EQ(fillFields("%p and %p, %f %f", 2, "a.txt"), "2 and %p, a.txt %f");
}

TEST(Printing, AHeaderThatCannotHoldThePathShowsItsEndBehindAMark) {
    // A row of twenty letters.
    const RowFits twenty = [](std::string_view row) { return base::length(row) <= 20; };
    struct Case {
        std::string line;
        std::string file;
        std::string shown;
    };
    for (const auto& [line, file, shown] : std::vector<Case>{
             {"File: %f", "/home/an/a.txt", "File: /home/an/a.txt"},
             {"File: %f", "/home/ana/b/notes.txt", "File: …a/b/notes.txt"},
             {"Datei: %f", "/Übungen/Größe/Maß.txt", "Datei: …röße/Maß.txt"},
             // What follows the path, and the page, stay whole.
             {"%f (%p)", "/home/ana/b/notes.txt", "…na/b/notes.txt (12)"},
             // A name longer than the row shows as much of its end as fits.
             {"File: %f", "/a/abcdefghijklmnopqrstuvwxyz.txt", "File: …rstuvwxyz.txt"},
             // A row that leaves no room for the path at all keeps its last letter.
             {"A header of twenty: %f", "/a/b.txt", "A header of twenty: …t"},
             {"Page: %p", "/home/ana/b/a long name.txt", "Page: 12"},
         }) {
        EXPECT_EQ(fillFieldsToFit(line, 12, file, twenty), shown) << line << " " << file;
    }
    EXPECT_EQ(fillFieldsToFit("File: %f", 1, "/home/ana/b/notes.txt", {}), "File: /home/ana/b/notes.txt");
}

std::vector<std::vector<std::string>> linesOfPages(const std::string& text, int room) {
    std::vector<std::vector<std::string>> result;
    const auto pages = paginate(text, room);
    for (const auto& page : *pages) result.push_back(page.lines);
    return result;
}

TEST(Printing, PagesEndAtBreaksAndWhenFull) {
    using Lines = std::vector<std::string>;
    EXPECT_THAT(linesOfPages("a\nb\n\f\nc\n", 5), ElementsAre(Lines{"a", "b"}, Lines{"c"}));
    // Two breaks in a row give an empty page between them.
    EXPECT_THAT(linesOfPages("a\n\f\n\f\nb", 5), ElementsAre(Lines{"a"}, Lines{}, Lines{"b"}));
    // A long part goes on over pages, and the page after it begins after the break.
    EXPECT_THAT(linesOfPages("1\n2\n3\n4\n5\n\f\nx\n", 2),
                ElementsAre(Lines{"1", "2"}, Lines{"3", "4"}, Lines{"5"}, Lines{"x"}));
    // Only a line end before a break is left out.
    EXPECT_THAT(linesOfPages("ab\f\ncd", 5), ElementsAre(Lines{"ab"}, Lines{"cd"}));
    const auto empty = paginate("", 5);
    ASSERT_EQ(empty->size(), 1u);
    EXPECT_FALSE(empty->front().framed);
    EXPECT_TRUE(paginate("a\n\f\n", 5)->front().framed);
    // Margins that leave no room for a line make no job at all.
    EXPECT_EQ(paginate("a\nb\n", 0), std::nullopt);
    EXPECT_EQ(paginateSelection("a\n", 0), std::nullopt);
    EXPECT_EQ(paginateSelection("a\nb\nc", 2)->size(), 2u);
    EXPECT_EQ(expandTabs(U"a\tbc\td", 4), U"a   bc  d");
}

TEST(Printing, ALineWiderThanThePageGoesOnInTheNextRowsBetweenWords) {
    using Lines = std::vector<std::string>;
    const RowFits twentyColumns = [](std::string_view row) { return base::length(row) <= 20; };
    const auto pagesOf = [&](const std::string& text, int room) {
        std::vector<Lines> result;
        const auto pages = paginate(text, room, twentyColumns);
        for (const auto& page : *pages) result.push_back(page.lines);
        return result;
    };
    EXPECT_THAT(pagesOf("Reliability: Comparison of the halves\nOutput: Results file Task results Events\n", 9),
                ElementsAre(Lines{"Reliability:", "Comparison of the", "halves", "Output: Results file",
                                  "Task results Events"}));
    // A wrapped line may go on over a page; the next page begins where the row begins, and the page after a break
    // begins after it.
    const std::string text = "one\nComparison of the halves\n\f\nÄußerstlangeswortohneeinzigeslücke\n";
    EXPECT_THAT(pagesOf(text, 2), ElementsAre(Lines{"one", "Comparison of the"}, Lines{"halves"},
                                              Lines{"Äußerstlangeswortohn", "eeinzigeslücke"}));
    const auto pages = paginate(text, 2, twentyColumns);
    EXPECT_EQ((*pages)[1].start, text.find("halves"));
    EXPECT_EQ(pageHolding(*pages, text.find("halves")), 2);
    EXPECT_THAT(paginateSelection("Comparison of the halves", 1, twentyColumns)->back().lines, ElementsAre("halves"));
}

TEST(Printing, ThePageOfAPlaceIsTheLastThatBeginsAtOrBeforeIt) {
    // Pages of "1" and "2" (full), of "3" before the break, and of "x": they begin at 0, 4 and 8.
    const std::string text = "1\n2\n3\n\f\nx\n";
    const auto pages = paginate(text, 2);
    ASSERT_EQ(pages->size(), 3u);
    for (const auto& [offset, page] : std::vector<std::pair<size_t, int>>{
             {0, 1}, {3, 1}, {4, 2}, {6, 2}, {7, 2}, {8, 3}, {9, 3}, {text.size(), 3}, {text.size() + 5, 3}}) {
        EXPECT_EQ(pageHolding(*pages, offset), page) << offset;
    }
    EXPECT_EQ(pageHolding(*paginate("", 2), 0), 1);
}

TEST(Finding, FindsWithItsOptions) {
    const std::u32string text = U"Word word sword WORD";
    EXPECT_EQ(findText(text, U"word", 0, {}), 0u);
    EXPECT_EQ(findText(text, U"word", 0, {.matchCase = true}), 5u);
    EXPECT_EQ(findText(text, U"word", 6, {.wholeWord = true}), 16u);
    EXPECT_EQ(findText(text, U"word", 15, {.backwards = true}), 11u);
    EXPECT_EQ(findText(text, U"word", 15, {.wholeWord = true, .backwards = true}), 5u);
    EXPECT_EQ(findText(text, U"none", 0, {}), std::nullopt);
    std::u32string changed = text;
    EXPECT_EQ(replaceAll(changed, U"word", U"Wort", {.wholeWord = true}), 3);
    EXPECT_EQ(changed, U"Wort Wort sword Wort");
}

TEST(Fonts, AFaceNameIsCutAfter31CharactersNeverInsideOne) {
    const std::string thirty(30, 'x');
    for (const std::string letter : {"ü", "ß", "€", "字"}) {
        EXPECT_EQ(storedFaceName(thirty + letter + "yz"), thirty + letter) << letter;
        EXPECT_EQ(storedFaceName("Süd " + letter), "Süd " + letter) << letter;
    }
}

TEST(About, KilobytesInGroups) {
    EXPECT_EQ(groupedKilobytes(523264), "        523 264 kB");
    EXPECT_EQ(groupedKilobytes(0), "000 000 000 000 kB");
    // Large disks do not wrap around.
    EXPECT_EQ(groupedKilobytes(5368709120ull), "  5 368 709 120 kB");
    EXPECT_EQ(groupedKilobytes(1000000), "      1 000 000 kB");
    EXPECT_TRUE(freeDiskKilobytes("."));
    EXPECT_EQ(freeDiskKilobytes("/no/such/folder"), std::nullopt);
}

class Folder : public testing::Test {
protected:
    void SetUp() override { std::filesystem::create_directories(folder); }
    void TearDown() override { std::filesystem::remove_all(folder); }
    std::string path(const std::string& name) const { return base::joinPath(folder, name); }
    // A folder of its own, so that tests running side by side never share one.
    test::ScratchFolder scratch;
    const std::string folder = scratch.path().string();
};

TEST_F(Folder, LanguageComesFromLine25) {
    std::string lines;
    for (int i = 1; i < 25; ++i) lines += "x\r\n";
    const struct {
        std::string last;
        std::string code;
    } cases[] = {{"D\r\n", "D"}, {"USA\r\n", "USA"}, {"D \r\n", ""}, {"D", ""}, {"XX\r\n", ""}};
    for (const auto& c : cases) {
        base::writeFile(path("VVOR"), lines + c.last + "more\r\n");
        EXPECT_EQ(languageOfVvor(path("VVOR")), c.code) << c.last;
    }
    EXPECT_EQ(&textsFor(languageOfVvor(path("VVOR"))), &englishTexts());
    base::writeFile(path("VVOR"), lines + "D\r\n");
    EXPECT_EQ(&textsFor(languageOfVvor(path("VVOR"))), &germanTexts());
    // Fewer lines: the last one read counts.
    base::writeFile(path("VVOR"), "a\r\nD\r\n");
    EXPECT_EQ(languageOfVvor(path("VVOR")), "D");
    EXPECT_EQ(languageOfVvor(path("none")), "");
}

TEST_F(Folder, SettingsKeepTheirSections) {
    base::writeFile(path("scribe.ini"),
                    "[Settings]\r\nVecTemplate=1\r\nTabStops=x\r\n[Font]\r\nFaceName=Liberation Mono\r\n");
    SettingsFile settings = SettingsFile::load(path("scribe.ini"));
    EXPECT_EQ(settings.number("Settings", "VecTemplate", 0), 1);
    EXPECT_EQ(settings.number("Settings", "TabStops", 32), 32);
    EXPECT_EQ(settings.number("Font", "VecTemplate", 7), 7);
    EXPECT_EQ(settings.text("Font", "FaceName", ""), "Liberation Mono");
    settings.set("PageSetup", "Header", "Datei: %f");
    settings.save();
    const SettingsFile again = SettingsFile::load(path("scribe.ini"));
    EXPECT_EQ(again.text("PageSetup", "Header", ""), "Datei: %f");
    EXPECT_EQ(again.number("Settings", "VecTemplate", 0), 1);
    EXPECT_EQ(SettingsFile::load(path("none")).number("Settings", "ShowCmd", 3), 3);
}

}  // namespace
}  // namespace scribe
