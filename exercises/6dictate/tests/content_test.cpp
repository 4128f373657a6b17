#include <gmock/gmock.h>

#include <map>

#include "base/file.h"
#include "base/text.h"
#include "exercises/6dictate/item.h"
#include "platform/controls.h"
#include "runtime/run/exercise_file.h"
#include "testing/build_folder.h"
#include "testing/installation.h"
#include "testing/player.h"

namespace dictate {
namespace {

using formats::RunMode;

base::FieldReader atParameters(const test::Installation& installation, const formats::AlternativeRecord& alternative) {
    base::FieldReader file(
        base::joinLines(installation.readLines(installation.languageFile(alternative.exerciseFile))));
    for (int block = 0; block < alternative.number(); ++block) runtime::lweg(file, 3);
    runtime::lweg(file, 1);
    return file;
}

/// The practice text and the counted text of an alternative, each with all its lines.
std::vector<std::string> textsOf(const test::Installation& installation,
                                 const formats::AlternativeRecord& alternative) {
    base::FieldReader file = atParameters(installation, alternative);
    file.skipLines(1);
    std::vector<std::string> texts{readItem(file).targetText, readItem(file).targetText};
    if (alternative.option == 0) texts.erase(texts.begin());
    return texts;
}

/// What a client who follows each recording of a language would type, by the recording's name.
std::map<std::string, std::string> dictatedTexts(const std::string& language) {
    const std::map<std::string, std::string> signs{{"period", "."}, {"comma", ","}, {"question mark", "?"},
                                                   {"Punkt", "."},  {"Komma", ","}, {"Fragezeichen", "?"}};
    const auto script = test::sourceFolder() / "exercises/6dictate/data/wav/dictate" / language / "texts.speech";
    std::map<std::string, std::string> texts;
    std::string recording;
    for (const std::string& line : base::splitLines(base::readFile(script.string()))) {
        if (line.starts_with('[')) recording = line.substr(1, line.size() - 2);
        if (recording.empty() || line.empty() || line.starts_with('[') || line.starts_with('{')) continue;

        // "is cold {{pause 1}} is cold, period {{pause 4}}"
        const std::string piece = base::trim(line.substr(0, line.find('{')));
        const std::string rest = line.substr(line.find("}}") + 2);
        const std::vector<std::string> again = base::split(rest.substr(0, rest.find('{')), ',');
        EXPECT_EQ(base::trim(again[0]), piece);
        std::string& text = texts[recording];
        text += (text.empty() ? "" : " ") + piece + (again.size() > 1 ? signs.at(base::trim(again[1])) : "");
    }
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

TEST_P(ShippedDictations, AreJudgedByTheWordsThatAreSpoken) {
    const test::Installation installation(GetParam());
    std::map<std::string, std::string> judgedBy;
    for (const formats::AlternativeRecord& alternative : installation.alternatives("6dictate")) {
        base::FieldReader file = atParameters(installation, alternative);
        const Parameters parameters = readParameters(file);
        if (!parameters.soundMode()) continue;
        for (const std::string& sound : {parameters.practiceSound, parameters.itemSound}) {
            EXPECT_THAT(sound, testing::HasSubstr(std::string("\\") + GetParam() + "\\"));
            judgedBy[sound.substr(sound.rfind('\\') + 1)] = readItem(file).targetText;
        }
    }
    ASSERT_THAT(judgedBy, testing::Not(testing::IsEmpty()));
    EXPECT_EQ(dictatedTexts(GetParam()), judgedBy);
}

TEST_P(ShippedDictations, PicturesKeepClearOfTheCancelButton) {
    for (const platform::Size area : {platform::Size{1024, 768}, {1920, 1080}}) {
        test::Installation installation(GetParam());
        installation.settings().generalFlags.set(formats::General::CancelButton);
        installation.settings().screenWidth = area.width;
        installation.settings().screenHeight = area.height;
        int pictures = 0;
        for (const formats::AlternativeRecord& alternative : installation.alternatives("6dictate")) {
            base::FieldReader file = atParameters(installation, alternative);
            if (!readParameters(file).pictureMode()) continue;
            SCOPED_TRACE(alternative.name + base::format(" at %d x %d", area.width, area.height));
            ++pictures;
            test::Player player(installation.folder(), installation.prepareRun(alternative), {.screen = area});
            player.press(platform::key::space);
            ASSERT_TRUE(player.waitFor("OK"));
            const platform::Control* cancel = nullptr;
            for (const platform::Control* control : player.controls()) {
                if (dynamic_cast<const platform::PictureBox*>(control)) cancel = control;
            }
            ASSERT_NE(cancel, nullptr);
            // Below the input row lies nothing but the form.
            const platform::Colour back = player.pixel({2, area.height - 2});
            const platform::Rect ring = cancel->bounds().grown(2);
            for (int x = ring.x; x < ring.x + ring.width; ++x) {
                EXPECT_EQ(player.pixel({x, ring.y + ring.height - 1}), back) << x;
            }
            for (int y = ring.y; y < ring.y + ring.height; ++y) EXPECT_EQ(player.pixel({ring.x, y}), back) << y;
        }
        EXPECT_GT(pictures, 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, ShippedDictations, testing::Values("USA", "D"));

}  // namespace
}  // namespace dictate
