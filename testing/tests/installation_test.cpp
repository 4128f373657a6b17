#include "testing/installation.h"

#include <gmock/gmock.h>

#include "base/file.h"
#include "base/text.h"

namespace test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

TEST(Installation, ChangesNeverReachTheBuild) {
    const Installation untouched;
    const std::string sound = untouched.readBytes("wav/all/warn.wav");
    {
        const Installation changed;
        changed.truncate("WAV/ALL/WARN.WAV", 10);
        changed.writeBytes("wav/all/new/x", "x");
        changed.remove("wav/all/tusch.wav");
        base::appendFile(changed.path("ll\\usa\\TH.INF"), "more");
        EXPECT_EQ(changed.readBytes("wav/all/warn.wav"), sound.substr(0, 10));
        EXPECT_FALSE(changed.has("wav/all/tusch.wav"));
        EXPECT_TRUE(changed.has("wav/all/bang1.wav"));
    }
    EXPECT_EQ(untouched.readBytes("wav/all/warn.wav"), sound);
    EXPECT_FALSE(untouched.has("wav/all/new"));
    EXPECT_TRUE(untouched.has("wav/all/tusch.wav"));
    EXPECT_EQ(untouched.readLines("ll/USA/TH.INF").back(), "***");
}

TEST(Installation, PreparesARunAsTheMainProgramDoes) {
    Installation installation("D");
    installation.writeText(installation.languageFile("OWN12"), "**\n***\nfirst\n***\nDrücken\n*\n");
    installation.writeText("ii/R.DAT", "i");
    installation.setSeed(77);
    EXPECT_TRUE(installation.result().demoOnly);

    EXPECT_EQ(installation.prepareRun({.file = "OWN12", .tasks = 4, .option = 1, .exercise = 12, .alternative = 2}),
              "OWN1212 2-2  4 1" + installation.folder());
    EXPECT_THAT(installation.readLines("ii/INSTRU"),
                ElementsAre("", HasSubstr("Test"), base::repeat("═", 80), " Drücken"));
    EXPECT_EQ(formats::ReadVvor(installation.folder()).runSeed, 77);
    EXPECT_FALSE(installation.has("ii/R.DAT"));
}

}  // namespace
}  // namespace test
