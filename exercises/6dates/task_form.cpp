// One task: a screen of rows, each judged yes or no, stepped to the right value, or typed.

#include <deque>

#include "base/number.h"
#include "exercises/6dates/forms.h"
#include "platform/clock.h"
#include "platform/sound.h"
#include "runtime/buttons.h"
#include "runtime/countdown.h"
#include "runtime/feedback.h"
#include "runtime/fitting.h"
#include "runtime/results.h"
#include "runtime/session.h"
#include "runtime/task_form.h"

namespace dates {
namespace {

constexpr double rowHeight = 36;
constexpr double bottom = 479;
constexpr double right = 639;

runtime::TaskLayout layout(const Parameters& parameters) {
    // With three-letter names the note stands under the hint, and the OK field moves right beside the countdown.
    const bool right = parameters.has(Mode::ShortNames);
    const platform::Rect ok = right ? platform::Rect{495, 440, 40, 30} : platform::Rect{270, 440, 100, 30};
    return {
        .form = {.place = "Aufgabe: LabelOK_Click",
                 .pointSize = 18,
                 .continueBounds = {270, 440, 100, 30},
                 // One Enter both gives the answer and goes on where Enter is a continue key.
                 .answerKeyContinues = true},
        .taskNumber = {.bounds = {560, 2, 50, 15}},
        .ok = runtime::OkButtonStyle{.bounds = ok, .pointSize = 12, .enterPresses = !parameters.typed()},
        .input = {.onlyWhileAnswering = false},
        .sounds = runtime::AnswerSounds::None,
    };
}

class TaskScreen : public runtime::TaskForm {
public:
    TaskScreen(runtime::Session& session, Run& run)
        : TaskForm(session, layout(run.parameters)),
          run_(run),
          p_(run.parameters),
          rowTop_(p_.rowsPerTask < 4 ? 120 : 40),
          valueX_(p_.yesNo() ? 460 : 400) {
        okButton().onClick = [this] { evaluate(); };
        countdown_.onTimeOut = [this] { evaluate(); };
        for (int r = 0; r < p_.rowsPerTask; ++r) {
            const double top = rowTop_ + r * rowHeight;
            if (p_.yesNo()) {
                const double yesX = valueX_ + 4;
                const double noX = base::roundHalfEven((right - yesX) / 2 + yesX);
                yes_.emplace_back(*this, scaled({.bounds = rect(yesX + 6, top + 6, 80, 24),
                                                 .text = "",
                                                 .font = {.pointSize = 11, .bold = true},
                                                 .textColour = colour(1),
                                                 .middle = true,
                                                 .visible = false}));
                no_.emplace_back(*this, scaled({.bounds = rect(noX + 4, top + 6, 82, 24),
                                                .text = "",
                                                .font = {.pointSize = 11, .bold = true},
                                                .textColour = colour(1),
                                                .middle = true,
                                                .visible = false}));
                yes_.back().onClick = [this, r] { tick(r, Tick::Yes); };
                no_.back().onClick = [this, r] { tick(r, Tick::No); };
            } else if (p_.setting()) {
                up_.emplace_back(*this, buttonLook(rect(620, top + 1, 16, 17), "\u25B2", 7));
                down_.emplace_back(*this, buttonLook(rect(620, top + 18, 16, 17), "\u25BC", 7));
                up_.back().onClick = [this, r] { step(r, 1); };
                down_.back().onClick = [this, r] { step(r, -1); };
                up_.back().hide();
                down_.back().hide();
            } else {
                boxes_.emplace_back(*this, scaled({.bounds = rect(valueX_ + 4, top, right - valueX_ - 4, rowHeight),
                                                   .font = {.pointSize = 18},
                                                   .visible = false}));
                boxes_.back().onClick = [this, r] { activeBox_ = r; };
            }
        }
    }

private:
    /// The seconds are shown in the last minute only.
    static double lastMinuteFrom(double limit) { return limit > 60 ? (limit - 60) / limit : 0; }

    /// A question too long for the space before the value column gets a smaller font.
    platform::Font captionFont(const std::string& text, double before) {
        const int width = sketch().between({5, 0}, {before, 1}).width;
        return runtime::fittedFont(scale().font(18), text, width);
    }

