#include <gmock/gmock.h>

#include "base/error.h"
#include "vector/raw_vec_file.h"

namespace vec {
namespace {

using testing::ElementsAre;

const std::string sample =
    "2  /c/s,0,1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,\r\n"
    "C4,K40,\r\n"
    "\r\n"
    "*round \x84 sign\r\n"
    "R40,40,0,\r\n"
    "*\r\n"
    "**\r\n"
    "notes after the pictures";

TEST(RawVecFile, IsWrittenBackAsRead) {
    const RawVecFile file = readRawVecFile(sample);
    ASSERT_EQ(file.objects.size(), 2u);
    EXPECT_THAT(file.objects[0].lines, ElementsAre("C4,K40,", ""));
    EXPECT_EQ(file.objects[0].name, "round \x84 sign");
    EXPECT_EQ(file.objects[1].name, "");
    EXPECT_THAT(file.trailingLines, ElementsAre("**", "notes after the pictures"));
    EXPECT_EQ(writeRawVecFile(file), sample);
    const std::string ended = "1  \r\nB10,0,\r\n*a\r\n";
    EXPECT_EQ(writeRawVecFile(readRawVecFile(ended)), ended);
}

TEST(RawVecFile, HeaderOfTenLinesAndOneObjectOnItsOwn) {
    std::string header = "1  /c/p1;\r\n5,63,0,0,\r\n";
    for (int i = 0; i < 8; ++i) header += std::to_string(i) + ",\r\n";
    const RawVecFile file = readRawVecFile(header + "K5,\r\n*dot\r\n");
    EXPECT_EQ(file.headerLines.size(), 10u);
    EXPECT_EQ(file.options(), "/c/p15,63,0,0,0,1,2,3,4,5,6,7,");
    EXPECT_EQ(file.objects.at(0).lines.at(0), "K5,");
    EXPECT_EQ(writeRawVecObject(file, 0), "1  /c/p15,63,0,0,0,1,2,3,4,5,6,7,\r\nK5,\r\n*dot\r\n");
    EXPECT_THROW(writeRawVecObject(file, 1), base::Error);

    // Cut short within its header, a file keeps its options and objects through a save.
    const RawVecFile cut = readRawVecFile("2  /c;\r\n5,63,\r\n*a");
    const RawVecFile saved = readRawVecFile(writeRawVecFile(cut));
    EXPECT_EQ(saved.options(), cut.options());
    EXPECT_EQ(saved.objects.size(), 2u);
    EXPECT_EQ(writeRawVecFile(saved), writeRawVecFile(cut)) << "a second save changes nothing";
}

TEST(RawVecFile, AnObjectWithoutItsEndLineGetsOneWhenWritten) {
    RawVecFile file = readRawVecFile(sample);
    // As when the user deleted the end line of the first object: it must not merge with the second.
    file.objects[0].closed = false;
    EXPECT_EQ(readRawVecFile(writeRawVecFile(file)).objects.size(), 2u);
    const RawVecFile open = readRawVecFile("2  \r\nK5,\r\n*a\r\nK6,");
    EXPECT_FALSE(open.objects[1].closed);
    EXPECT_EQ(writeRawVecFile(open), "2  \r\nK5,\r\n*a\r\nK6,\r\n*\r\n");
    // A count above the lines gives empty objects; a lone CR ends a line too.
    EXPECT_EQ(readRawVecFile("3  \rK5,\r*a\r").objects.size(), 3u);
}

TEST(RawVecFile, RefusesWhatTheEditorCannotHold) {
    EXPECT_THROW(readRawVecFile("2\r\n*a\r\n"), base::Error);
    EXPECT_THROW(readRawVecFile("x  \r\n"), base::Error);
    EXPECT_THROW(readRawVecFile(""), base::Error);
    EXPECT_THROW(readRawVecFile("202 \r\n"), base::Error);
    EXPECT_THROW(readRawVecFile("3744444444 ;"), base::Error) << "a count beyond the int range";
    EXPECT_NO_THROW(readRawVecFile("201 \r\n"));
    std::string longObject = "1  \r\n";
    for (int i = 0; i < 499; ++i) longObject += "K1,\r\n";
    EXPECT_NO_THROW(readRawVecFile(longObject + "*\r\n"));
    EXPECT_THROW(readRawVecFile(longObject + "K1,\r\n*\r\n"), base::Error);
    std::string trailing = "0  \r\n";
    for (int i = 0; i < 101; ++i) trailing += "x\r\n";
    EXPECT_THROW(readRawVecFile(trailing), base::Error);
}

}  // namespace
}  // namespace vec
