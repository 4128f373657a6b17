// The questionnaire: a statement, perhaps the client's own yes or no, and an estimate of the share of yes answers.

#include <cmath>
#include <cstdlib>

#include "base/number.h"
#include "base/text.h"
#include "exercises/6riddle/forms.h"
#include "formats/opinion_file.h"
#include "runtime/form/buttons.h"
#include "runtime/form/timed_steps.h"
#include "runtime/forms/task_form.h"
#include "runtime/parts/answer_box.h"
#include "runtime/run/feedback.h"
#include "runtime/run/keys.h"
#include "runtime/run/tally.h"

namespace riddle {
namespace {

using formats::Feedback;
using runtime::DesignRect;

enum Slot { Background = 0, Heading = 1, Lines = 2, Question = 3, Warning = 4, TaskNumber = 9 };

constexpr double pointSize = 14;
constexpr double middle = 319;
constexpr double lineStep = 30;
constexpr int mostLines = 4;
constexpr DesignRect yesBounds{275, 220, 40, 25};
constexpr DesignRect noBounds{325, 220, 40, 25};
constexpr DesignRect okBounds{270, 440, 100, 30};
/// A deviation that the list could not hold.
constexpr int unlistedDeviation = 32000;

runtime::TaskLayout layout() {
    return {.form = {.place = "Meinungn: newTask", .pointSize = pointSize, .continueBounds = okBounds},
            .taskNumber = {.bounds = {500, 2, 114, 15}, .slot = TaskNumber},
            .sounds = runtime::AnswerSounds::None};
}

class OpinionForm : public runtime::TaskForm {
public:
    OpinionForm(runtime::Session& session, const Parameters& parameters, const std::vector<Statement>& statements,
                int listSkip)
        : TaskForm(session, layout()),
          parameters_(parameters),
          statements_(statements),
          listSkip_(listSkip),
          ownAnswer_(parameters.has(OpinionOption::OwnAnswer)) {
        yes_.onClick = [this] { answerOwn(true); };
        no_.onClick = [this] { answerOwn(false); };
        ok_.onClick = [this] { takeEstimate(); };
        box_.setMaxLength(3);
        runtime::acceptOnly(box_, session, belongsInEstimate, [] {});
    }

private:
    bool counted() const { return session().phase.counted(); }
    int taskNo() const { return session().phase.taskNo; }
    int record() const { return listSkip_ + taskNo(); }
    double answerRow() const { return ownAnswer_ ? 320 : 280; }
    std::string countsFile() const { return session().exchangeFile(formats::opinionFileName); }
    const std::string& text(OpinionText index) const { return parameters_.text(index); }

    void presentTask() override {
        if (session().phase.practice) taskNumberLabel().setText(session().texts.practiceTitle);
        wipe();
        yes_.setEnabled(true);
        no_.setEnabled(true);
        box_.hide();
        ok_.hide();
        yes_.setVisible(ownAnswer_);
        no_.setVisible(ownAnswer_);
        yesLabel_.hide();
        noLabel_.hide();

        printCentred({middle, 10},
                     text(OpinionText::HeadingBefore) + base::str(taskNo()) + " " + text(OpinionText::HeadingAfter),
                     colour(Heading));
        const Statement& lines = base::at(statements_, taskNo() - 1);
        // The statement stands in the middle of the room of four lines.
        double row = 20 + (mostLines - static_cast<int>(lines.size())) * lineStep / 2 + (ownAnswer_ ? 0 : 40);
        for (const std::string& line : lines) {
            printFitted(row, line, colour(Lines));
            row += lineStep;
        }
        if (ownAnswer_) printCentred({middle, 180}, text(OpinionText::YesNoQuestion), colour(Question));

        {
            const runtime::Place place(session(), "Meinungn: OpenMein", countsFile());
            counts_ = formats::readOpinion(countsFile(), record());
        }
        // The share that the client estimates is that of the others: taken before the client's own answer.
        yesPercent_ = counts_.yesPercent();
        startAnswer();
        if (!ownAnswer_) askEstimate();
    }

    void answerOwn(bool yes) {
        if (!answering() || !yes_.enabled()) return;
        yes_.setEnabled(false);
        no_.setEnabled(false);
        (yes ? yes_ : no_).hide();
        (yes ? yesLabel_ : noLabel_).show();
        // A frame a few screen pixels wide round the button on the screen.
        const platform::Rect button = sketch().area(yes ? yesBounds : noBounds);
        const double l = button.x;
        const double t = button.y;
        const double w = button.width;
        const double h = button.height;
        const platform::Colour black = platform::colours::black;
        canvas().fillBox({l - 3, t - 3}, {l + w + 2, t}, black);
        canvas().fillBox({l - 3, t + h}, {l + w + 2, t + h + 2}, black);
        canvas().fillBox({l - 3, t}, {l, t + h}, black);
        canvas().fillBox({l + w, t}, {l + w + 2, t + h}, black);
        // A practice adds nothing to the counts of the others.
        if (counted()) {
            const runtime::Place place(session(), "Meinungn: OpenMein", countsFile());
            counts_.add(yes);
            formats::writeOpinion(countsFile(), record(), counts_);
        }
        askEstimate();
    }

