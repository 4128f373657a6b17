#include "formats/prb.h"

#include <algorithm>
#include <array>

#include "base/field_reader.h"
#include "base/number.h"
#include "base/text.h"

namespace formats {
namespace {

constexpr int wholeLines = 10;
constexpr int requiredFields = 74;
constexpr int entryCount = 78;

struct Position {
    int number;
    std::string PrbTexts::*text;
};

constexpr Position positions[]{
    {1, &PrbTexts::practiceTitle},
    {2, &PrbTexts::practiceQuestion},
    {3, &PrbTexts::yesWord},
    {4, &PrbTexts::noWord},
    {5, &PrbTexts::practiceEndText},
    {6, &PrbTexts::praiseLine},
    {7, &PrbTexts::errorLine},
    {8, &PrbTexts::solutionLead},
    {11, &PrbTexts::timeLead},
    {12, &PrbTexts::timeUnit},
    {13, &PrbTexts::scoreLead},
    {14, &PrbTexts::scoreUnit},
    {15, &PrbTexts::scoringLine1},
    {16, &PrbTexts::scoringLine2},
    {17, &PrbTexts::timeCostLead},
    {18, &PrbTexts::timeCostTail},
    {19, &PrbTexts::tallyLead},
    {20, &PrbTexts::tallyMiddle},
    {21, &PrbTexts::tallyTail},
    {23, &PrbTexts::totalScoreLead},
    {25, &PrbTexts::variantQuestion},
    {28, &PrbTexts::badCharsLead},
    {29, &PrbTexts::badCharsTail},
    {30, &PrbTexts::waitText},
    {31, &PrbTexts::helpHint},
    {32, &PrbTexts::helpCostLead},
    {33, &PrbTexts::scoreUnitOne},
    {36, &PrbTexts::helpCountLead},
    {37, &PrbTexts::demoDurationLead},
    {38, &PrbTexts::repeatLead},
    {39, &PrbTexts::repeatMiddle},
    {40, &PrbTexts::repeatTail},
    {41, &PrbTexts::repeatNote},
    {42, &PrbTexts::repeatQuestion},
    {45, &PrbTexts::deviationLead},
    {46, &PrbTexts::meanDeviationLead},
    {47, &PrbTexts::clockLead},
    {48, &PrbTexts::clockTail},
    {49, &PrbTexts::longAnswerLead},
    {50, &PrbTexts::firstLetterLead},
    {51, &PrbTexts::lastLetterLead},
    {52, &PrbTexts::finalPercentLead},
    {53, &PrbTexts::interimPercentLead},
    {54, &PrbTexts::rightAnswerLead},
    {55, &PrbTexts::demoOfferLine1},
    {56, &PrbTexts::demoOfferLine2},
    {57, &PrbTexts::demoQuestion},
    {58, &PrbTexts::demoEndText},
    {59, &PrbTexts::okCaption},
    {60, &PrbTexts::helpCaption},
    {61, &PrbTexts::cancelCaption},
    {62, &PrbTexts::closeCaption},
    {68, &PrbTexts::pageForwardCaption},
    {69, &PrbTexts::pageBackCaption},
    {70, &PrbTexts::endDemoCaption},
    {71, &PrbTexts::nextCaption},
    {72, &PrbTexts::backCaption},
    {73, &PrbTexts::continueCaption},
    {74, &PrbTexts::continueKeys},
    {75, &PrbTexts::secondsLeftText},
    {77, &PrbTexts::instructionAgainCaption},
    {78, &PrbTexts::startExerciseCaption},
};

std::string readEntry(base::FieldReader& reader, int number, PrbReading reading) {
    if (reading == PrbReading::Lines) return base::replace(base::trim(reader.line()), "\"", "");
    if (number <= wholeLines) return reader.line();
    return number > requiredFields && reader.atEnd() ? std::string() : reader.text();
}

std::string withoutExclamation(std::string_view line) {
    constexpr std::string_view opening = "¡";
    if (line.starts_with(opening)) line.remove_prefix(opening.size());
    if (line.ends_with('!')) line.remove_suffix(1);
    return std::string(line);
}

}  // namespace

char32_t PrbTexts::yesKey() const {
    return base::upper(base::characterAt(yesWord, 0));
}

char32_t PrbTexts::noKey() const {
    return base::upper(base::characterAt(noWord, 0));
}

std::string PrbTexts::praiseText() const {
    return withoutExclamation(praiseLine);
}

std::string PrbTexts::errorText() const {
    return withoutExclamation(errorLine);
}

bool PrbTexts::isContinueKey(int keyCode) const {
    return keyCode != 0 && std::ranges::any_of(base::split(continueKeys, ','), [keyCode](const std::string& code) {
               return base::val(code) == keyCode;
           });
}

const std::string& PrbTexts::scoreUnitFor(int count) const {
    // A file from before the singular existed holds "-" here, and then the plural has to do.
    const bool hasSingular = !base::trim(scoreUnitOne).empty() && base::trim(scoreUnitOne) != "-";
    return count == 1 && hasSingular ? scoreUnitOne : scoreUnit;
}

PrbTexts prbinput(std::string_view path, base::CodePage page, PrbReading reading) {
    auto reader = base::FieldReader::open(path, page);
    std::array<std::string, entryCount + 1> entries;
    for (int number = 1; number <= entryCount; ++number) entries[number] = readEntry(reader, number, reading);
    PrbTexts texts;
    for (const Position& position : positions) texts.*position.text = entries[position.number];
    return texts;
}

}  // namespace formats
