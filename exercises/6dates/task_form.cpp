// One task: a screen of rows, each judged yes or no, stepped to the right value, or typed.

#include <cmath>
#include <deque>
#include <tuple>

#include "base/number.h"
#include "exercises/6dates/forms.h"
#include "platform/clock.h"
#include "platform/sound.h"
#include "runtime/form/buttons.h"
#include "runtime/form/fitting.h"
#include "runtime/forms/task_form.h"
#include "runtime/parts/countdown.h"
#include "runtime/run/feedback.h"
#include "runtime/run/require.h"
#include "runtime/run/results.h"
#include "runtime/run/session.h"

namespace dates {
namespace {

constexpr double rowHeight = 36;
constexpr double bottom = 479;
constexpr double right = 639;

constexpr int taskNumberLeft = 560;

runtime::TaskLayout layout(const Parameters& parameters) {
    // With three-letter names the note stands under the hint, and the OK field moves right beside the countdown.
    const bool right = parameters.has(Mode::ShortNames);
    const runtime::DesignRect ok =
        right ? runtime::DesignRect{495, 440, 40, 30} : runtime::DesignRect{270, 440, 100, 30};
    return {
        .form = {.place = "Aufgabe: LabelOK_Click",
                 .pointSize = 18,
                 .continueBounds = {270, 440, 100, 30},
                 // One Enter both gives the answer and goes on where Enter is a continue key.
                 .answerKeyContinues = true},
        .taskNumber = {.bounds = {taskNumberLeft, 2, 50, 15}},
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
        const runtime::Place place(session, "Aufgabe: Form_Load");
        okButton().onClick = [this] { evaluate(); };
        countdown_.onTimeOut = [this] { evaluate(); };
        for (int r = 0; r < p_.rowsPerTask; ++r) {
            const double top = rowTop_ + r * rowHeight;
            if (p_.yesNo()) {
                const double yesX = valueX_ + 4;
                const double noX = base::roundHalfEven((right - yesX) / 2 + yesX);
                for (auto [boxes, x, word] :
                     {std::tuple{&yes_, yesX, &session.texts.yesWord}, std::tuple{&no_, noX, &session.texts.noWord}}) {
                    boxes->emplace_back(*this, scaled({.bounds = rect(x + 8, top + 6, 78, 24),
                                                       .text = *word,
                                                       .font = {.pointSize = 12, .bold = true},
                                                       .textColour = colour(1),
                                                       .backColour = colour(0),
                                                       .visible = false}));
                }
                // The two boxes of a row exclude each other; a second click on a ticked box leaves none ticked.
                yes_.back().onClick = [this, r] {
                    if (yes_[static_cast<size_t>(r)].checked()) no_[static_cast<size_t>(r)].setChecked(false);
                };
                no_.back().onClick = [this, r] {
                    if (no_[static_cast<size_t>(r)].checked()) yes_[static_cast<size_t>(r)].setChecked(false);
                };
            } else if (p_.setting()) {
                for (auto [fields, y, by] : {std::tuple{&up_, top + 1, 1}, std::tuple{&down_, top + 18, -1}}) {
                    fields->emplace_back(*this, scaled({.bounds = rect(622, y, 16, 17), .visible = false}));
                    fields->back().onClick = [this, r, by = by] { step(r, by); };
                }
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

    static runtime::DesignRect rect(double x, double y, double w, double h) {
        return {static_cast<int>(x), static_cast<int>(y), static_cast<int>(w), static_cast<int>(h)};
    }

    void presentTask() override {
        if (run_.demonstrationNext) {
            run_.demonstrationNext = false;
            shownAfterDemo_ = true;
            // The reminder notes itself as it comes up, so that a cancel in it has it too.
            runtime::noteOffer(session(), formats::RunState::Demonstration);
            runtime::noteOfferTaken(session(), formats::RunState::Demonstration);
            showDemonstration(session(), run_);
        } else {
            shownAfterDemo_ = false;
        }
        evaluated_ = false;
        rows_ = buildTask(p_, run_.calendar, run_.window, session().random);
        wipe();
        // It ends before the task number, in a smaller font where it would run into it.
        sketch().text({5, 11}, hintLine(0), captionFont(hintLine(0), taskNumberLeft - 5), colour(2));
        for (size_t r = 0; r < rows_.size(); ++r) drawRow(static_cast<int>(r));
        drawHint();
        activeRow_ = 0;
        activeBox_ = 0;
        if (p_.setting()) drawMark(0, colour(2));
        if (p_.typed() && !boxes_.empty()) boxes_[0].setFocus();
        if (p_.yesNo() && !yes_.empty()) yes_[0].setFocus();
        okButton().show();
        startAnswer();
        countdown_.start(p_.timeLimit);
    }

    std::string hintLine(int which) const {
        const std::string up(1, upArrow);
        const std::string down(1, downArrow);
        if (p_.yesNo()) return which == 0 ? p_.hints[0] : up + down + p_.hints[1];
        if (p_.typed()) return which == 0 ? p_.hints[2] : up + down + p_.hints[3];
        const bool pageKeys = session().settings.generalFlags.has(formats::General(2));
        const std::string middle = pageKeys ? p_.hints[6] + up + down : p_.hints[5];
        return which == 0 ? p_.hints[4] : up + down + p_.hints[7] + middle + p_.hints[8];
    }

    static constexpr char upArrow = '\x18';
    static constexpr char downArrow = '\x19';

    /// The hint line, its arrow codes drawn as arrows: they look the same in every font.
    void drawHint() {
        const platform::Font font = scale().font(12);
        // Above the OK field, which stands in the middle of the bottom line.
        const double y = p_.has(Mode::ShortNames) ? 416 : 412;
        // The words and arrows follow each other by the words' widths on the screen, in screen pixels.
        const double fieldTopPixel = std::round(sketch().at({0, y}).y);
        const double fieldBottomPixel = fieldTopPixel + std::round(scale().scaleY(20));
        double xPixel = sketch().at({29, 0}).x;
        std::string words;
        const auto print = [&] {
            if (words.empty()) return;
            canvas().drawText({xPixel, fieldTopPixel}, words, font, colour(1));
            xPixel += platform::textWidth(font, words);
            words.clear();
        };
        for (const char c : hintLine(1)) {
            if (c == upArrow || c == downArrow) {
                print();
                // Each arrow takes a cell of its own, so that the text after it keeps clear.
                xPixel += scale().scaleX(6);
                verticalArrow(std::round(xPixel), fieldTopPixel, fieldBottomPixel, c == upArrow);
                xPixel += scale().scaleX(7);
            } else {
                words += c;
            }
        }
        print();
        if (p_.has(Mode::ShortNames)) sketch().text({30, 440}, p_.line(20), font, colour(1));
    }

    /// A shaft with a filled head at the top or at the bottom, in screen pixels.
    void verticalArrow(double x, double top, double bottom, bool up) {
        const platform::Colour ink = colour(1);
        const double half = scale().scaleX(5);
        const double head = up ? top : bottom;
        const double back = up ? scale().scaleY(6) : -scale().scaleY(6);
        const int shaft = scale().pixelSize();
        canvas().fillBox({x - (shaft - 1) / 2.0, up ? top + back : top}, {x + shaft / 2.0, up ? bottom : bottom + back},
                         ink);
        canvas().polygon({platform::PointF{x, head}, {x - half, head + back}, {x + half, head + back}}, {ink}, {ink});
    }

    /// A raised button face over the field of an arrow button, with a filled triangle pointing up or down.
    void paintArrowButton(const platform::Rect& field, bool up) {
        namespace c = platform::colours;
        platform::Canvas& on = canvas();
        const double l = field.x;
        const double t = field.y;
        const double r = field.x + field.width - 1;
        const double b = field.y + field.height - 1;
        on.fillBox({l, t}, {r, b}, c::buttonFace);
        const auto edge = [&](double x1, double y1, double x2, double y2, platform::Colour ink) {
            on.line({x1, y1}, {x2, y2}, {ink});
        };
        edge(l, t, l, b - 1, c::buttonHighlight);
        edge(l + 1, t, l + 1, b - 2, c::buttonLight);
        edge(l, t, r, t, c::buttonHighlight);
        edge(l + 1, t + 1, r, t + 1, c::buttonLight);
        edge(l + 1, b - 1, r, b - 1, c::buttonShadow);
        edge(l, b, r + 1, b, c::buttonText);
        edge(r - 1, t + 1, r - 1, b - 1, c::buttonShadow);
        edge(r, t, r, b, c::buttonText);
        const runtime::Scale& s = scale();
        const double a = l + std::round(s.scaleX(3)) - s.scaleX(1);
        const double y = t + std::round(s.scaleY(6));
        const platform::Pen black{c::black};
        const platform::Fill filled{c::black};
        if (up)
            on.polygon(
                {platform::PointF{a + s.scaleX(5), y}, {a + s.scaleX(10), y + s.scaleY(5)}, {a, y + s.scaleY(5)}},
                black, filled);
        else
            on.polygon({platform::PointF{a, y}, {a + s.scaleX(10), y}, {a + s.scaleX(5), y + s.scaleY(5)}}, black,
                       filled);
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
            for (auto* boxes : {&yes_, &no_}) {
                platform::CheckBox& box = (*boxes)[static_cast<size_t>(r)];
                box.setChecked(false);
                box.setEnabled(true);
                box.show();
            }
        } else {
            sketch().text({5, y + 9}, row.caption, captionFont(row.caption, valueX_ - 2), colour(1));
            sketch().box({valueX_ + 4, y}, {right, y + rowHeight}, {red});
            if (p_.typed()) {
                boxes_[static_cast<size_t>(r)].setText("");
                boxes_[static_cast<size_t>(r)].setEnabled(true);
                boxes_[static_cast<size_t>(r)].show();
            } else {
                // Crisp, so that the overprint of a wrong value leaves a clean outline.
                sketch().text({valueX_ + 10, y + 9}, row.text, font, colour(2), platform::crispText);
                for (auto [fields, up] : {std::pair{&up_, true}, std::pair{&down_, false}}) {
                    platform::Label& field = (*fields)[static_cast<size_t>(r)];
                    field.show();
                    paintArrowButton(field.bounds(), up);
                }
            }
        }
        sketch().box({0, y}, {right, y + rowHeight}, {red});
    }

    void step(int r, int by) {
        if (evaluated_) return;
        Row& row = rows_[static_cast<size_t>(r)];
        if (!stepRow(p_, run_.calendar, row, by)) warn();
        const double y = top(r);
        sketch().fillBox({valueX_ + 5, y + 1}, {right - 40, y + rowHeight - 1}, colour(0));
        sketch().text({valueX_ + 10, y + 9}, row.text, scale().font(18), colour(2), platform::crispText);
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
        const runtime::Place place(session(), "Aufgabe: Form_Keydown");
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
        // Tab and the arrow keys move between the boxes as they do between buttons. J and N act on the row of the
        // focused box, whatever the words; with none focused they do nothing.
        if (key.code != 'J' && key.code != 'N') return;
        const platform::Control* focused = focus();
        for (size_t r = 0; r < yes_.size(); ++r) {
            if (focused != &yes_[r] && focused != &no_[r]) continue;
            platform::CheckBox& chosen = key.code == 'J' ? yes_[r] : no_[r];
            platform::CheckBox& other = key.code == 'J' ? no_[r] : yes_[r];
            chosen.setChecked(true);
            chosen.setFocus();
            other.setChecked(false);
            return;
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
        const runtime::Place place(session(), "Aufgabe: LabelOK_Click");
        evaluated_ = true;
        countdown_.stop();
        const double seconds = stopAnswer();
        for (size_t r = 0; r < rows_.size(); ++r) {
            Row& row = rows_[r];
            if (p_.yesNo()) row.ok = judgeYesNo(row, tickOf(r));
            if (p_.typed()) row.ok = judgeTyped(p_, run_.calendar, row, boxes_[r].text());
        }
        feedback(seconds);
    }

    Tick tickOf(size_t r) const {
        const bool yes = yes_[r].checked();
        const bool no = no_[r].checked();
        return yes == no ? Tick::None : yes ? Tick::Yes : Tick::No;
    }

    void feedback(double seconds) {
        const runtime::Place place(session(), "Aufgabe: feedback");
        // They stay with what was typed or ticked.
        for (auto& box : boxes_) box.setEnabled(false);
        for (auto& box : yes_) box.setEnabled(false);
        for (auto& box : no_) box.setEnabled(false);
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
                sketch().text({valueX_ + 11, t + 10}, row.text, scale().font(18), colour(0), platform::crispText);
            } else {
                // The same overprint lies under the typed text, which its disabled box keeps showing; it stays
                // within the box, so nothing of it shows.
                const platform::PointF at =
                    sketch().at({valueX_ + 11, t + 10}) - platform::PointF{scale().scaleX(3), scale().scaleY(6)};
                canvas().setClip(boxes_[r].bounds());
                canvas().drawText(at, boxes_[r].text(), scale().font(18), colour(0), platform::crispText);
                canvas().resetClip();
            }
        }
        const Verdict verdict = run_.account.evaluate(rows_, session().phase.taskNo, shownAfterDemo_, run_.window);
        std::string line;
        if (rows_.size() == 1) {
            line = verdict.percentRight == 0 ? session().texts.errorText() : session().texts.praiseText();
        } else {
            const int percent = static_cast<int>(base::ROUNDX(verdict.percentRight, 0));
            line = p_.line(29) + " " + std::to_string(percent) + p_.line(30);
        }
        printCentred({320, 409}, line, colour(14));
        run_.demonstrationNext = verdict.demonstrationNext && !session().phase.lastTask();
        answer({.right = verdict.percentRight == 100,
                .points = verdict.percentRight,
                .rightCount = verdict.rightRows,
                .wrongCount = verdict.wrongRows,
                .seconds = seconds});
        // The result keeps rows, not tasks: its lists and the count that a cancel reports are the run's own.
        runtime::noteProgress(session(), {.tasksDone = run_.offerAccepted ? 0 : run_.account.tasksBooked(),
                                          .lists = run_.account.lists()});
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
    std::deque<platform::CheckBox> yes_;
    std::deque<platform::CheckBox> no_;
    std::deque<platform::Label> up_;
    std::deque<platform::Label> down_;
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
    bool evaluated_ = false;
    bool shownAfterDemo_ = false;
};

}  // namespace

runtime::Tally playTasks(runtime::Session& session, Run& run) {
    return TaskScreen(session, run).play();
}

}  // namespace dates
