#include "runtime/forms/start_form.h"

#include <algorithm>
#include <deque>

#include "base/file.h"
#include "base/number.h"
#include "base/text.h"
#include "formats/variant_file.h"
#include "platform/application.h"
#include "platform/message_box.h"
#include "runtime/form/buttons.h"
#include "runtime/form/fitting.h"
#include "runtime/form/timed_steps.h"
#include "runtime/forms/start_parts.h"
#include "runtime/run/errors.h"
#include "runtime/run/keys.h"
#include "runtime/run/profile.h"
#include "runtime/run/record.h"
#include "runtime/run/results.h"

namespace runtime {
namespace {

using formats::RunState;
using platform::Alignment;

FormStyle formStyle(const Profile& profile, const StartScreen& screen) {
    return {.place = screen.place.empty() ? profile.errors.form.paint : screen.place,
            .plainColours = true,
            .continueBounds = profile.start.continueBounds,
            .continueCaption = profile.start.continueCaption,
            .continueOnRelease = screen.continueOnRelease.value_or(profile.start.continueOnRelease)};
}

/// Goes through up to three steps: the choice of a variant, the offer, and the title that announces the practice.
class StartForm : public ExerciseForm {
public:
    StartForm(Session& session, const StartScreen& screen)
        : ExerciseForm(session, formStyle(session.profile, screen)), style_(session.profile.start), screen_(screen) {
        choice_.offerMade = session.profile.offer != Offer::None && screen.offer.value_or(offerAllowed(session));
        const bool offerNoted = choice_.offerMade && !style_.offerCountsWhenAnswered && !screen.ownOffer;
        if (offerNoted && !style_.offerNotedAfterVariant) noteOffer(session, offerState());
        yes_.onClick = [this] { answerOffer(true); };
        no_.onClick = [this] { answerOffer(false); };

        const bool settled = settleVariant();
        if (offerNoted && style_.offerNotedAfterVariant) noteOffer(session, offerState());
        if (!settled) {
            askForVariant();
        } else if (choice_.offerMade) {
            showOffer(true);
        } else {
            offerContinue();
        }
        showInstructions(*this, screen.extraLines, platform::colours::black, screen.place);
        if (screen.sample) screen.sample(*this);
    }

    StartChoice choice() const { return choice_; }

private:
    [[noreturn]] void onCancel() override {
        if (!screen_.cancelRecord) ExerciseForm::onCancel();
        screen_.cancelRecord();
        platform::endProgram();
    }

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

    const formats::VariantCheck* check() const { return style_.checkedVariantFile ? &variantCheck_ : nullptr; }

    /// False if the client has to choose.
    bool settleVariant() {
        if (!screen_.variants) return true;
        if (const auto& places = style_.variantFilePlaces) {
            // Only turn by turn reads the letter used last; only the person's choice among several writes none yet.
            using formats::VariantMode;
            const VariantMode mode = session().settings.runModeSelection;
            if (mode == VariantMode::InTurn) checkFile(session(), variantFile(), places->read);
            if (mode != VariantMode::PersonChooses || *screen_.variants == 1) {
                checkFile(session(), variantFile(), places->write);
            }
        }
        const auto variant = formats::chooseVariant(variantFile(), variantPosition(),
                                                    session().settings.runModeSelection, *screen_.variants, check());
        if (variant) useVariant(*variant);
        return variant.has_value();
    }

    void useVariant(int variant) {
        choice_.variant = variant;
        noteVariant(session(), variant);
    }

    void askForVariant() {
        variantQuestion_.show();
        for (int variant = 1; variant <= *screen_.variants; ++variant) {
            letters_.emplace_back(*this, scaled({.bounds = letterBounds(variant - 1, *screen_.variants, 405),
                                                 .text = formats::variantLetter(variant),
                                                 .font = {.pointSize = letterPoints}}));
            letters_.back().onClick = [this, variant] { choose(variant); };
        }
    }

    void choose(int variant) {
        if (const auto& places = style_.variantFilePlaces) checkFile(session(), variantFile(), places->write);
        formats::storeVariant(variantFile(), variantPosition(), variant, check());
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
        setFittedText(question_, questionText(), font());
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
        if (screen_.ownOffer) return close();
        noteOffer(session(), offerState());
        if (yes) noteOfferTaken(session(), offerState());

        if (!offersPractice()) {
            if (style_.demonstrationAnswerLine) {
                noteOfferAnswer(session(), event::demonstrationAnswer, yes, -1);
            }
        } else if (yes) {
            const int most = session().profile.start.mostPracticeTasks;
            const int asked = session().commandLine.alternativeOption;
            session().phase = {.taskCount = most > 0 ? std::min(asked, most) : asked, .practice = true};
            return startTitle();
        } else if (style_.pauseAfterNo > 0) {
            // Hidden first, so that the answer cannot be given twice while the screen stays.
            showOffer(false);
            return afterNo_.then(style_.pauseAfterNo, [this] { close(); }).start();
        }
        close();
    }

