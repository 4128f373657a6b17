#include "runtime/start_form.h"

#include <algorithm>
#include <deque>

#include "base/file.h"
#include "base/number.h"
#include "base/text.h"
#include "formats/instruction_file.h"
#include "formats/variant_file.h"
#include "platform/timer.h"
#include "runtime/buttons.h"
#include "runtime/errors.h"
#include "runtime/keys.h"
#include "runtime/results.h"

namespace runtime {
namespace {

using formats::RunState;
using platform::Alignment;

FormStyle formStyle(const Profile& profile) {
    return {.place = profile.errors.paint,
            .plainColours = true,
            .continueBounds = profile.start.continueBounds,
            .continueOnRelease = profile.start.continueOnRelease};
}

/// The letter buttons stand in one centred row, or in two if there are many.
platform::Rect letterBounds(int index, int count) {
    constexpr int longestRow = 17;
    constexpr int pitch = 30;
    const int perRow = count > longestRow ? (count + 1) / 2 : count;
    const int left = (designWidth - perRow * pitch) / 2;
    return {left + index % perRow * pitch, 405 + index / perRow * pitch, 20, 20};
}

/// Goes through up to three steps: the choice of a variant, the offer, and the title that announces the practice.
class StartForm : public ExerciseForm {
public:
    StartForm(Session& session, const StartScreen& screen)
        : ExerciseForm(session, formStyle(session.profile)), style_(session.profile.start), screen_(screen) {
        choice_.offerMade = session.profile.offer != Offer::None && screen.offer.value_or(offerAllowed(session));
        if (choice_.offerMade && !style_.offerCountsWhenAnswered) general().stateWord1.set(offerState());
        yes_.onClick = [this] { answerOffer(true); };
        no_.onClick = [this] { answerOffer(false); };

        if (!settleVariant()) {
            askForVariant();
        } else if (choice_.offerMade) {
            showOffer(true);
        } else {
            offerContinue();
        }
        showInstructions(*this, screen.extraLines);
    }

    StartChoice choice() const { return choice_; }

private:
    void onKey(platform::KeyEvent& key) override {
        if (variantQuestion_.visible() && !variantAnswer_.visible()) {
            if (const int variant = key.code - 'A' + 1; variant >= 1 && variant <= *screen_.variants) choose(variant);
        } else if (!style_.answerOnRelease && !key.repeat) {
            answerByKey(key);
        }
    }

    void onKeyRelease(platform::KeyEvent& key) override {
        if (style_.answerOnRelease) answerByKey(key);
    }

    // The variant

    std::string variantFile() const { return session().exchangeFile(formats::variantFileName); }

    int variantPosition() const {
        return formats::variantPosition(session().commandLine.exerciseNumber, session().commandLine.alternativeNumber);
    }

    /// False if the client has to choose.
    bool settleVariant() {
        if (!screen_.variants) return true;
        const auto variant = formats::chooseVariant(variantFile(), variantPosition(),
                                                    session().settings.runModeSelection, *screen_.variants);
        if (variant) useVariant(*variant);
        return variant.has_value();
    }

    void useVariant(int variant) {
        choice_.variant = variant;
        general().variantLetter = formats::variantLetter(variant);
    }

    void askForVariant() {
        variantQuestion_.show();
        for (int variant = 1; variant <= *screen_.variants; ++variant) {
            letters_.emplace_back(*this, scaled({.bounds = letterBounds(variant - 1, *screen_.variants),
                                                 .text = formats::variantLetter(variant),
                                                 .font = {.pointSize = 10}}));
            letters_.back().onClick = [this, variant] { choose(variant); };
        }
    }

    void choose(int variant) {
        formats::storeVariant(variantFile(), variantPosition(), variant);
        useVariant(variant);
        if (!choice_.offerMade) return close();

        for (LabelButton& letter : letters_) letter.hide();
        const platform::Rect question = variantQuestion_.bounds();
        const int questionEnd = question.centre().x + platform::textWidth(font(), variantQuestion_.text()) / 2;
        variantAnswer_.moveTo({questionEnd + 10, question.y});
        variantAnswer_.setText(general().variantLetter);
        variantAnswer_.show();
        showOffer(true);
    }

    // The offer

    bool offersPractice() const { return session().profile.offer == Offer::Practice; }
    RunState offerState() const { return offersPractice() ? RunState::Practice : RunState::Demonstration; }

    std::string questionText() const {
        if (!screen_.offerQuestion.empty()) return screen_.offerQuestion;
        return offersPractice() ? session().texts.practiceQuestion : session().texts.demoQuestion;
    }

    void showOffer(bool visible) {
        question_.setFont(fittedFont(font(), question_.text(), question_.bounds().width));
        question_.setVisible(visible);
        yes_.setVisible(visible);
        no_.setVisible(visible);
    }

    void answerByKey(const platform::KeyEvent& key) {
        if (!yes_.visible()) return;
        if (const auto yes = yesOrNo(session(), key.code)) answerOffer(*yes);
    }

