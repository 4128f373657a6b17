// The task screen: items come at a fixed rhythm, and a reaction is an allowed key or a mouse button.

#include <cmath>

#include "base/number.h"
#include "base/text.h"
#include "exercises/6chain/forms.h"
#include "formats/text_file.h"
#include "platform/application.h"
#include "platform/timer.h"
#include "runtime/form/exercise_form.h"
#include "runtime/form/timed_steps.h"
#include "runtime/run/answer.h"
#include "runtime/run/ending.h"
#include "runtime/run/feedback.h"
#include "runtime/run/palette.h"
#include "runtime/run/require.h"
#include "runtime/run/results.h"

namespace chain {
namespace {

/// The palette slots that the items are drawn in.
enum class Slot { Background = 0, Text = 1, Item = 2, Shadow = 3, Right = 4, Wrong = 5, Outline = 9 };

constexpr runtime::DesignPoint itemPoint{320, 230};
constexpr double textTop = 200;
constexpr double lampRadius = 40;
constexpr double lampTops[] = {100, 185, 270};
constexpr int lampSlots[] = {6, 7, 8};
constexpr ColourEntry lampEntries[] = {ColourEntry::TopLamp, ColourEntry::MiddleLamp, ColourEntry::BottomLamp};
/// A missed target stays in the wrong colour so long.
constexpr double missedSeconds = 0.2;
/// The practice clears the target of one of these positions.
constexpr int practiceFrom = 10;
constexpr int practiceSpread = 20;

class SequenceForm : public runtime::ExerciseForm {
public:
    SequenceForm(runtime::Session& session, const Parameters& parameters, Sequence& sequence, LampWalk& lamps,
                 RunCount& count)
        : ExerciseForm(session, {.place = "Aufgabe: Form_Load", .pointSize = 38}),
          parameters_(parameters),
          sequence_(sequence),
          lamps_(lamps),
          count_(count),
          newItemTimer_([this] { newItem(); }),
          showTimer_([this] { showOver(); }),
          inputTimer_([this] { inputOver(); }) {
        // Lamps start unlit.
        for (const int slot : lampSlots) session.palette.set(slot, tableColour(ColourEntry::Background));
        // The form is the run's task form, though not a runtime::TaskForm: its items come by the clock.
        runtime::reachStep(session, runtime::RecordStep::TaskForm);
    }

private:
    platform::Colour tableColour(ColourEntry entry) const {
        return session().palette.tableEntry(parameters_.colourIndex(entry));
    }

    bool isLamps() const { return parameters_.kind == Kind::Lamps; }

    /// The run starts once, whatever activates the form again later.
    void onActivate() override {
        if (started_) return;
        started_ = true;
        startRun();
        newItemTimer_.startOnce(1);
    }

    void startRun() {
        const runtime::Place place(session(), "Aufgabe: folgefolge");
        wipe();
        // Lamps decide their targets as they go, so the position drawn is cleared for nothing there.
        if (session().phase.practice) {
            const int position = base::toInt(random().unit() * practiceSpread + practiceFrom);
            if (!isLamps()) {
                sequence_.reacts[position] = false;
                runtime::require(sequence_.hasTarget(parameters_.has(Option::InverseTargets)),
                                 "The practice would have no target left");
            }
        }
        if (isLamps()) {
            sketch().box({itemPoint.x - 50, 50}, {itemPoint.x + 50, 320}, colour(Slot::Outline));
            for (const double top : lampTops) drawLamp(top, lampSlots[0]);
            lamps_.restart(random());
        }
    }

    base::Random& random() const { return session().random; }

    void newItem() {
        const runtime::Place place(session(), "Aufgabe: newItem");
        if (count_.over()) return close();
        const int position = count_.position();
        if (isLamps()) {
            sequence_.reacts[position] = lamps_.next(parameters_.probability, random());
            showLamps(formats::fntonum(parameters_.items.at(lamps_.index())));
        } else {
            session().palette.set(Slot::Item, tableColour(ColourEntry::Item));
            wipe();
            drawItem(Slot::Item);
        }
        // The first item of a run follows nothing, so it can neither continue the order nor break it: with inverse
        // targets, and for a lamp pattern that happens to come as a jump, it would ask for a reaction that the client
        // has no reason to give.
        const bool first = count_.itemsShown() == 0;
        reactionRight_ = !first && sequence_.reacts[position] != parameters_.has(Option::InverseTargets);

        const Rhythm rhythm = count_.rhythm();
        inputTimer_.startOnce(Rhythm::milliseconds(rhythm.input));
        showTimer_.startOnce(Rhythm::milliseconds(rhythm.show));
        inputAllowed_ = true;
        reactions_ = 0;
    }

    std::string itemText() const {
        const int position = count_.position();
        if (parameters_.kind == Kind::Groups || parameters_.kind == Kind::Dates) return sequence_.texts[position];
        return parameters_.items.at(sequence_.items[position]);
    }