    static platform::Rect rect(double x, double y, double w, double h) {
        return {static_cast<int>(x), static_cast<int>(y), static_cast<int>(w), static_cast<int>(h)};
    }

    void presentTask() override {
        if (run_.demonstrationNext) {
            run_.demonstrationNext = false;
            shownAfterDemo_ = true;
            showDemonstration(session(), run_);
            runtime::noteOffer(session(), formats::RunState::Demonstration);
            runtime::noteOfferTaken(session(), formats::RunState::Demonstration);
        } else {
            shownAfterDemo_ = false;
        }
        evaluated_ = false;
        rows_ = buildTask(p_, run_.calendar, run_.window, session().random);
        ticks_.assign(rows_.size(), Tick::None);
        wipe();
        const platform::Font heading = scale().font(18);
        sketch().text({5, 11}, hintLine(0), heading, colour(2));
        for (size_t r = 0; r < rows_.size(); ++r) drawRow(static_cast<int>(r));
        drawHint();
        activeRow_ = 0;
        activeBox_ = 0;
        focus_ = 0;
        if (p_.setting()) drawMark(0, colour(2));
        if (p_.typed() && !boxes_.empty()) boxes_[0].setFocus();
        okButton().show();
        startAnswer();
        countdown_.start(p_.timeLimit);
    }

    std::string hintLine(int which) const {
        const std::string up = "\u2191";
        const std::string down = "\u2193";
        if (p_.yesNo()) return which == 0 ? p_.hints[0] : up + down + p_.hints[1];
        if (p_.typed()) return which == 0 ? p_.hints[2] : up + down + p_.hints[3];
        const bool pageKeys = session().settings.generalFlags.has(formats::General(2));
        const std::string middle = pageKeys ? p_.hints[6] + up + down : p_.hints[5];
        return which == 0 ? p_.hints[4] : up + down + p_.hints[7] + middle + p_.hints[8];
    }

    void drawHint() {
        const platform::Font font = scale().font(12);
        // Above the OK field, which stands in the middle of the bottom line.
        const double y = p_.has(Mode::ShortNames) ? 416 : 412;
        sketch().text({30, y}, hintLine(1), font, colour(1));
        if (p_.has(Mode::ShortNames)) sketch().text({30, 440}, p_.line(20), font, colour(1));
    }

    double top(int r) const { return rowTop_ + r * rowHeight; }

    void drawRow(int r) {
        const Row& row = rows_[static_cast<size_t>(r)];
        const double y = top(r);
        const platform::Font font = scale().font(18);
        const platform::Colour red{128, 0, 0};
        if (p_.yesNo()) {
            const double yesX = valueX_ + 4;
            const double noX = base::roundHalfEven((right - yesX) / 2 + yesX);
            sketch().box({yesX, y}, {noX, y + rowHeight}, {platform::colours::black});
            sketch().box({noX, y}, {right, y + rowHeight}, {platform::colours::black});
            sketch().text({5, y + 9}, row.caption + row.text, captionFont(row.caption + row.text, valueX_ - 2),
                          colour(1));
            drawTicks(r);
        } else {
            sketch().text({5, y + 9}, row.caption, captionFont(row.caption, valueX_ - 2), colour(1));
            sketch().box({valueX_ + 4, y}, {right, y + rowHeight}, {red});
            if (p_.typed()) {
                boxes_[static_cast<size_t>(r)].setText("");
                boxes_[static_cast<size_t>(r)].setEnabled(true);
                boxes_[static_cast<size_t>(r)].show();
            } else {
                sketch().text({valueX_ + 10, y + 9}, row.text, font, colour(2));
                up_[static_cast<size_t>(r)].show();
                down_[static_cast<size_t>(r)].show();
            }
        }
        sketch().box({0, y}, {right, y + rowHeight}, {red});
    }

    void drawTicks(int r) {
        const Tick tick = ticks_[static_cast<size_t>(r)];
        // A box shows its tick in its caption, and the focused one has a frame.
        auto show = [&](platform::Label& box, const std::string& word, bool ticked, bool focused) {
            platform::Look look = box.look();
            look.text = std::string(ticked ? "[X] " : "[  ] ") + word;
            look.border = focused;
            box.setLook(look);
        };
        show(yes_[static_cast<size_t>(r)], session().texts.yesWord, tick == Tick::Yes, !evaluated_ && focus_ == 2 * r);
        show(no_[static_cast<size_t>(r)], session().texts.noWord, tick == Tick::No, !evaluated_ && focus_ == 2 * r + 1);
        yes_[static_cast<size_t>(r)].show();
        no_[static_cast<size_t>(r)].show();
    }