    void startTitle() {
        showOffer(false);
        variantQuestion_.hide();
        variantAnswer_.hide();
        clear();
        title_.start([this] { close(); });
    }

    const formats::GeneralResultRecord& general() const { return record(session()).general; }

    const StartStyle& style_;
    const StartScreen& screen_;
    const formats::VariantCheck variantCheck_{[this](const std::string& text) {
        platform::messageBox(text, std::string(session().profile.errors.errorTitle));
    }};
    StartChoice choice_;

    platform::Label variantQuestion_{*this, scaled({.bounds = {0, 370, designWidth, 30},
                                                    .text = session().texts.variantQuestion,
                                                    .align = Alignment::Centre,
                                                    .visible = false})};
    platform::Label variantAnswer_{*this, scaled({.bounds = {370, 370, 41, 30}, .visible = false})};
    std::deque<LabelButton> letters_;

    platform::Label question_{*this,
                              scaled({.bounds = style_.questionBounds, .align = Alignment::Right, .visible = false})};
    LabelButton yes_{*this, scaled({.bounds = {440, 430, 60, 30}, .text = session().texts.yesWord, .visible = false})};
    LabelButton no_{*this, scaled({.bounds = {520, 430, 60, 30}, .text = session().texts.noWord, .visible = false})};

    ClimbingTitle title_{*this, scale(), screen_.practiceTitle.value_or(session().texts.practiceTitle),
                         style_.titleLimits};
    /// The screen that stays a while after the offer is declined.
    TimedSteps afterNo_;
};

}  // namespace

StartChoice showStartForm(Session& session, const StartScreen& screen) {
    session.whereabouts.file.clear();
    StartForm form(session, screen);
    form.run();
    return form.choice();
}

bool offerAllowed(const Session& session, PracticeNumber number) {
    if (session.profile.offer == Offer::Demonstration) return session.has(formats::RunMode::OfferDemonstration);
    const int practice = session.commandLine.alternativeOption;
    return session.has(formats::RunMode::OfferPractice) &&
           (number == PracticeNumber::Switch ? practice != 0 : practice > 0);
}

int countVariants(const Session& session, int entries, int extra) {
    const int block = session.commandLine.taskCount + extra;
    if (block <= 0 || entries < block) throw base::Error(base::ErrorCode::DivisionByZero);
    return std::min(entries / block, formats::maxVariants);
}

std::vector<std::string> scoreRuleLines(const Session& session, double secondsPerPoint) {
    const formats::PrbTexts& texts = session.texts;
    const std::string seconds = base::str(secondsPerPoint);
    return {texts.scoringLine1, texts.scoringLine2,
            texts.timeCostLead + seconds + " " + std::string(base::formForCount(texts.timeCostTail, seconds))};
}

void showInstructions(ExerciseForm& form, const std::vector<std::string>& extraLines, platform::Colour colour,
                      std::string_view where) {
    Session& session = form.session();
    const StartStyle& style = session.profile.start;
    const Place place(session, where.empty() ? session.profile.errors.form.paint : where);
    const std::string path = session.exchangeFile("instru");
    if (style.instructionChecked) checkFile(session, path);
    std::vector<std::string> lines = base::readLines(path, session.codePage());
    lines.insert(lines.end(), extraLines.begin(), extraLines.end());
    if (style.middleDots) {
        for (std::string& line : lines) line = base::replace(line, "¨", "·");
    }
    platform::Font font = form.font();
    if (style.fitAbove > 0) {
        const double lineCount = static_cast<double>(lines.size() - extraLines.size()) + style.fitExtraLines;
        const auto lineHeight = [&] { return platform::textHeight(font); };
        while (font.pointSize > 1 && lineCount * lineHeight() > session.scale.scaleY(style.fitAbove)) {
            font.pointSize -= 1;
        }
    }
    printInstruction(form.canvas(), session.scale, lines,
                     {.font = font,
                      .colour = colour,
                      .top = style.instructionTop,
                      .scaledRuleGaps = style.scaledRuleGaps,
                      .keySigns = style.keySigns,
                      .columnRules = style.columnRules});
}

}  // namespace runtime
