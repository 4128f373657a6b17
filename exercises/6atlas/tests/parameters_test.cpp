#include "exercises/6atlas/parameters.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace atlas {
namespace {

Parameters read(const std::string& fields) {
    base::FieldReader reader(fields);
    return readParameters({}, reader);
}

TEST(Parameters, FourteenFields) {
    const Parameters p = read("b100100100001,b11,3,b110011,7,-1,25,4,NORD/SUED/,arms.vec,LAENDER.LST,2,40,99\r\n");
    EXPECT_TRUE(p.hitMode());
    EXPECT_TRUE(p.dotMode());
    EXPECT_TRUE(p.has(Option::ShufflePlaces));
    EXPECT_FALSE(p.has(Option::ThinPlaces));
    EXPECT_TRUE(p.has(Option::Grid));
    EXPECT_EQ(p.demoDisplay, 3);
    EXPECT_EQ(p.taskDisplay, 3);
    EXPECT_EQ(p.helpFlags, 0b110011);
    EXPECT_EQ(p.promptIndex, 7);
    EXPECT_DOUBLE_EQ(p.offerSeconds, -1);
    EXPECT_DOUBLE_EQ(p.toleranceKm, 25);
    EXPECT_DOUBLE_EQ(p.dotRadius, 4);
    EXPECT_EQ(p.mapField, "NORD/SUED/");
    EXPECT_EQ(p.placePictureFile, "arms.vec");
    EXPECT_EQ(p.listFile, "LAENDER.LST");
    EXPECT_EQ(p.pictureFrom, 2);
    EXPECT_EQ(p.pictureTo, 40);
    EXPECT_EQ(p.paletteSelector, paletteFromMap);
}

TEST(Parameters, FaultyAlternativesAreReported) {
    EXPECT_THROW(read("0,0,0,0,7,0,0,4,WORLD,,WORLD.LST,0,-1,0\r\n"), std::exception);  // distance with tolerance 0
    EXPECT_THROW(read("0,0,0,0,7,0,30,4,A/B/C/D/E/F/G/H/I/J/K/,,,0,-1,0\r\n"), std::exception);
    EXPECT_THROW(read("0,0,0,0,70000,0,30,4,WORLD,,,0,-1,0\r\n"), std::exception);
    EXPECT_NO_THROW(read("1,0,0,0,7,0,0,4,A/B/C/D/E/F/G/H/I/J/,,,0,-1,0\r\n"));
}

TEST(Parameters, Variants) {
    EXPECT_EQ(variantNames("NORD/SUED/"), (std::vector<std::string>{"NORD", "SUED"}));
    EXPECT_EQ(variantNames("NORD/SUED"), (std::vector<std::string>{"NORD"}));
    EXPECT_TRUE(variantNames("WORLD").empty());
    EXPECT_EQ(variantKeys({"nord", "Sued", "Nahost"}), "NSN");
}

TEST(Parameters, HelpOfferAndColours) {
    EXPECT_EQ(helpStepCount(0b111111), 6);
    EXPECT_EQ(helpStepCount(0b10110001), 2);  // bits 7, 5 and 4 together count one less
    EXPECT_EQ(helpStepCount(0b01110000), 2);
    EXPECT_EQ(helpStepCount(0b11000000), 0);

    EXPECT_DOUBLE_EQ(offerTime(-1), 3600);
    EXPECT_TRUE(practiceOffered(-1, true, false));
    EXPECT_TRUE(practiceOffered(60, false, true));
    EXPECT_FALSE(practiceOffered(0, true, true));
    EXPECT_FALSE(practiceOffered(60, false, false));

    using Colours = std::array<int, 5>;
    EXPECT_EQ(mapColours({}), (Colours{2, 7, 4, 10, 3}));
    EXPECT_EQ(mapColours({Option::OtherColours, Option::Dots}), (Colours{9, 9, 9, 12, 12}));
    EXPECT_EQ(mapColours({Option::OtherColours, Option::Dots, Option::HitMode}), (Colours{13, 9, 9, 9, 9}));
}

}  // namespace
}  // namespace atlas
