#include "platform/help_viewer.h"

#include <gtest/gtest.h>

#include <QTextBlock>
#include <QTextBrowser>

#include "base/file.h"
#include "platform/qt/application.h"
#include "testing/scratch_folder.h"

namespace platform {
namespace {

TEST(HelpViewer, ShowsEachTopicInTheOwnersOneWindow) {
    const test::ScratchFolder folder;
    std::string html = "<html><head><meta charset=\"utf-8\"><title>Hilfe</title></head><body>";
    for (const std::string topic : {"1", "70", "75"}) {
        html += "<h2><a name=\"" + topic + "\"></a>Übung " + topic + "</h2>";
        for (int i = 0; i < 60; ++i) html += "<p>text</p>";
    }
    base::writeFile(folder / "VHELPD.html", html);
    qt::useOffscreen();
    qt::ensureApplication();
    QWidget owner;
    EXPECT_FALSE(showHelp(&owner, folder / "VHELPF.html"));
    EXPECT_TRUE(owner.children().isEmpty());

    for (const auto& [topic, heading] :
         {std::pair{"75", "Übung 75"}, {"70", "Übung 70"}, {"70", "Übung 70"}, {"99", "Übung 1"}}) {
        ASSERT_TRUE(showHelp(&owner, folder / "vhelpd.html", topic));
        const auto browsers = owner.findChildren<QTextBrowser*>();
        ASSERT_EQ(browsers.size(), 1);
        EXPECT_EQ(browsers[0]->cursorForPosition({30, 20}).block().text().toStdString(), heading);
        EXPECT_EQ(browsers[0]->window()->windowTitle(), "Hilfe");
    }
}

}  // namespace
}  // namespace platform