    void drawItem(Slot slot) {
        if (parameters_.kind != Kind::Pictures) return printWithShadow(itemText(), slot);
        const PictureRange& range = parameters_.pictureRange;
        zpaint(parameters_.pictures.picture(sequence_.items[count_.position()]),
               {.at = sketch().at(itemPoint).rounded(),
                .colour = static_cast<int>(slot),
                .scale = scale().scaleMin(range.size),
                .angle = range.angle,
                .fill = range.fill,
                // Strokes grow with the screen, so that thin pictures stay clear on a large one.
                .lineWidth = scale().pixelSize()});
    }

    void printWithShadow(const std::string& text, Slot slot) {
        printCentred({itemPoint.x, textTop}, text, colour(Slot::Shadow));
        printCentred({itemPoint.x + 1, textTop + 1}, text, colour(slot));
    }

    void showLamps(int pattern) {
        for (int lamp = 0; lamp < 3; ++lamp) {
            const bool lit = (pattern >> lamp & 1) != 0;
            session().palette.set(lampSlots[lamp], tableColour(lit ? lampEntries[lamp] : ColourEntry::Background));
            drawLamp(lampTops[lamp], lampSlots[lamp]);
        }
    }

    void drawLamp(double top, int slot) {
        sketch().circle({itemPoint.x, top}, lampRadius, colour(Slot::Outline), colour(slot));
    }

    void showOver() {
        if (!isLamps()) wipe();
    }

    void inputOver() {
        showTimer_.stop();
        inputAllowed_ = false;
        // A missed target keeps its wrong colour a while before the next item comes.
        if (evaluate()) return held_.then(missedSeconds, [this] { newItemTimer_.startOnce(1); }).start();
        newItemTimer_.startOnce(1);
    }

    /// Returns whether a missed target shows in the wrong colour.
    bool evaluate() {
        const runtime::Place place(session(), "Aufgabe: feedback");
        const Verdict verdict = count_.evaluate(reactionRight_, reactions_ > 0);
        if (verdict != Verdict::Hit && verdict != Verdict::Miss) return false;

        const TargetEntry& entry = count_.lastEntry();
        session().phase.taskNo = count_.targets();
        // The targets are booked without a clock: the run measures no times.
        runtime::answer(session(), targets_,
                        {.right = entry.hit,
                         .item = entry.falseAlarms,
                         .levelMark = entry.level ? std::to_string(*entry.level) : "",
                         .withoutBlank = true});
        if (verdict == Verdict::Miss) {
            const Acknowledgement& given = parameters_.acknowledgement;
            if (given.wrongSound) runtime::playShortWarn(session());
            if (given.wrongColour) {
                // Also when the item has gone already.
                session().palette.set(Slot::Item, tableColour(ColourEntry::Wrong));
                drawItem(Slot::Wrong);
                return true;
            }
        }
        return false;
    }

    void react() {
        if (!inputAllowed_ || reactions_ >= 2) return;
        if (++reactions_ != 1) return;
        const Acknowledgement& given = parameters_.acknowledgement;
        const bool right = reactionRight_;
        if (right && given.rightSound) runtime::playShortSuccess(session());
        if (!right && given.wrongSound) runtime::playShortWarn(session());
        // Only while the item is still to be seen; lamps are not drawn again.
        if (showTimer_.running() && (right ? given.rightColour : given.wrongColour)) {
            session().palette.set(Slot::Item, tableColour(right ? ColourEntry::Right : ColourEntry::Wrong));
            drawItem(right ? Slot::Right : Slot::Wrong);
        }
    }

    void onCharacter(platform::CharEvent& typed) override {
        if (base::contains(parameters_.allowedKeys, base::toUtf8(base::upper(typed.character)))) react();
    }

    void onMousePress(const platform::MouseEvent&) override { react(); }

    const Parameters& parameters_;
    Sequence& sequence_;
    LampWalk& lamps_;
    RunCount& count_;
    /// The booked targets. The run's score counts every item and its false alarms, so it is the run count's.
    runtime::Tally targets_{0};
    platform::Timer newItemTimer_;
    platform::Timer showTimer_;
    platform::Timer inputTimer_;
    bool started_ = false;
    bool inputAllowed_ = false;
    bool reactionRight_ = false;
    int reactions_ = 0;
    runtime::TimedSteps held_;
};

}  // namespace

RunCount playSequence(runtime::Session& session, const Parameters& parameters, Sequence& sequence, LampWalk& lamps) {
    RunCount count(session.phase.taskCount, {parameters.showTime, parameters.inputTime},
                   session.has(formats::RunMode::Adaptive));
    // The practice's cleared target comes back for the counted run.
    const std::vector<bool> targets = sequence.reacts;
    SequenceForm(session, parameters, sequence, lamps, count).run();
    sequence.reacts = targets;
    return count;
}

}  // namespace chain
