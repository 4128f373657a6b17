#include <gmock/gmock.h>

#include "base/text.h"
#include "exercises/6dictate/item.h"
#include "testing/installation.h"
#include "testing/player.h"

namespace dictate {
namespace {

using formats::RunMode;

/// The practice text and the counted text of an alternative, each with all its lines.
std::vector<std::string> textsOf(const test::Installation& installation,
                                 const formats::AlternativeRecord& alternative) {
    base::FieldReader file(
        base::joinLines(installation.readLines(installation.languageFile(alternative.exerciseFile))));
    for (int block = 0; block < alternative.number(); ++block) runtime::lweg(file, 3);
    runtime::lweg(file, 1);
    file.skipLines(1);
    std::vector<std::string> texts{readItem(file).targetText, readItem(file).targetText};
    if (alternative.option == 0) texts.erase(texts.begin());
    return texts;
}

void expectNothingClipped(const test::Player& player) {
    for (const test::ScreenText& text : player.texts()) EXPECT_FALSE(text.clipped) << text.text;
}

class ShippedDictations : public testing::TestWithParam<const char*> {};

TEST_P(ShippedDictations, CanAllBeTypedWithoutAMistake) {
    test::Installation installation(GetParam());
    installation.settings().runModeFlags.set(RunMode::OfferPractice);
    const auto alternatives = installation.alternatives("6dictate");
    ASSERT_EQ(alternatives.size(), 20u);
    for (const formats::AlternativeRecord& alternative : alternatives) {
        SCOPED_TRACE(alternative.name);
        test::Player player(installation.folder(), installation.prepareRun(alternative), {.screen = {1280, 1024}});
        expectNothingClipped(player);
        player.press(alternative.option == 0 ? platform::key::space : GetParam() == std::string("D") ? 'J' : 'Y');
        for (const std::string& text : textsOf(installation, alternative)) {
            if (!player.shows("OK")) player.press(platform::key::space);
            ASSERT_TRUE(player.waitFor("OK"));
            player.wait(30);
            player.type(text);
            expectNothingClipped(player);
            player.press(platform::key::enter);
            expectNothingClipped(player);
            player.press(platform::key::space);
        }
        ASSERT_TRUE(player.ended());
        const formats::GeneralResultRecord result = installation.result().general.value();
        EXPECT_EQ(result.wrongCount, 0);
        EXPECT_EQ(result.firstHalfWrongCount, 0) << "not an exact copy";
    }
    EXPECT_THAT(installation.errorLog(), testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Languages, ShippedDictations, testing::Values("USA", "D"));

}  // namespace
}  // namespace dictate