    void answerOffer(bool yes) {
        choice_.offerAccepted = yes;
        general().stateWord1.set(offerState());
        if (yes) general().stateWord2.set(offerState());

        if (!offersPractice()) {
            addTaskLine(session(), event::demonstrationAnswer, answerLetter(session(), yes), -1);
        } else if (yes) {
            session().phase = {.taskCount = session().commandLine.alternativeOption, .practice = true};
            return startTitle();
        }
        close();
    }

    // The title, which climbs from the bottom left corner and leaves a trail

    void startTitle() {
        showOffer(false);
        variantQuestion_.hide();
        variantAnswer_.hide();
        clear();
        titleAt_ = {scale().mapX(0), scale().mapY(designHeight) - platform::textHeight(titleFont_)};
        titleTimer_.start(200);
    }

    void moveTitle() {
        constexpr int step = 30;
        const std::string& title = session().texts.practiceTitle;
        if (titleAt_.y < scale().mapY(style_.titleLimits.top) ||
            titleAt_.x + platform::textWidth(titleFont_, title) > scale().mapX(style_.titleLimits.right)) {
            titleTimer_.stop();
            return close();
        }
        canvas().drawText(titleAt_, title, titleFont_, platform::colours::black);
        titleAt_ = titleAt_ + platform::PointF(scale().scaleX(step), -scale().scaleY(step));
    }

    formats::GeneralResultRecord& general() const { return session().results.general; }

    const StartStyle& style_;
    const StartScreen& screen_;
    StartChoice choice_;

    platform::Label variantQuestion_{*this, scaled({.bounds = {0, 370, designWidth, 30},
                                                    .text = session().texts.variantQuestion,
                                                    .align = Alignment::Centre,
                                                    .visible = false})};
    platform::Label variantAnswer_{*this, scaled({.bounds = {370, 370, 41, 30}, .visible = false})};
    std::deque<LabelButton> letters_;

    platform::Label question_{
        *this,
        scaled({.bounds = style_.questionBounds, .text = questionText(), .align = Alignment::Right, .visible = false})};
    LabelButton yes_{*this, scaled({.bounds = {440, 430, 60, 30}, .text = session().texts.yesWord, .visible = false})};
    LabelButton no_{*this, scaled({.bounds = {520, 430, 60, 30}, .text = session().texts.noWord, .visible = false})};

    platform::Font titleFont_ = scale().font(20);
    platform::PointF titleAt_;
    platform::Timer titleTimer_{[this] { moveTitle(); }};
};

}  // namespace

StartChoice showStartForm(Session& session, const StartScreen& screen) {
    session.whereabouts.file.clear();
    StartForm form(session, screen);
    form.run();
    return form.choice();
}

bool offerAllowed(const Session& session) {
    if (session.profile.offer == Offer::Demonstration) return session.has(formats::RunMode::OfferDemonstration);
    return session.has(formats::RunMode::OfferPractice) && session.commandLine.alternativeOption > 0;
}

int countVariants(const Session& session, int entries) {
    const int taskCount = session.commandLine.taskCount;
    if (taskCount <= 0 || entries < taskCount) throw base::Error(base::ErrorCode::DivisionByZero);
    return std::min(entries / taskCount, formats::maxVariants);
}

std::vector<std::string> scoreRuleLines(const Session& session, double secondsPerPoint) {
    const formats::PrbTexts& texts = session.texts;
    return {texts.scoringLine1, texts.scoringLine2,
            texts.timeCostLead + base::str(secondsPerPoint) + " " + texts.timeCostTail};
}

void showInstructions(ExerciseForm& form, const std::vector<std::string>& extraLines, platform::Colour colour) {
    Session& session = form.session();
    const StartStyle& style = session.profile.start;
    const Scale& scale = session.scale;
    const Place place(session, session.profile.errors.paint);
    const std::string path = session.exchangeFile("instru");
    checkFile(session, path);
    std::vector<std::string> lines = base::readLines(path, session.codePage());
    lines.insert(lines.end(), extraLines.begin(), extraLines.end());

    // One size for all lines, small enough for the longest: a narrow screen must not cut off an instruction.
    platform::Font font = form.font();
    for (std::string& line : lines) {
        if (style.middleDots) line = base::replace(line, "¨", "·");
        if (!formats::IsDoubleRuleLine(line)) font = fittedFont(font, line, scale.playArea().width);
    }

    const double gap = style.scaledRuleGaps ? scale.scaleY(10) : 10;
    double y = scale.mapY(style.instructionTop);
    for (const std::string& line : lines) {
        if (formats::IsDoubleRuleLine(line)) {
            form.canvas().line({scale.mapX(0), y + gap}, {scale.mapX(designWidth), y + gap}, colour);
            y += 3 * gap;
        } else {
            form.canvas().drawText({scale.mapX(0), y}, line, font, colour);
            y += platform::textHeight(font);
        }
    }
}

}  // namespace runtime
