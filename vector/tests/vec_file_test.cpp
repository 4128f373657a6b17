#include "vector/vec_file.h"

#include <gmock/gmock.h>

#include <set>
#include <tuple>

#include "base/text.h"
#include "vector/header_colours.h"

namespace vec {
namespace {

using platform::Colour;
using testing::ElementsAre;

/// A file whose picture n is a line of length n named "p<n>".
std::string numberedFile(const std::string& header, int pictures) {
    std::string text = header + "\r\n";
    for (int number = 0; number < pictures; ++number) text += base::format("%d,\r\n90,\r\n*p%d\r\n", number, number);
    return text;
}

VecFile load(const std::string& text, const Selection& selection = {}, const Loader& loader = {}, int seed = 1) {
    base::FieldReader lines(text);
    base::Random random(seed);
    return fngrafin(lines, random, selection, loader);
}

TEST(Loader, JoinsLinesAndKeepsNamesAndNumbersOfTheRange) {
    const VecFile file = load(numberedFile("10 /c", 12), {.first = 2});
    EXPECT_EQ(file.header, "/c");
    ASSERT_EQ(file.lastIndex(), 7);
    EXPECT_EQ(file.objects[7].name, "p9");
    EXPECT_EQ(file.objects[7].number, 9);
    const std::vector<Token>& tokens = file.picture(0).tokens();
    ASSERT_EQ(tokens.size(), 3u);
    EXPECT_EQ(tokens[0].value, 2);
    EXPECT_EQ(tokens[1].value, 90);
    EXPECT_EQ(tokens[2].head, '*');
    EXPECT_THROW(file.picture(8), base::Error);

    EXPECT_EQ(load(numberedFile("10 ", 10), {.first = 2, .last = 3}).lastIndex(), 1);
    EXPECT_TRUE(load(numberedFile("3  ", 10), {.first = 5}).objects.empty());
}

TEST(Loader, HeaderEndingInSemicolonTakesNineMoreLines) {
    const VecFile file = load(numberedFile("2  /c,;\r\n1,\r\n*\r\n\r\n\r\n\r\n\r\n\r\n\r\n9;", 2));
    EXPECT_EQ(file.header, "/c,1,*9;");
    EXPECT_EQ(file.objects.at(0).name, "p0");
}

TEST(Loader, ShortFileGivesEmptyPicturesButCannotBeSkippedThrough) {
    EXPECT_EQ(load(numberedFile("4  ", 2)).picture(3).tokens().size(), 1u);
    EXPECT_THROW(load(numberedFile("9  ", 2), {.first = 3}), base::Error);
    EXPECT_THROW(load("2  /c;\r\n1,\r\n"), base::Error);
    EXPECT_THROW(load(""), base::Error);
}

TEST(Loader, ProgramsDifferInCapacityCountFieldAndRandomDraws) {
    EXPECT_EQ(load("601").lastIndex(), 600);
    EXPECT_THROW(load("602"), base::Error);
    EXPECT_THROW(load("203 ", {}, loaders::memorise), base::Error);
    EXPECT_THROW(load("3/c", {}, loaders::arithmetic), base::Error);
    EXPECT_EQ(load("3 1", {}, loaders::arithmetic).lastIndex(), 2);
    const VecFile letters = load(numberedFile("2 AB", 2), {}, loaders::colourWords);
    ASSERT_EQ(letters.lastIndex(), 2);
    EXPECT_EQ(letters.objects[1].name, "p1");
    EXPECT_TRUE(letters.picture(2).tokens().size() == 1);
    EXPECT_THROW(load("101 ", {}, loaders::colourWords), base::Error);
    EXPECT_EQ(load("3/c", {}, loaders::sequence).lastIndex(), 2);
    EXPECT_EQ(load("201", {}, loaders::sequence).lastIndex(), 200);
    EXPECT_THROW(load("202", {}, loaders::sequence), base::Error);
    EXPECT_EQ(load("3 1", {}, loaders::countedInOrder).lastIndex(), 2);
    EXPECT_THROW(load("3/c", {}, loaders::countedInOrder), base::Error);
    EXPECT_THROW(load("202 ", {}, loaders::countedInOrder), base::Error);
    // The viewer's count stands before the first blank, or is the whole line; its options start in column 4.
    for (const auto& [header, last, options] :
         {std::tuple{"3  /c 0 1 2", 2, "/c 0 1 2"}, std::tuple{"3 /c", 2, "c"}, std::tuple{"12", 11, ""},
          std::tuple{" 5 /s", -1, "/s"}, std::tuple{"1 2 /a", 0, " /a"}, std::tuple{"0  /s", -1, "/s"}}) {
        const VecFile file = load(numberedFile(header, 12), {}, loaders::viewer);
        EXPECT_EQ(file.lastIndex(), last) << header;
        EXPECT_EQ(file.header, options) << header;
    }
    EXPECT_EQ(load("5  ", {}, loaders::viewer).lastIndex(), 4);
    EXPECT_THROW(load("250 ", {}, loaders::viewer), base::Error);

    for (const auto& [loader, draws] :
         {std::pair{loaders::arithmetic, 3}, std::pair{loaders::archive, 0}, std::pair{loaders::sequence, 0},
          std::pair{loaders::countedInOrder, 0}, std::pair{loaders::viewer, 0}}) {
        base::FieldReader lines(numberedFile("3  ", 3));
        base::Random used(5);
        base::Random expected(5);
        fngrafin(lines, used, {}, loader);
        for (int draw = 0; draw < draws; ++draw) expected.unit();
        EXPECT_EQ(used.unit(), expected.unit());
    }
}

TEST(Loader, ThinningSpreadsRisingPicturesOverTheFile) {
    std::set<int> seen;
    for (int seed = 0; seed < 200; ++seed) {
        const VecFile file = load(numberedFile("20 ", 20), {.thinTo = 8}, {}, seed);
        ASSERT_EQ(file.lastIndex(), 7);
        int previous = -1;
        for (const VecObject& object : file.objects) {
            ASSERT_EQ(object.name, "p" + std::to_string(object.number));
            ASSERT_GT(object.number, previous);
            seen.insert(previous = object.number);
        }
    }
    EXPECT_THAT(seen, testing::IsSupersetOf({0, 1, 2, 10, 19}));
    EXPECT_EQ(load(numberedFile("9  ", 9), {.thinTo = 8}).lastIndex(), 8) << "one spare picture is not thinned";
}

TEST(HeaderColours, OwnEntriesChangeTheTableBeforeSlotsAreFilled) {
    std::vector<Colour> table(65);
    for (int index = 0; index < 65; ++index) table[index] = {index, 0, 1};
    std::vector<Colour> palette(17);

    readHeaderColours("/c/p1,64,63,0,2,64,1,2,3,4,5,6,7,8,9,10,11,12,13,14,40").apply(table, palette);
    EXPECT_THAT((std::vector{palette[0], palette[1], palette[15], palette[16]}),
                ElementsAre(Colour(252, 0, 8), Colour(1, 0, 1), Colour(40, 0, 1), Colour()));

    EXPECT_THROW(readHeaderColours("/c,65").apply(table, palette), base::Error);
    EXPECT_THROW(readHeaderColours("/c/p1,5,64,0,0"), base::Error);
    EXPECT_TRUE(hasColours("/p1 /c,1"));
    EXPECT_FALSE(hasColours("/p1,/c"));
}

}  // namespace
}  // namespace vec