    void tick(int r, Tick chosen) {
        if (evaluated_) return;
        Tick& current = ticks_[static_cast<size_t>(r)];
        // A second click on a ticked box unticks it.
        current = current == chosen ? Tick::None : chosen;
        const int before = focus_;
        focus_ = 2 * r + (chosen == Tick::No ? 1 : 0);
        if (before / 2 != r && before / 2 < static_cast<int>(rows_.size())) drawTicks(before / 2);
        drawTicks(r);
    }

    void step(int r, int by) {
        if (evaluated_) return;
        Row& row = rows_[static_cast<size_t>(r)];
        if (!stepRow(p_, run_.calendar, row, by)) warn();
        const double y = top(r);
        sketch().fillBox({valueX_ + 5, y + 1}, {right - 40, y + rowHeight - 1}, colour(0));
        sketch().text({valueX_ + 10, y + 9}, row.text, scale().font(18), colour(2));
    }

    void warn() { runtime::playWarn(session()); }

    void drawMark(int r, platform::Colour ink) {
        const double x = valueX_;
        const double y = (r + 1) * rowHeight + rowTop_ - 18;
        sketch().line({x, y - 16}, {x, y + 16}, {ink});
        sketch().line({x, y - 16}, {x - 3, y - 13}, {ink});
        sketch().line({x, y - 16}, {x + 3, y - 13}, {ink});
        sketch().line({x, y + 16}, {x - 3, y + 13}, {ink});
        sketch().line({x, y + 16}, {x + 3, y + 13}, {ink});
    }

    void moveMark(int by) {
        drawMark(activeRow_, colour(0));
        activeRow_ += by;
        drawMark(activeRow_, colour(2));
    }

    void onKey(platform::KeyEvent& key) override {
        namespace code = platform::key;
        if (evaluated_) return;
        const int rows = static_cast<int>(rows_.size());
        if (p_.typed()) {
            if (key.code == code::down && activeBox_ + 1 < rows)
                focusBox(activeBox_ + 1, true);
            else if (key.code == code::up && activeBox_ >= 1)
                focusBox(activeBox_ - 1, true);
            else if (key.code == code::enter) {
                key.swallow();
                if (activeBox_ + 1 < rows)
                    focusBox(activeBox_ + 1, false);
                else
                    evaluate();
            }
            return;
        }
        if (p_.setting()) {
            if (key.code == code::pageUp)
                step(activeRow_, -1);
            else if (key.code == code::pageDown)
                step(activeRow_, 1);
            else if (key.code == code::up && activeRow_ >= 1)
                moveMark(-1);
            else if (key.code == code::down && activeRow_ + 1 < rows)
                moveMark(1);
            else if (key.code == code::up || key.code == code::down)
                platform::playSound(session().settings.file(formats::Path::Programs, "warn.waf"));
            else if (key.code != code::enter)
                warn();
            return;
        }
        const bool back = (key.code == code::tab && key.held.shift) || key.code == code::up;
        if (key.code == code::tab || key.code == code::up || key.code == code::down) {
            const int before = focus_;
            focus_ = (focus_ + (back ? 2 * rows - 1 : 1)) % (2 * rows);
            drawTicks(before / 2);
            drawTicks(focus_ / 2);
            key.swallow();
        } else if (key.code == 'J' || key.code == 'N') {
            // The keys act on the row of the focused box; with none focused they do nothing.
            if (focus_ < 0 || focus_ >= 2 * rows) return;
            const int r = focus_ / 2;
            ticks_[static_cast<size_t>(r)] = key.code == 'J' ? Tick::Yes : Tick::No;
            focus_ = 2 * r + (key.code == 'N' ? 1 : 0);
            drawTicks(r);
        }
    }

    void focusBox(int r, bool caretToStart) {
        activeBox_ = r;
        platform::TextBox& box = boxes_[static_cast<size_t>(r)];
        box.setFocus();
        if (caretToStart) box.setCaret(0);
    }

