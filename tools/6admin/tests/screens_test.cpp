#include <cstdlib>

#include "base/text.h"
#include "formats/flight_files.h"
#include "formats/maze_file.h"
#include "formats/opinion_file.h"
#include "formats/route_log.h"
#include "platform/font.h"
#include "platform/message_form.h"
#include "tools/6admin/tests/admin_fixture.h"

namespace admin_test {
namespace {

namespace key = platform::key;

/// Every form on the screens of the usual set-ups, with no text that does not fit. With VELMORA_SCREENSHOTS set,
/// their pictures go to that folder.
class Screens : public AdminTest, public testing::WithParamInterface<platform::Size> {
protected:
    void SetUp() override {
        screen_ = GetParam();
        home.settings().screenWidth = -1;
        home.settings().screenHeight = -1;
        const std::string folder = personFolder();
        formats::MazeGrid maze(8, 6);
        for (int column = 1; column <= 8; ++column) {
            for (int row = 1; row <= 6; ++row) maze.at(column, row) = (column + row) % 3;
        }
        maze.at(2, 3) |= formats::mazecell::mainPath;
        std::vector<std::string> lab = formats::mazeLogStart(
            {.name = "Anna Alt", .date = "09.03.2026", .time = "10:11:12"}, maze, false, {16, 0, 27, 1, 40}, 6, page);
        for (const formats::MazeLogEntry& entry :
             std::vector<formats::MazeLogEntry>{formats::MazeLogPosition{60, 100}, formats::MazeLogPosition{70, 100},
                                                formats::MazeEvent::Second, formats::MazeEvent::TaskEnd})
            lab.push_back(formats::mazeLogLine(entry));
        home.writeLines(folder + "LAB.DAT", lab);
        home.writeBytes(
            folder + "UFO.DAT",
            formats::flightRecordText(
                {.heading =
                     {.name = "Anna Alt", .date = "09.03.2026", .time = "10:00:00", .taskCount = 2, .alternative = 2},
                 .stepSeconds = 1.5,
                 .size = 16,
                 .colours = {0, 63, 37},
                 .flights = {{100, 100, 5, 5, 20}, {200, 200, 2, 3, -30}}}) +
                "\r\n");
        home.writeLines(folder + "ROU.DAT", formats::routeLogLines(sampleRoute("Anna Alt", 2), page));
        formats::writeZeroOpinions(home.path("ii/MEIN"), 4);
        home.settings().path(formats::Path::ReportTarget) = home.folder() + "*";
    }

    void look(const std::string& name) {
        for (const test::ScreenText& text : player->texts()) EXPECT_FALSE(text.clipped) << name << ": " << text.text;
        if (const char* folder = std::getenv("VELMORA_SCREENSHOTS")) {
            player->saveScreenshot(std::string(folder) + "/6admin-" + name + "-" + std::to_string(screen_.width) + "x" +
                                   std::to_string(screen_.height) + ".png");
        }
    }
    void openEntry(int row) {
        for (int i = 0; i < row; ++i) player->press(key::down);
        player->press(key::enter);
    }

    platform::Size screen_;
};

TEST_P(Screens, EveryFormFits) {
    start("MEN", {.screen = screen_});
    look("menu");
    openEntry(0);
    look("save");
    player->press(key::enter);
    look("legend");
    player->press(key::enter);
    openEntry(1);
    look("export");
    player->press(key::escape);
    openEntry(1);
    look("tidy");
    player->press(key::escape);
    openEntry(1);
    look("flights");
    player->press(key::escape);
    openEntry(1);
    look("maze");
    player->wait(1);
    look("maze-end");
    player->press(key::escape);
    openEntry(1);
    look("review");
    player->press('Y');
    player->wait(5);
    look("route");
    player->press(key::escape);
    player->press(key::escape);
    openEntry(2);
    look("opinions");
    player->type("2\n");
    look("opinion-pair");
    player->press(key::escape);
    player->press(key::escape);
    EXPECT_TRUE(player->ended());
}

TEST_P(Screens, TheMessageAboutADamagedFileFits) {
    const std::string path = personFolder() + "UFO.DAT";
    const std::string text = home.readBytes(path);
    home.writeBytes(path, text.substr(0, text.find("200,")));
    start("UFO", {.screen = screen_});
    ASSERT_TRUE(player->messageBox().has_value()) << player->screenText();
    look("flights-damaged");
    player->press(key::enter);
    EXPECT_TRUE(player->ended());
}

// A path of about 4,000 characters: the box shows every line of the message, its last one and OK on the screen.
TEST_P(Screens, TheMessageAboutAMissingFileWithALongPathFits) {
    std::string results = home.folder();
    while (results.size() < 3980) results += "Behandlung/";
    home.settings().path(formats::Path::Results) = results;
    start("LAB", {.screen = screen_});
    const auto* box = dynamic_cast<const platform::MessageForm*>(player->topForm());
    ASSERT_NE(box, nullptr) << player->screenText();
    look("missing-long-path");
    const platform::Rect screen = platform::Rect::at({}, screen_);
    EXPECT_TRUE(screen.contains(box->bounds()));
    for (const platform::Control* control : player->controls()) {
        if (control->text() == "OK") {
            EXPECT_TRUE(screen.contains(control->bounds().translated(box->bounds().topLeft())));
        }
    }
    const std::vector<std::string> lines = box->lines();
    ASSERT_GE(lines.size(), 3u);
    EXPECT_EQ(lines.front(), "This file was not found:");
    EXPECT_THAT(lines.end()[-2], testing::EndsWith("ANNA\\LAB.DAT"));
    EXPECT_EQ(lines.back(), "Please check the name and the folder.");
    EXPECT_LE(static_cast<int>(lines.size()) * platform::textHeight(box->textFont()), box->textBounds().height);
    player->press(key::enter);
    EXPECT_TRUE(player->ended());
}

INSTANTIATE_TEST_SUITE_P(Shipped, Screens, testing::Values(platform::Size{1920, 1080}, platform::Size{1024, 768}));

}  // namespace
}  // namespace admin_test

namespace admin_test {
namespace {

TEST(GermanScreens, TheFormsWithTheLongestTextsFit) {
    test::Installation home("D");
    formats::writeZeroOpinions(home.path("ii/MEIN"), 4);
    test::Player player(home.folder(), "-2MEN " + home.folder(), {.screen = {1024, 768}});
    const auto fits = [&](const std::string& name) {
        for (const test::ScreenText& text : player.texts()) EXPECT_FALSE(text.clipped) << name << ": " << text.text;
        if (const char* folder = std::getenv("VELMORA_SCREENSHOTS"))
            player.saveScreenshot(std::string(folder) + "/6admin-D-" + name + ".png");
    };
    fits("menu");
    for (const int row : {1, 1, 5}) {
        for (int i = 0; i < row; ++i) player.press(platform::key::down);
        player.press(platform::key::enter);
        fits("form" + std::to_string(row));
        player.press(platform::key::escape);
    }
    player.press(platform::key::escape);
    EXPECT_TRUE(player.ended());
}

}  // namespace
}  // namespace admin_test
