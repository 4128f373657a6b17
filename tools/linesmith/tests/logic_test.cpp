#include <gmock/gmock.h>

#include "base/error.h"
#include "tools/linesmith/document.h"

namespace linesmith {
namespace {

using testing::ElementsAre;

Document sample() {
    Document document;
    document.file = vec::readRawVecFile("2  /s\r\nC4,\r\nK40,\r\n*round \x84\r\n5,0,\r\n*\r\n");
    return document;
}

TEST(Document, ObjectsAsTextAndBack) {
    Document document = sample();
    EXPECT_EQ(document.objectText(0), "C4,\nK40,\n*round ä");
    EXPECT_EQ(document.commands(0), "C4,K40,");
    struct Case {
        const char* text;
        std::vector<std::string> lines;
        const char* name;
        bool whole;
    };
    for (const Case& each : std::vector<Case>{
             {"K5,\n\n10,0,\n*dot ü", {"K5,", "10,0,"}, "dot \x81", true},
             // A line break after the end line adds nothing; a deleted end line still leaves one.
             {"K5,\n*dot\n", {"K5,"}, "dot", true},
             {"K5,\r\n10,0,", {"K5,", "10,0,"}, "", true},
             // What follows the end line is no part of the object.
             {"K5,\n*dot\nB4,0,", {"K5,"}, "dot", false},
             {"", {}, "", true},
         }) {
        EXPECT_EQ(document.takeText(0, each.text), each.whole) << each.text;
        EXPECT_EQ(document.file.objects[0].lines, each.lines) << each.text;
        EXPECT_EQ(document.file.objects[0].name, each.name) << each.text;
        EXPECT_TRUE(document.file.objects[0].closed);
    }
    EXPECT_THROW(document.takeText(2, "K5,"), base::Error);
}

TEST(Scales, AdaptedToTheScreen) {
    struct Case {
        double basic;
        platform::Size screen;
        bool traffic;
        double adapted;
    };
    for (const Case& each : std::vector<Case>{
             {5, {1024, 768}, true, 8},
             {7, {1024, 768}, true, 10},
             {7, {1024, 768}, false, 11.2},
             {4, {1024, 768}, true, 6},
             {4, {1920, 1080}, false, 9},
             {4, {1920, 1080}, true, 8},
             {4.6, {640, 480}, false, 5},
             {4, {640, 480}, false, 4},
         }) {
        EXPECT_NEAR(adaptScale(each.basic, each.screen, each.traffic), each.adapted, 1e-9)
            << each.basic << " " << each.screen.width;
    }
    // The all-objects view takes the width's ratio and rounds nothing.
    EXPECT_DOUBLE_EQ(viewScale(4, {1920, 1080}, true), 12);
    EXPECT_DOUBLE_EQ(viewScale(4.5, {1920, 1080}, false), 4.5);
    EXPECT_TRUE(isTrafficFile("/a/TRAF_x.VEC"));
    EXPECT_TRUE(isTrafficFile("/a/traf_x.vec"));
    EXPECT_FALSE(isTrafficFile("/a/traffic.vec"));
    EXPECT_TRUE(showsGrid("/v/Alfa.vec", vec::RawVecFile{}));
    EXPECT_TRUE(showsGrid("/v/signs.vec", sample().file));
    EXPECT_FALSE(showsGrid("/v/signs.vec", vec::readRawVecFile("1  /c,\r\n*\r\n")));
}

TEST(AllObjects, PagesAndCaptions) {
    const std::string continuing = "              any key to continue";
    EXPECT_EQ(allObjectsPage(0, 29, true).caption, "object  0 to  11" + continuing);
    EXPECT_EQ(allObjectsPage(12, 29, true).objects.size(), 12u);
    const Page last = allObjectsPage(24, 29, true);
    EXPECT_EQ(last.caption, "object  24 to  29" + continuing);
    EXPECT_THAT(last.objects, ElementsAre(24, 25, 26, 27, 28, 29));
    EXPECT_TRUE(allObjectsPage(36, 29, true).objects.empty());
    EXPECT_EQ(allObjectsPage(1, 2, false).caption, "Object  1 of  2" + continuing);
    EXPECT_THAT(allObjectsPage(2, 2, false).objects, ElementsAre(2));
    EXPECT_EQ(gridPlace(0), (platform::Point{80, 80}));
    EXPECT_EQ(gridPlace(7), (platform::Point{440, 190}));
    EXPECT_EQ(gridPlace(8), (platform::Point{80, 300}));
}

TEST(Texts, TitleReportAndCaret) {
    EXPECT_EQ(windowTitle("./Vec\\traf_d.vec", 0), "linesmith ./Vec\\traf_d.vec         1 Object");
    EXPECT_EQ(windowTitle(std::nullopt, 0), "linesmith");
    EXPECT_EQ(errorReport("linesmith:M_open", base::Error(base::ErrorCode::BadFileName), "x.vec"),
              "linesmith\nlinesmith:M_open\n 52\nBad file name or number\nbzw. Datei nicht gefunden\nDatei: x.vec");
    EXPECT_EQ(errorReport("linesmith:load", base::Error(base::ErrorCode::InputPastEnd), ""),
              "linesmith\nlinesmith:load\n 62\nInput past end of file");
    // Commands "C4,K40,B5,0," shown on three lines: the caret stands before the command, not behind a line break.
    const std::string box = "C4,\n\nK40,\nB5,0,\n*x";
    EXPECT_EQ(caretBefore(box, 0), 0);
    EXPECT_EQ(caretBefore(box, 3), 5);
    EXPECT_EQ(caretBefore(box, 7), 10);
    EXPECT_EQ(caretBefore(box, 12), 16);
}

}  // namespace
}  // namespace linesmith