    void askEstimate() {
        printCentred({middle, answerRow() - 48}, text(OpinionText::NumberQuestion), colour(Question));
        box_.setBounds(sketch().area({280, static_cast<int>(answerRow()) - 10, 80, 32}));
        box_.setText("");
        box_.setEnabled(true);
        box_.show();
        ok_.show();
        ok_.setEnabled(true);
        box_.setFocus();
    }

    void takeEstimate() {
        // A press while an estimate out of range is being refused takes the same text again: the refusal repeats.
        if (!answering()) return;
        if (box_.text().empty()) box_.setText("0");
        const int estimate = estimateValue(box_.text());
        box_.setEnabled(false);
        if (estimate < 0 || estimate > 100) return rejectEstimate();

        const int deviation = yesPercent_ - estimate;
        const int listed = std::abs(deviation) >= unlistedDeviation ? formats::notMeasured : deviation;
        const int absDeviation = std::abs(deviation);
        answer({.right = true, .value = listed, .item = record(), .points = static_cast<double>(absDeviation)});
        ok_.hide();
        const double mean = tally().all().points / taskNo();
        const auto lead = [&](OpinionText index) { return base::trim(text(index)); };
        if (session().has(Feedback::Praise) || session().has(Feedback::ErrorText) ||
            session().has(Feedback::Solution)) {
            printCentred({middle, 360}, lead(OpinionText::ShareLead) + base::str(yesPercent_), colour(Heading));
            printCentred({middle, 386}, lead(OpinionText::DeviationLead) + base::str(base::ROUNDX(absDeviation, 2)),
                         colour(Heading));
        }
        if (session().has(Feedback::Score)) {
            printCentred({middle, 412}, lead(OpinionText::MeanDeviationLead) + base::str(base::ROUNDX(mean, 2)),
                         colour(Heading));
        }
    }

    void rejectEstimate() {
        runtime::playWarn(session());
        const platform::Font font = scale().font(pointSize);
        const platform::PointF atPixel = sketch().at({400, answerRow() - 10});
        canvas().drawText(atPixel, text(OpinionText::OutOfRange), font, colour(Warning), platform::crispText);
        // OK pressed again meanwhile refuses the same text once more: the message stands until the pause after the
        // last refusal is over.
        refusal_.stop();
        refusal_
            .then(1.5,
                  [this, atPixel, font] {
                      canvas().drawText(atPixel, text(OpinionText::OutOfRange), font, colour(Background),
                                        platform::crispText);
                      box_.setText("");
                      box_.setEnabled(true);
                      box_.show();
                      box_.setFocus();
                  })
            .start();
    }

    platform::Look buttonLook(DesignRect bounds, const std::string& caption) const {
        return scaled({.bounds = bounds, .text = caption, .font = {.pointSize = 8.25}, .visible = false});
    }
    platform::Look labelLook(DesignRect bounds, const std::string& caption) const {
        return scaled({.bounds = bounds,
                       .text = caption,
                       .font = {.pointSize = 13.5},
                       .textColour = colour(Lines),
                       .align = platform::Alignment::Centre,
                       .visible = false});
    }

    const Parameters& parameters_;
    const std::vector<Statement>& statements_;
    const int listSkip_;
    const bool ownAnswer_;
    formats::OpinionRecord counts_;
    int yesPercent_ = 0;

    runtime::LabelButton yes_{*this, buttonLook(yesBounds, session().texts.yesWord)};
    runtime::LabelButton no_{*this, buttonLook(noBounds, session().texts.noWord)};
    runtime::CaptionKey yesKey_{*this, yes_};
    runtime::CaptionKey noKey_{*this, no_};
    platform::Label yesLabel_{*this, labelLook(yesBounds, session().texts.yesWord)};
    platform::Label noLabel_{*this, labelLook(noBounds, session().texts.noWord)};
    platform::TextBox box_{*this, scaled({.bounds = {280, 330, 80, 32},
                                          .font = {.pointSize = 13.5},
                                          .textColour = colour(Question),
                                          .backColour = colour(Background),
                                          .visible = false})};
    runtime::LabelButton ok_{*this, buttonLook(okBounds, "OK")};
    runtime::ButtonKey okKey_{*this, ok_, platform::key::enter};
    runtime::TimedSteps refusal_;
};

}  // namespace

runtime::Tally playStatements(runtime::Session& session, const Parameters& parameters,
                              const std::vector<Statement>& statements, int listSkip) {
    return OpinionForm(session, parameters, statements, listSkip).play();
}

}  // namespace riddle
