#include <gmock/gmock.h>

#include "base/text.h"
#include "formats/start_files.h"
#include "testing/scratch_folder.h"

namespace formats {
namespace {

/// An installation with the files that the main program starts from, and its settings.
class MainProgramStart : public testing::Test {
protected:
    MainProgramStart() {
        for (const char* name : {"ii/VKON5D", "ll/D/WTXT5", "dbf/table.dbf"}) folder.write(name, "x");
        settings.paths = {".\\",   "ll\\",  "series\\", "results\\", "dbf\\",
                          "vec\\", "bmp\\", "wav\\",    "codes\\",   "ii\\"};
        settings.languageCode = "D";
        shipped = vvorBytes(settings);
    }

    bool startsFrom(std::string bytes) const { return mainProgramStartsFrom(std::move(bytes), folder.path().string()); }
    std::string firstLines(size_t count) const {
        std::vector<std::string> lines = base::splitLines(shipped);
        lines.resize(count);
        return base::joinLines(lines);
    }
    std::string replaced(std::string_view from, std::string_view to) const { return base::replace(shipped, from, to); }

    test::ScratchFolder folder;
    VvorSettings settings;
    std::string shipped;
};

TEST_F(MainProgramStart, IsJudgedAsTheMainProgramReadsItsSettingsAndTheFilesThatTheyName) {
    ASSERT_THAT(shipped, testing::HasSubstr("\r\nseries\\\r\n"));
    const std::pair<std::string, bool> cases[] = {
        {shipped, true},
        {"", false},
        {shipped.substr(0, shipped.size() / 2), false},
        // The window colours and the source folder may be missing altogether, but not in part.
        {firstLines(vvorLinesWithoutColours), true},
        {firstLines(vvorLinesWithoutColours + 2), false},
        // What follows the lines that it reads is not read at all.
        {shipped + "0\r\n", true},
        {shipped + "\r\n\r\nmore\r\n", true},
        // A line break that crept in shifts the folders and the language.
        {replaced("\r\nseries\\", "\r\nser\r\nies\\"), false},
        {replaced("dbf\\", "db*\\"), false},
        {replaced("\r\nD\r\n", "\r\nX\r\n"), false},
        {replaced("\r\nD\r\n", "\r\nd\r\n"), true},
        {replaced("\r\nD\r\n", "\r\nPL\r\n"), false},
        {replaced("\r\n", "\n"), true},
        // Numbers are read as far as they go.
        {replaced("-1,-1,", "x1,*,"), true},
    };
    for (const auto& [bytes, starts] : cases) EXPECT_EQ(startsFrom(bytes), starts) << bytes;

    VvorSettings fullPaths = settings;
    for (const Path line : {Path::TextBase, Path::Tables, Path::Exchange})
        fullPaths.path(line) = folder / fullPaths.path(line);
    EXPECT_TRUE(mainProgramStartsFrom(vvorBytes(fullPaths), "/nowhere"));
    EXPECT_FALSE(mainProgramStartsFrom(shipped, "/nowhere"));
    folder.write("ii/VKON5PL", "x");
    folder.write("ll/PL/WTXT5", "x");
    EXPECT_FALSE(startsFrom(replaced("\r\nD\r\n", "\r\nPL\r\n"))) << "Polish names come from a table of their own";
    folder.write("dbf/TABLE2.DBF", "x");
    EXPECT_TRUE(startsFrom(replaced("\r\nD\r\n", "\r\nPL\r\n")));
}

}  // namespace
}  // namespace formats
