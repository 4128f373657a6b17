#include <gmock/gmock.h>

#include <set>

#include "base/path.h"
#include "base/text.h"
#include "main/menu/menu_file.h"
#include "main/state/languages.h"
#include "main/state/start_up.h"
#include "main/tests/shipped_state.h"
#include "testing/installation.h"

namespace hub {
namespace {

using namespace testing;

/// The menus and series as they are installed, in each language.
class ShippedData : public TestWithParam<std::string>, public ShippedState {
public:
    ShippedData() : ShippedState(GetParam()) {}
};

TEST_P(ShippedData, EveryMenuItemHasALetterOfItsOwnAndAHelpLineAndOnlyTheColourToolIsGreyed) {
    const auto letterOf = [](const std::string& caption) {
        return base::upper(base::mid(caption, base::indexOf(caption, "&") + 1, 1));
    };
    std::set<std::string> menuLetters;
    for (int position = 0; position < std::ssize(state.menu.menus); ++position) {
        const Menu& menu = state.menu.menus[position];
        EXPECT_TRUE(menuLetters.insert(letterOf(menu.title)).second) << menu.title;
        std::set<std::string> letters;
        for (int place = 0; place < std::ssize(menu.items); ++place) {
            const auto& [caption, action] = menu.items[place];
            EXPECT_TRUE(letters.insert(letterOf(caption)).second) << caption;
            EXPECT_TRUE(action >= ActionCode::Help || !menuHelpLine(state, static_cast<int>(action)).empty())
                << caption;
            EXPECT_EQ(isMenuItemLocked(state.settings, position, place), action == ActionCode::ColourSetup) << caption;
        }
    }
    EXPECT_EQ(state.menu.menus.at(0).items.at(0).action, ActionCode::Quit) << "its lock also locks the close box";
    EXPECT_LE(state.menu.exerciseCount, 4 * state.menu.boardRows) << "the board has room for four columns";
}

TEST_P(ShippedData, EverySeriesHasANameAnEndAndOnlyAlternativesOfTheCatalogue) {
    const std::string folder = state.settings.path(formats::Path::Series);
    const std::vector<std::string> names = base::listFiles(folder);
    EXPECT_THAT(names, IsSupersetOf({"SERIE", "S0"}));
    for (const std::string& name : names) {
        const SeriesFile series = ReadSeriesFile(state, folder + name, ReportFailure::Yes).value();
        EXPECT_EQ(installation.readLines("series/" + name).size(), series.header.size() + series.lines.size()) << name;
        EXPECT_THAT(base::length(series.name(state.languageIndex())), AllOf(Gt(0), Le(33))) << name;
        for (const std::string& line : series.lines) {
            const SeriesEntry entry = SeriesEntry::parse(line, state.menu);
            EXPECT_NE(entry.kind, SeriesEntry::Kind::Unknown) << name << ": " << line;
            if (entry.exercise != 0) {
                EXPECT_TRUE(LoadAlternative(state, entry.exercise, entry.alternative)) << name << ": " << line;
            }
        }
    }
}

TEST_P(ShippedData, ResultsAreComparedWithThePersonsOwnAndAStartForTheGuestAsksFirst) {
    const formats::VvorSettings& settings = state.settings;
    EXPECT_TRUE(settings.runModeFlags.hasAll(
        {formats::RunMode::AskToCompare, formats::RunMode::CompareWithHistory, formats::RunMode::OwnHistory}));
    EXPECT_TRUE(settings.outputFlags.hasAll({formats::Output::CommonHistory, formats::Output::PersonalHistory}));
    EXPECT_TRUE(settings.feedbackFlags.has(formats::Feedback::WarnOfDefaultPerson));
    for (const auto text : {LanguageText::warnWithoutPerson, LanguageText::noPersonNotice})
        EXPECT_THAT(state.texts[text], Not(IsEmpty()));
}

INSTANTIATE_TEST_SUITE_P(, ShippedData, Values("USA", "D"), [](const auto& info) { return info.param; });

}  // namespace
}  // namespace hub
