#include "databuild/installer.h"

#include <gmock/gmock.h>

#include "base/text.h"
#include "formats/vvor.h"
#include "testing/scratch_folder.h"

namespace databuild {
namespace {

namespace fs = std::filesystem;

class Installing : public testing::Test {
protected:
    /// Settings that the main program can start from in such an installation.
    static std::string settings(const std::string& version) {
        formats::VvorSettings settings;
        settings.paths = {".\\",   "ll\\",  "series\\", "results\\", "dbf\\",
                          "vec\\", "bmp\\", "wav\\",    "codes\\",   "ii\\"};
        settings.languageCode = "D";
        settings.outputTag = version;
        return formats::vvorBytes(settings);
    }

    void ship(const std::string& version) const {
        for (const char* name : {"results/GW.DBF", "ll/D/PRB", "ll/D/WTXT5", "ll/D/EDITED", "dbf/table.dbf",
                                 "series/S0", "ii/VAR", "ii/VKON5D", "ii/MEIN"}) {
            build.write(std::string("content/") + name, version);
        }
        build.write("content/VVOR", settings(version));
        build.write("bin/trainhub", version);
    }
    InstallReport installInto(const fs::path& folder) const {
        return install(build.path() / "content", {build.path() / "bin/trainhub"}, folder);
    }

    test::ScratchFolder build;
    test::ScratchFolder home;
};

TEST_F(Installing, GivesSeparateInstallationsThatOnlyTheOwnerCanRead) {
    ship("1");
    for (const char* name : {"Práxis Nord/VELMORA", "second"}) {
        const fs::path folder = home.path() / name;
        installInto(folder);
        EXPECT_TRUE(fs::is_directory(folder / "results/R"));
        EXPECT_EQ(fs::status(folder).permissions(), fs::perms::owner_all);
        EXPECT_EQ(fs::status(folder / "trainhub").permissions(), fs::perms::owner_all);
        for (const auto& entry : fs::recursive_directory_iterator(folder)) {
            EXPECT_EQ(entry.symlink_status().permissions() & ~fs::perms::owner_all, fs::perms::none) << entry;
        }
    }
    home.write("second/VVOR", "mine");
    EXPECT_EQ(home.read("Práxis Nord/VELMORA/VVOR"), settings("1"));
}

TEST_F(Installing, AnUpdateLeavesAloneWhatIsTheUsers) {
    ship("1");
    build.write("content/vec/WITHDRAWN", "1");
    build.write("content/vec/WITHDRAWN2", "1");
    build.write("content/vec/case", "1");
    installInto(home.path());

    fs::remove(home.path() / "ll/D/EDITED");
    home.write("ll/D/edited", "mine");
    for (const char* name : {"vec/WITHDRAWN2", "vec/NEW", "codes/ab"}) home.write(name, "mine");
    for (const char* name : {"series/S0", "ii/VAR"}) fs::remove(home.path() / name);

    fs::remove_all(build.path() / "content");
    ship("2");
    for (const char* name : {"content/vec/NEW", "content/vec/CASE"}) build.write(name, "2");
    EXPECT_THAT(installInto(home.path()).keptFiles, testing::ElementsAre("ll/D/EDITED", "vec/NEW"));
    EXPECT_THAT(installInto(home.path()).keptFiles, testing::IsEmpty());

    for (const char* name : {"trainhub", "ll/D/PRB", "ii/VAR", "vec/case"}) EXPECT_EQ(home.read(name), "2") << name;
    EXPECT_EQ(home.read("VVOR"), settings("1"));
    EXPECT_EQ(home.read("results/GW.DBF"), "1");
    EXPECT_EQ(home.read("ii/MEIN"), "1");  // the counts of answers given so far
    for (const char* name : {"ll/D/edited", "vec/WITHDRAWN2", "vec/NEW", "codes/ab"}) {
        EXPECT_EQ(home.read(name), "mine") << name;
    }
    for (const char* name : {"series/S0", "vec/WITHDRAWN", "ll/D/EDITED"}) {
        EXPECT_FALSE(fs::exists(home.path() / name)) << name;
    }
}

TEST_F(Installing, SetsAsideSettingsThatTheMainProgramCannotStartFromAndPutsTheShippedOnesInTheirPlace) {
    ship("1");
    installInto(home.path());
    const std::string mine = settings("mine");
    home.write("VVOR", mine);
    home.write("results/GW.DBF", "mine");
    EXPECT_THAT(installInto(home.path()).setAsideFiles, testing::IsEmpty());
    EXPECT_EQ(home.read("VVOR"), mine);
    // The main program reads no further than its lines, and starts.
    home.write("VVOR", mine + "0\r\n");
    EXPECT_THAT(installInto(home.path()).setAsideFiles, testing::IsEmpty());
    EXPECT_EQ(home.read("VVOR"), mine + "0\r\n");

    const std::string folders = "ll\\\r\nseries\\\r\nresults\\\r\ndbf\\";
    ASSERT_THAT(mine, testing::HasSubstr(folders));
    const auto replaced = [&](std::string_view from, std::string_view to) { return base::replace(mine, from, to); };
    const std::string damaged[] = {"", mine.substr(0, mine.size() / 2), replaced("series\\", "ser\r\nies\\"),
                                   replaced("dbf\\", "db*\\"), replaced("\r\nD\r\n", "\r\nX\r\n")};
    int number = 1;
    for (const std::string& bytes : damaged) {
        SCOPED_TRACE(number);
        home.write("VVOR", bytes);
        const std::string aside = number == 1 ? "VVOR.unreadable" : "VVOR.unreadable" + std::to_string(number);
        EXPECT_THAT(installInto(home.path()).setAsideFiles, testing::ElementsAre(aside));
        EXPECT_EQ(home.read(aside), bytes);
        EXPECT_EQ(home.read("VVOR"), settings("1"));
        ++number;
    }
    EXPECT_EQ(home.read("results/GW.DBF"), "mine");
    fs::remove(home.path() / "VVOR");
    EXPECT_THAT(installInto(home.path()).setAsideFiles, testing::IsEmpty());
    EXPECT_EQ(home.read("VVOR"), settings("1"));
}

}  // namespace
}  // namespace databuild
