#include <gmock/gmock.h>

#include <map>
#include <set>

#include "exercises/6quiz/rules.h"

namespace quiz {
namespace {

using testing::ElementsAre;

TEST(TypedText, EachRuleAcceptsWhatItShouldAndNothingEmpty) {
    struct Case {
        TextRule rule;
        std::string_view answer;
        std::string_view typed;
        std::string_view ignored;
        bool right;
    };
    const Case cases[] = {
        // The head before a bracket, the whole answer, or one of its words, the brackets dropped.
        {TextRule::Default, "Paris (France)", "paris", "", true},
        {TextRule::Default, "Paris (France)", "PARIS (FRANCE)", "", true},
        {TextRule::Default, "Paris (France)", "france", "", true},
        {TextRule::Default, "Johann Sebastian Bach", "bach", "", true},
        {TextRule::Default, "Johann Sebastian Bach", "Sebastian Bach", "", false},
        // Words of any number: the sixth and seventh count as well.
        {TextRule::Default, "one two three four five six seven", "seven", "", true},
        // Nothing typed is never right, though two blanks in a row make an empty word.
        {TextRule::Default, "New  York", "", "", false},
        {TextRule::Default, "New  York", "   ", "", false},
        // The listed words go on both sides alike, also inside longer words.
        {TextRule::Default, "die Katze", "der katze", "der,die,das", true},
        {TextRule::Default, "die Katze", "katze", "der,die,das", true},
        {TextRule::Default, "das Fenster", "Fenster", "der,die,das", true},
        // An empty field names no word, and the list still ends.
        {TextRule::Default, "to go", "to go", "to ,", true},
        {TextRule::Default, "to go", "go", "to ,", false},
        {TextRule::Default, "Straße", "straße", "", true},
        {TextRule::Default, "Ärger", "ärger", "", true},
        // A run of whole words.
        {TextRule::WordRun, "red green blue", "green blue", "", true},
        {TextRule::WordRun, "red green blue", "green red", "", false},
        {TextRule::WordRun, "red  blue", "", "", false},
        // Alternatives; "to ," puts the "to" before a bare verb.
        {TextRule::Alternatives, "to go  to walk", "go", "to ,", true},
        {TextRule::Alternatives, "to go  to walk", "to walk", "to ,", true},
        {TextRule::Alternatives, "to go  to walk", "go", "", true},
        {TextRule::Alternatives, "to go  to walk", "run", "to ,", false},
        {TextRule::Alternatives, "to go  to walk", "", "to ,", false},
        {TextRule::Alternatives, "to look for  to seek", "look for", "to ,", true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(typedTextRight(c.rule, c.answer, c.typed, c.ignored), c.right)
            << c.answer << " / \"" << c.typed << "\" / " << c.ignored;
    }
}

TEST(TypedNumber, ReadsCommasAndTheLetterORoundingHalvesToEven) {
    EXPECT_EQ(typedNumber("12,5"), 12);
    EXPECT_EQ(typedNumber("13,5"), 14);
    EXPECT_EQ(typedNumber("1O"), 10);
    EXPECT_EQ(typedNumber("o7"), 7);
    EXPECT_EQ(typedNumber("-3"), -3);
    EXPECT_EQ(typedNumber(""), std::nullopt);
    EXPECT_EQ(typedNumber("  "), std::nullopt);
    EXPECT_EQ(answerNumber("3.5"), 3.5);
    EXPECT_EQ(answerNumber("about"), 0);
}

TEST(Layout, TheLeadTextAndTheSignsOfTheListMakeTheQuestionLines) {
    struct Case {
        std::string_view lead;
        std::string_view question;
        LayoutModes modes;
        QuestionLines lines;
    };
    const Case cases[] = {
        {"Capital of", "France", {}, {.second = "Capital of France?"}},
        {"Capital:", "France", {}, {.second = "Capital: France"}},
        {"@ lies in:", "Paris", {}, {.second = "Paris  lies in:"}},
        {"&Which is right?", "Salt & pepper", {}, {.first = "Salt & pepper", .second = "Which is right?"}},
        {"&", "Salt", {}, {.second = "Salt?"}},
        {"", "How many days has a week", {}, {.second = "How many days has a week?"}},
        {"&Complete:",
         "Part one|Part two",
         {.answerIsRest = true},
         {.first = "Part one", .second = "Complete:", .third = "Part two", .thirdInFirstFont = true}},
        {"&Complete:",
         "One|Two#Three",
         {.answerIsRest = true, .hashS = true},
         {.first = "One", .second = "Complete:", .third = "Two\nThree"}},
        {"&Complete:",
         "One#Hint|Two",
         {.answerIsRest = true, .hintLine = true},
         {.first = "One#Hint", .second = "Complete:", .third = "Hint\nTwo"}},
        // A heard question is not written.
        {"Listen", ".-", {.heardMorse = true}, {.second = "Listen?"}},
        {"@Listen:", ".-", {.heardMorse = true}, {.second = "Listen:"}},
        {"&Listen", ".-", {.heardMorse = true}, {.second = "Listen?"}},
        {"Listen:", ".-", {.heardMorse = true}, {.second = ""}},
    };
    for (const Case& c : cases) {
        const QuestionLines lines = questionLines(c.lead, c.question, c.modes);
        EXPECT_EQ(lines.first, c.lines.first) << c.lead << " / " << c.question;
        EXPECT_EQ(lines.second, c.lines.second) << c.lead << " / " << c.question;
        EXPECT_EQ(lines.third, c.lines.third) << c.lead << " / " << c.question;
        EXPECT_EQ(lines.thirdInFirstFont, c.lines.thirdInFirstFont) << c.lead << " / " << c.question;
    }
}

TEST(Layout, ALongAnswerOfAlternativesTakesTwoLines) {
    EXPECT_EQ(longAnswerText("to go  to walk", "All answers:"), "All answers: \nto go  to walk");
    std::string answer;
    for (int i = 0; i < 20; ++i) answer += "alternative" + std::to_string(i) + "  ";
    const std::string text = longAnswerText(answer, "All answers:");
    const size_t end = text.find('\n');
    ASSERT_NE(end, std::string::npos);
    // Label and first line would be too long together.
    EXPECT_EQ(text.substr(0, end), "OK: alternative0  alternative1  alternative2  alternative3  alternative4");
    EXPECT_EQ(text.substr(end + 1).size(), 79u);
    EXPECT_TRUE(text.substr(end + 1).starts_with("alternative5  "));
}

TEST(Picker, AsksEveryQuestionOnceBeforeAnyAgainAndNeverTheOneBeforeByADraw) {
    base::Random random(7);
    QuestionPicker picker(10, random);
    std::set<int> asked;
    int before = -1;
    for (int task = 0; task < 10; ++task) {
        const int taken = picker.pick();
        EXPECT_NE(taken, before);
        asked.insert(taken);
        before = taken;
    }
    EXPECT_EQ(asked.size(), 10u);
    picker.pick();  // an eleventh task still gets a question
}

TEST(Picker, ASingleQuestionComesAgainAndTheLevelPicksByDigit) {
    base::Random random(3);
    QuestionPicker one(1, random);
    EXPECT_EQ(one.pick(), 0);
    EXPECT_EQ(one.pick(), 0);

    QuestionPicker levels(6, random);
    const std::string digits = "123123";
    std::set<int> third;
    third.insert(levels.pick(digits, 3));
    third.insert(levels.pick(digits, 3));
    EXPECT_EQ(third, (std::set<int>{2, 5}));
}

TEST(Choices, TheRightEntryStandsAmongDifferentOnesAndAShortPoolMakesAShortList) {
    base::Random random(11);
    const std::vector<std::string> pool{"Paris", "Rome", "Madrid", "Berlin", "Rome", "Lima"};
    for (int run = 0; run < 20; ++run) {
        const ChoiceEntries choices = drawChoices("Rome", pool, 4, random);
        ASSERT_EQ(choices.entries.size(), 4u);
        EXPECT_EQ(choices.entries.at(choices.right), "Rome");
        EXPECT_EQ(std::set<std::string>(choices.entries.begin(), choices.entries.end()).size(), 4u);
    }
    const ChoiceEntries few = drawChoices("Rome", {"Rome", "Paris", "Rome"}, 4, random);
    EXPECT_EQ(few.entries.size(), 2u);
    EXPECT_EQ(drawChoices("Rome", {"Rome"}, 4, random).entries, std::vector<std::string>{"Rome"});
}

TEST(Choices, ALoggedListReadsBackAsItWasShown) {
    const ChoiceEntries shown{.entries = {"Lima", "Rome", "Oslo"}, .right = 1};
    const std::string record = choiceRecord(shown);
    EXPECT_EQ(record, " 2}Lima}Rome}Oslo}");
    const ChoiceEntries read = readChoiceRecord(record, 3);
    EXPECT_EQ(read.entries, shown.entries);
    EXPECT_EQ(read.right, 1);
    EXPECT_ANY_THROW(readChoiceRecord(" 2,Lima,Rome", 3));
}

TEST(Help, LettersOfTheAnswerOrOfItsFirstAlternative) {
    Parameters parameters;
    parameters.answerLineCount = -1;
    const Question question{.question = "Capital of Italy", .answer = "Paris  Parigi", .lines = {"one", "two"}};
    HelpLines help = helpLines(parameters, question, "First:", "Last:");
    EXPECT_EQ(help.first, "First: P");
    EXPECT_EQ(help.second, "Last: I");
    parameters.mode.set(Mode::Alternatives);
    help = helpLines(parameters, question, "First:", "Last:");
    EXPECT_EQ(help.second, "Last: S");
    parameters.answerLineCount = 2;
    help = helpLines(parameters, question, "First:", "Last:");
    EXPECT_EQ(help.first, "one");
    EXPECT_EQ(help.second, "two");
}

TEST(Score, PercentAndDeviationByTheHalves) {
    PassScore percent(Scoring::Percent, 2);
    percent.add(true);
    percent.add(false);
    percent.add(true);
    EXPECT_FLOAT_EQ(percent.value1, 66.666664f);
    EXPECT_EQ(percent.value2, 50);
    EXPECT_EQ(percent.value3, 100);

    PassScore deviation(Scoring::Deviation, 1);
    deviation.add(false, 3);
    deviation.add(false, 4.5);
    EXPECT_EQ(deviation.value2, 3);
    EXPECT_EQ(deviation.value1, 8.0 / 2) << "the sum is kept whole, halves to even";
    EXPECT_EQ(deviation.value3, 4);
}

}  // namespace
}  // namespace quiz
