#include <gmock/gmock.h>

#include "exercises/6reason/parameters.h"

namespace reason {
namespace {

using testing::ElementsAre;

TEST(ReadConceptTasks, TheExampleComesFirstAndTheVariantSkipsItsForerunners) {
    std::string text = "c\nx,y,z\nThe example.\n";
    for (int record = 1; record <= 4; ++record) {
        text += "a\nchoice" + std::to_string(record) + ",b,c\nWhy " + std::to_string(record) + ", it is so.\n";
    }
    base::FieldReader records(text);
    const Parameters parameters{.choiceCount = 3, .fileTaskCount = 4};
    const std::vector<ConceptTask> tasks = readConceptTasks(records, parameters, 2, 2, 2);
    ASSERT_EQ(tasks.size(), 3u);
    EXPECT_EQ(tasks[0].solution, 2);
    EXPECT_EQ(tasks[0].explanation, "The example.");
    EXPECT_THAT(tasks[1].choices, ElementsAre("choice3", "b", "c"));
    EXPECT_EQ(tasks[2].explanation, "Why 4, it is so.");
}

TEST(ReadConceptTasks, ASolutionBeyondTheChoicesIsRefused) {
    base::FieldReader records("d\nx,y,z\nNo.\n");
    EXPECT_ANY_THROW(readConceptTasks(records, Parameters{.choiceCount = 3, .fileTaskCount = 1}, 0, 1, 1));
}

TEST(NextSayingOf, ARecordThatNoClosingRecordFollowsIsNotShown) {
    base::FieldReader complete("1\nm1\nf1\ns1\n2\nm2\nf2\ns2\n-1\n\n\n\n");
    EXPECT_EQ(nextSayingOf(complete, 2)->match, "m2");
    EXPECT_FALSE(nextSayingOf(complete, 2));
    base::FieldReader open("2\nm2\nf2\ns2\n");
    EXPECT_FALSE(nextSayingOf(open, 2));
}

}  // namespace
}  // namespace reason
