#include "formats/opinion_file.h"
#include "tools/6admin/tests/admin_fixture.h"

namespace admin_test {
namespace {

using testing::IsEmpty;
namespace key = platform::key;

class Opinions : public AdminTest {
protected:
    void SetUp() override {
        for (int item = 1; item <= 10; ++item) formats::writeOpinion(mein(), item, {.noCount = 5, .yesCount = 6});
        shippedSize = base::fileSize(mein());
    }
    std::string mein() const { return home.path("ii/MEIN"); }
    formats::OpinionRecord record(int item) const { return formats::readOpinion(mein(), item); }
    void openEntry(int row) {
        start("MEN");
        for (int i = 0; i < row; ++i) player->press(key::down);
        player->press(key::enter);
    }
    static constexpr formats::OpinionRecord untouched{.noCount = 5, .yesCount = 6};
    std::int64_t shippedSize = 0;
};

TEST_F(Opinions, AResetZeroesTheFirstItemsOnly) {
    openEntry(6);
    ASSERT_TRUE(player->shows("Number of opinion items:")) << player->screenText();
    player->type("3\n");
    expectMessage("done.");
    EXPECT_EQ(record(3), formats::OpinionRecord{});
    EXPECT_EQ(record(4), untouched);
    EXPECT_EQ(base::fileSize(mein()), shippedSize) << "a reset writes no record beyond the first items";
    EXPECT_TRUE(player->shows("Quit")) << "back in the menu";
}

TEST_F(Opinions, EnteredCountsAreWrittenTogetherAtTheEnd) {
    openEntry(7);
    player->type("0\n");
    expectMessage("0 ????  (1 - 500)");
    retype("501\n");
    expectMessage("501 ????  (1 - 500)");
    retype("2\n");
    ASSERT_TRUE(player->shows("itemNr  1")) << player->screenText();
    player->type("3");
    player->press(key::tab);
    player->type("4\n");
    EXPECT_TRUE(player->shows("itemNr  2"));
    EXPECT_EQ(record(1), untouched) << "nothing is written before the last item";
    player->type("12abc\n");
    expectMessage("done.");
    EXPECT_EQ(record(1), (formats::OpinionRecord{.noCount = 3, .yesCount = 4}));
    EXPECT_EQ(record(2), (formats::OpinionRecord{.noCount = 12, .yesCount = 0}));
    EXPECT_EQ(record(3), untouched);
    EXPECT_THAT(home.errorLog(), IsEmpty());
}

TEST_F(Opinions, ACountBeyondSixteenBitsIsRefusedAndCancelWritesNothing) {
    openEntry(7);
    player->type("1\n");
    player->type("40000\n");
    expectMessage("40000 ????");
    player->press(key::escape);
    EXPECT_EQ(record(1), untouched);
    EXPECT_TRUE(player->shows("Quit"));
}

// Enter answers the button that has the focus: on Cancel a reset writes nothing, and from the box it is OK.
TEST_F(Opinions, EnterOnCancelResetsNothing) {
    const std::string before = home.readBytes("ii/MEIN");
    openEntry(6);
    player->type("3");
    player->press(key::tab);
    player->press(key::tab);
    ASSERT_EQ(focused(), "Cancel");
    player->press(key::enter);
    EXPECT_FALSE(player->messageBox().has_value()) << *player->messageBox();
    EXPECT_TRUE(player->shows("Quit")) << "back in the menu";
    EXPECT_EQ(home.readBytes("ii/MEIN"), before);

    player->press(key::enter);
    player->type("3");
    player->press(key::tab);
    ASSERT_EQ(focused(), "OK");
    player->press(key::enter);
    expectMessage("done.");
    EXPECT_EQ(record(3), formats::OpinionRecord{});
}

TEST_F(Opinions, WithoutTheFileNothingIsCreated) {
    home.remove("ii/MEIN");
    openEntry(6);
    expectMessage("This file was not found:\nii");
    EXPECT_FALSE(home.has("ii/MEIN"));
}

}  // namespace
}  // namespace admin_test
