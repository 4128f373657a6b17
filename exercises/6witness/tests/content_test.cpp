#include <gmock/gmock.h>

#include <set>

#include "base/file.h"
#include "exercises/6witness/scene_file.h"
#include "testing/installation.h"

namespace witness {
namespace {

/// What the shipped scenes and sayings must hold for every alternative: the exercise checks little of it itself.
class Content : public testing::TestWithParam<std::string> {
protected:
    base::FieldReader open(std::string_view name) const {
        const std::string path = installation.languageFile(name);
        return base::FieldReader(base::readFile(installation.path(path)), path);
    }

    test::Installation installation{GetParam()};
};

TEST_P(Content, EveryScenePlacesWhatItAsksAboutWithinTheStreet) {
    base::FieldReader file = open("WITSC");
    const SceneHead head = readSceneHead(file);
    EXPECT_EQ(head.sections, 24);
    for (int k = 1; k <= 4; ++k) EXPECT_EQ(head.items[k].alternatives(), 5) << "cars and no car";
    EXPECT_EQ(head.items[6].alternatives(), 4) << "no one to three persons";
    // Each car of a strip leaves at least 8 pixels blank at its right, the largest step of the alternatives.
    for (const int strip : {firstStripItem, secondStripItem}) {
        for (const std::string& line : head.items[strip].lines) {
            ASSERT_LE(line.size(), 60u);
            for (size_t slot = 0; slot < 4 && slot * 15 < line.size(); ++slot) {
                const std::string car = line.substr(slot * 15, 15);
                EXPECT_EQ(car.find_last_not_of(' ') < 14 || car.find_last_not_of(' ') == std::string::npos, true)
                    << line;
            }
        }
    }
    for (int scene = 0; scene < head.sections; ++scene) {
        SCOPED_TRACE(scene);
        const SceneRecord record = readSceneRecord(file, 19);
        EXPECT_EQ(record.questions[0], 11) << "the sounds are asked by every alternative";
        EXPECT_EQ(std::set(record.questions.begin(), record.questions.end()).size(), 10u);
        EXPECT_EQ(record.picture.size(), 30u);
        for (const std::string& line : record.picture) EXPECT_LE(line.size(), 80u);
        const int width = record.cell(Placement::Windows).column;
        for (int i = 63; i <= 68; ++i) EXPECT_LE(static_cast<int>(record.text(i).size()), width);
        EXPECT_LE(static_cast<int>(record.text(SceneText::SloganA).size()), width);
        // Signs fit their houses, and the text under the first is never moved aside.
        for (int i = 51; i <= 54; ++i) EXPECT_LE(record.text(i).size(), 14u);
        for (int i = 57; i <= 62; ++i) EXPECT_LE(record.text(i).size(), 11u);
    }
    EXPECT_TRUE(file.atEnd());
}

TEST_P(Content, TheSayingsServeEveryAlternativeAndRepeatNoAuthorSoon) {
    base::FieldReader file = open("WITSAY");
    const int count = file.integer();
    EXPECT_GE((count - 1) / 3, 8) << "three tasks, eight variants";
    EXPECT_GE((count - 1) / 6, 4) << "six tasks, four variants";
    std::vector<std::string> authors;
    while (!file.atEnd()) {
        file.integer();
        authors.push_back(file.line());
        file.line();
        file.line();
    }
    ASSERT_EQ(static_cast<int>(authors.size()), count + 16);
    for (size_t i = 0; i < authors.size(); ++i) {
        for (size_t j = i + 1; j < std::min(i + 13, authors.size()); ++j) EXPECT_NE(authors[i], authors[j]) << i;
    }
}

INSTANTIATE_TEST_SUITE_P(Shipped, Content, testing::Values("USA", "D"));

}  // namespace
}  // namespace witness
