#include <gmock/gmock.h>

#include <filesystem>

#include "formats/dbase.h"
#include "formats/person.h"
#include "testing/display.h"
#include "testing/installation.h"

namespace {

constexpr auto page = base::CodePage::Oem850;

/// Both real programs on a real display. The exercise is a script that only leaves a result.
class FromTheMenu : public testing::Test {
protected:
    void SetUp() override {
        const std::vector<formats::DbfField> fields{
            {"NAME", 'C', 24}, {"TASKS", 'N', 3}, {"OPTION", 'N', 2}, {"BLOCK", 'N', 2}, {"MEASURE", 'N', 2},
            {"BITS", 'C', 17}, {"CODE", 'N', 4},  {"OLDER", 'C', 12}, {"FILE", 'C', 5},  {"PROGRAM", 'C', 12}};
        home.writeBytes(
            "dbf/AL5USA.DBF",
            formats::buildDbfTable(fields, {{"Easy", "2", "0", "1", "2", "0", "101", "", "STAND", "standin"}}, page));
        home.writeText("ll/USA/STAND", "**\n**\n*\n");
        home.writeBytes("result", formats::ResultWriter().add({.score = 87, .definitionRecord = 2}).text());
        home.writeBytes("standin", "#!/bin/sh\ncp result ii/R.DAT\n");
        std::filesystem::permissions(home.path("standin"), std::filesystem::perms::owner_all);

        // With this layout the umlauts have keys of their own.
        const auto layout = display.start({"setxkbmap", "de"});
        ASSERT_TRUE(test::eventually([&] { return !layout->running(); }));
    }

    void startMainProgram(const std::string& argument = {}) {
        hub.reset();
        hub = display.start({home.folder() + "trainhub", argument}, home.folder());
    }
    bool titled(std::string_view start) const {
        return test::eventually([&] { return display.activeTitle().starts_with(start); });
    }
    void type(const std::string& text) const { display.xdotool({"type", "--delay", "30", text}); }
    std::string currentName() const { return formats::ReadPDat(home.path("ii/P.DAT"), page).name; }

    test::Installation home;
    test::Display display;
    std::unique_ptr<test::Child> hub;
};

TEST_F(FromTheMenu, ANewPersonIsFoundByCodeAfterARestartAndOwnsTheNextRun) {
    const std::string name = "Jürgen Größe";
    startMainProgram();
    ASSERT_TRUE(titled("VELMORA"));
    display.xdotool({"key", "alt+p", "n"});
    ASSERT_TRUE(titled("Person data")) << display.activeTitle();
    // The age is refused at first, and mended by taking back its last digit.
    type(name + "\r649\r\r\b\r" + "\r\r\r\r\r" + "0\r\r\r" + "jg7\r");
    ASSERT_TRUE(test::eventually([&] { return home.has("codes/JG7"); }));

    startMainProgram();
    ASSERT_TRUE(test::eventually([&] { return display.activeProcess() == hub->id() && currentName() != name; }));
    display.xdotool({"key", "alt+p", "c"});
    ASSERT_TRUE(titled("Choose by code")) << display.activeTitle();
    type("jg7\r\r");
    EXPECT_TRUE(test::eventually([&] { return currentName() == name; }));

    startMainProgram("JG7 A0101");
    const auto results = [&] { return formats::DbfTable(home.path("results/GW.DBF"), page); };
    ASSERT_TRUE(test::eventually([&] { return results().recordCount() == 1; }));
    EXPECT_EQ(results().record(1).trimmed(1), name);
    EXPECT_EQ(results().record(1).integer(2), 64);
    EXPECT_THAT(home.errorLog(), testing::IsEmpty());
}

}  // namespace
