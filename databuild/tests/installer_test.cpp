#include "databuild/installer.h"

#include <gmock/gmock.h>

#include "testing/scratch_folder.h"

namespace databuild {
namespace {

namespace fs = std::filesystem;

class Installing : public testing::Test {
protected:
    void ship(const std::string& version) const {
        for (const char* name : {"VVOR", "results/GW.DBF", "ll/D/PRB", "ll/D/EDITED", "series/S0", "ii/VAR"}) {
            build.write(std::string("content/") + name, version);
        }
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
    EXPECT_EQ(home.read("Práxis Nord/VELMORA/VVOR"), "1");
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
    for (const char* name : {"VVOR", "results/GW.DBF"}) EXPECT_EQ(home.read(name), "1") << name;
    for (const char* name : {"ll/D/edited", "vec/WITHDRAWN2", "vec/NEW", "codes/ab"}) {
        EXPECT_EQ(home.read(name), "mine") << name;
    }
    for (const char* name : {"series/S0", "vec/WITHDRAWN", "ll/D/EDITED"}) {
        EXPECT_FALSE(fs::exists(home.path() / name)) << name;
    }
}

}  // namespace
}  // namespace databuild