    void evaluate() {
        if (evaluated_) return;
        evaluated_ = true;
        countdown_.stop();
        const double seconds = stopAnswer();
        for (size_t r = 0; r < rows_.size(); ++r) {
            Row& row = rows_[r];
            if (p_.yesNo()) row.ok = judgeYesNo(row, ticks_[r]);
            if (p_.typed()) row.ok = judgeTyped(p_, run_.calendar, row, boxes_[r].text());
        }
        feedback(seconds);
    }

    void feedback(double seconds) {
        for (auto& box : boxes_) box.setEnabled(false);
        for (size_t r = 0; r < rows_.size() && p_.yesNo(); ++r) drawTicks(static_cast<int>(r));
        okButton().hide();
        countdown_.label().hide();
        const double rowsBottom = top(static_cast<int>(rows_.size()));
        sketch().fillBox({0, rowsBottom + 1}, {right, bottom}, colour(0));
        for (size_t r = 0; r < rows_.size(); ++r) {
            const Row& row = rows_[r];
            const double t = top(static_cast<int>(r));
            const double yesX = valueX_ + 4;
            const double noX = base::roundHalfEven((right - yesX) / 2 + yesX);
            if (p_.yesNo()) {
                if (row.shown == row.right)
                    frame(yesX, noX, t);
                else
                    frame(noX, right, t);
            } else if (row.ok) {
                frame(valueX_ + 4, right, t);
            } else if (p_.setting()) {
                // Overprinted one pixel off in the back colour, the wrong value keeps only a thin outline.
                sketch().text({valueX_ + 11, t + 10}, row.text, scale().font(18), colour(0));
            }
        }
        const Verdict verdict =
            run_.account.evaluate(rows_, session().phase.taskNo, seconds, shownAfterDemo_, run_.window);
        std::string line;
        if (rows_.size() == 1) {
            line = verdict.percentRight == 0 ? session().texts.errorText() : session().texts.praiseText();
        } else {
            const int percent = static_cast<int>(base::ROUNDX(verdict.percentRight, 0));
            line = p_.line(29) + " " + std::to_string(percent) + p_.line(30);
        }
        printCentred({320, 409}, line, colour(14));
        run_.demonstrationNext = verdict.demonstrationNext && !session().phase.lastTask();
        answer({.right = verdict.percentRight == 100, .points = verdict.percentRight});
        // The result keeps rows, not tasks: its lists and the count that a cancel reports are the run's own.
        session().results.lists = run_.account.lists();
        session().results.tasksDone = run_.offerAccepted ? 0 : run_.account.tasksBooked();
    }

    void frame(double x1, double x2, double t) {
        const platform::Colour ink = colour(13);
        sketch().box({x1, t}, {x2, t + rowHeight}, {ink});
        sketch().box({x1 + 2, t + 2}, {x2 - 2, t + 34}, {ink});
        sketch().floodFill({x1 + 1, t + 6}, ink, ink);
    }

    Run& run_;
    const Parameters& p_;
    const double rowTop_;
    const double valueX_;
    std::vector<Row> rows_;
    std::vector<Tick> ticks_;
    std::deque<platform::Label> yes_;
    std::deque<platform::Label> no_;
    std::deque<runtime::LabelButton> up_;
    std::deque<runtime::LabelButton> down_;
    std::deque<platform::TextBox> boxes_;
    runtime::Countdown countdown_{*this,
                                  scaled({.bounds = {538, 440, 100, 30},
                                          .text = "time/ sec ",
                                          .font = {.pointSize = 10, .bold = true},
                                          .textColour = colour(2)}),
                                  {.shown = runtime::CountdownRule::Shown::AfterHiddenPart,
                                   .hiddenPart = lastMinuteFrom(p_.timeLimit),
                                   .end = runtime::CountdownRule::End::AtTick,
                                   .earlyBy = 0.1,
                                   .figures = runtime::CountdownRule::Figures::Rounded}};
    int activeRow_ = 0;
    int activeBox_ = 0;
    int focus_ = 0;
    bool evaluated_ = false;
    bool shownAfterDemo_ = false;
};

}  // namespace

void playTasks(runtime::Session& session, Run& run) {
    TaskScreen(session, run).play();
}

}  // namespace dates
