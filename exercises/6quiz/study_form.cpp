// The whole question list for study, in one to three columns, page by page.

#include <algorithm>
#include <cmath>

#include "base/number.h"
#include "base/text.h"
#include "exercises/6quiz/forms.h"
#include "platform/application.h"
#include "platform/clock.h"
#include "platform/timer.h"
#include "runtime/form/buttons.h"
#include "runtime/form/exercise_form.h"
#include "runtime/run/results.h"
#include "runtime/run/texts.h"

namespace quiz {
namespace {

namespace key = platform::key;

bool numeric(std::string_view text) {
    const std::string trimmed = base::trim(text);
    return !trimmed.empty() && std::ranges::all_of(trimmed, [](char c) { return base::isDigit(c) || c == '.'; });
}

class StudyForm : public runtime::ExerciseForm {
public:
    StudyForm(runtime::Session& session, const Parameters& parameters, const std::vector<Question>& questions,
              bool swapped, double runStart)
        : ExerciseForm(session, {.place = "Info", .continueBounds = {270, 440, 100, 30}}),
          parameters_(parameters),
          questions_(questions),
          swapped_(swapped),
          runStart_(runStart),
          showEnd_(parameters.has(Mode::StudyEndButton) || parameters.demoOnly()) {
        fitFont();
        measure();
        arrangeButtons();
        forward_.onClick = [this] { turnTo(page_ + 1); };
        back_.onClick = [this] { turnTo(page_ - 1); };
        end_.onClick = [this] { finish(); };
    }

    double seconds() const { return (ended_ >= 0 ? ended_ : platform::now()) - start_; }

private:
    struct Entry {
        std::string question;
        std::string answer;
        std::string extra;
    };

    Entry entry(const Question& question) const {
        // The study list shows the list as it stands in its file, also after a swap.
        if (swapped_) return {question.answer, question.question, question.extra};
        return {question.question, question.answer, question.extra};
    }

    double width(std::string_view text) const { return scale().unscaleX(platform::textWidth(font_, text)); }

    /// The rows of a full page stand between the top line and the buttons.
    void fitFont() {
        const int count = static_cast<int>(questions_.size());
        const int lines = parameters_.head.answerIsRest ? 3 * std::min(count, 8) : std::min(count, 25);
        for (double points = 12; points > 6; points -= 0.5) {
            font_ = scale().font(points);
            if (scale().unscaleY(lines * platform::textHeight(font_)) <= 400) break;
        }
    }

    void measure() {
        const double blank2 = width("  ");
        const double blank3 = width("   ");
        double questionWidth = 0;
        double answerWidth = 0;
        double combined = 0;
        for (const Question& question : questions_) {
            const Entry shown = entry(question);
            questionWidth = std::max(questionWidth, width(shown.question));
            answerWidth = std::max(answerWidth, width(shown.answer));
            if (parameters_.columns()) combined = std::max(combined, width(shown.answer) + width(shown.extra));
        }
        lineWidth_ = (parameters_.columns() ? combined : answerWidth) + questionWidth + blank2;
        columns_ = lineWidth_ < 0.33 * 640 - blank3 ? 3 : lineWidth_ < 0.5 * 640 - blank3 ? 2 : 1;
        const int count = static_cast<int>(questions_.size());
        if (lineWidth_ < 640 / 5.0 && count <= 30 && questionWidth < answerWidth) {
            bigFont_ = true;
            columns_ = 2;
            font_ = scale().font(16);
            questionWidth = answerWidth = 0;
            for (const Question& question : questions_) {
                const Entry shown = entry(question);
                questionWidth = std::max(questionWidth, width(shown.question));
                answerWidth = std::max(answerWidth, width(shown.answer));
            }
            lineWidth_ = questionWidth + answerWidth + blank2;
        }
        questionWidth_ = questionWidth;
        answerWidth_ = answerWidth;
        if (parameters_.columns()) columns_ = 1;
        perPage_ = parameters_.head.answerIsRest ? 8 : 25 * columns_;
        pages_ = std::max(1, (count + perPage_ - 1) / perPage_);
    }

    void arrangeButtons() {
        const double study = parameters_.studySeconds;
        if (pages_ == 1) {
            if (study <= 0) return offerContinue();
            if (showEnd_) {
                end_.setBounds(scaled({.bounds = {640 - 100 - 32, 440, 100, 30}}).bounds);
                end_.show();
                if (parameters_.demoOnly()) return;
            }
            prompt_.show();
            startClock();
            return;
        }
        // Without a study time the end button is the way on that the client needs.
        const bool showEnd = showEnd_ || study <= 0;
        constexpr int buttonWidth = 100;
        constexpr int gap = 640 / 30;
        if (showEnd) {
            forward_.setBounds(
                scaled({.bounds = {320 - (buttonWidth + gap + buttonWidth / 2), 440, buttonWidth, 30}}).bounds);
            back_.setBounds(scaled({.bounds = {320 - buttonWidth / 2, 440, buttonWidth, 30}}).bounds);
            end_.setBounds(scaled({.bounds = {320 + buttonWidth / 2 + gap, 440, buttonWidth, 30}}).bounds);
            end_.show();
        } else {
            forward_.setBounds(scaled({.bounds = {320 - gap - buttonWidth, 440, buttonWidth, 30}}).bounds);
            back_.setBounds(scaled({.bounds = {320 + gap, 440, buttonWidth, 30}}).bounds);
        }
        forward_.show();
        back_.show();
        pageLabel_.show();
        if (study > 0 && !parameters_.demoOnly()) {
            clock_.show();
            startClock();
        }
    }

    void startClock() {
        start_ = platform::now();
        timer_.start(1000);
        tick();
    }

    void tick() {
        const double elapsed = platform::now() - start_;
        if (elapsed >= parameters_.studySeconds) return finish();
        const std::string s = base::str(base::roundHalfEven(elapsed));
        clock_.setText(s + " sec.");
        prompt_.setText(session().texts.clockLead + s + session().texts.clockTail);
    }

    void finish() {
        timer_.stop();
        if (ended_ < 0) ended_ = platform::now();
        close();
    }

    void onActivate() override {
        start_ = start_ > 0 ? start_ : platform::now();
        drawPage();
    }

    void turnTo(int page) {
        if (page < 1 || page > pages_) return;
        page_ = page;
        drawPage();
    }

    void drawPage() {
        wipe();
        pageLabel_.setText(std::to_string(page_) + "/" + std::to_string(pages_));
        const int count = static_cast<int>(questions_.size());
        int rows = 25;
        if (columns_ == 1 && count < 25) rows = count;
        if (columns_ == 2 && count < 51) rows = (count + 1) / 2;
        if (columns_ == 3 && count < 76) rows = (count + 2) / 3;
        if (parameters_.head.answerIsRest) rows = 8;
        rows = std::max(rows, 1);
        const double rowHeight = scale().unscaleY(platform::textHeight(font_));
        const double step = parameters_.head.answerIsRest ? 3 * rowHeight : rowHeight;
        double top = 30;
        if (rows < 25) top = std::max(30.0, 0.45 * 480 - rows * 0.5 * step);
        const double blank2 = width("  ");
        const platform::Colour ink = colour(1);
        const int first = (page_ - 1) * perPage_;
        const int last = std::min(count, first + perPage_);
        for (int k = 0; k < last - first; ++k) {
            const Entry shown = entry(questions_.at(first + k));
            const int column = k / rows;
            const double y = top + (k % rows) * step;
            double x = 0;
            if (parameters_.columns()) {
                x = std::max(blank2, 320 - lineWidth_ / 2);
            } else if (bigFont_) {
                const double g = (320 - lineWidth_) / 6;
                x = column == 0 ? std::max(blank2, 320 - lineWidth_ - g) : g + 0.5125 * 640;
            } else if (columns_ == 3) {
                x = (0.33 * 640 - lineWidth_) / 2 + column * 0.33 * 640;
            } else if (columns_ == 2) {
                x = (0.5 * 640 - lineWidth_) / 2 + column * 0.5 * 640;
            } else {
                x = parameters_.head.answerIsRest ? 0.125 * 640 : 320 - lineWidth_ / 2;
                if (parameters_.head.atNumber != 0) x = 640.0 * parameters_.head.atNumber / 80;
            }
            drawEntry(shown, x, y, rowHeight, ink);
        }
        for (runtime::LabelButton* button : {&forward_, &back_, &end_}) button->raise();
    }

    void drawEntry(const Entry& shown, double x, double y, double rowHeight, platform::Colour ink) {
        const double answerX = x + questionWidth_ + width("  ");
        if (parameters_.columns()) {
            double at = x;
            if (parameters_.studyColumns.has(Column::Question)) {
                printAt({x + questionWidth_ - width(shown.question), y}, shown.question, ink, font_);
                at = answerX;
            }
            std::string text;
            if (parameters_.studyColumns.has(Column::Answer)) text += shown.answer + ": ";
            std::string extra = shown.extra;
            if (parameters_.head.hashS) extra = base::replace(extra, "#", " ");
            if (parameters_.studyColumns.has(Column::Extra)) {
                const size_t bar = extra.find('|');
                if (parameters_.head.answerIsRest && bar != std::string::npos) {
                    printAt({at, y}, text + extra.substr(0, bar), ink, font_);
                    printAt({at, y + rowHeight}, extra.substr(bar + 1), ink, font_);
                    return;
                }
                text += extra;
            }
            printAt({at, y}, text, ink, font_);
            return;
        }
        const bool plain = bigFont_ || !parameters_.numbers();
        const double questionX = !plain && numeric(shown.question) ? x + questionWidth_ - width(shown.question) : x;
        printAt({questionX, y}, shown.question, ink, font_);
        const size_t bar = shown.answer.find('|');
        if (parameters_.head.answerIsRest && bar != std::string::npos) {
            printAt({answerX, y}, shown.answer.substr(0, bar), ink, font_);
            printAt({answerX, y + rowHeight}, shown.answer.substr(bar + 1), ink, font_);
            return;
        }
        const double at = !plain && numeric(shown.answer) ? answerX + answerWidth_ - width(shown.answer) : answerX;
        printAt({at, y}, shown.answer, ink, font_);
    }

    void onKey(platform::KeyEvent& key) override {
        if (end_.visible() && (key.code == key::escape || key.code == runtime::keyOf(session().texts.endDemoCaption))) {
            return finish();
        }
        if (pages_ <= 1) return;
        if (key.held.ctrl && key.code == key::end) return turnTo(pages_);
        if (key.held.ctrl && key.code == key::home) return turnTo(1);
        if (key.code == key::pageDown || key.code == runtime::keyOf(session().texts.pageForwardCaption)) {
            return turnTo(page_ + 1);
        }
        if (key.code == key::pageUp || key.code == runtime::keyOf(session().texts.pageBackCaption)) {
            return turnTo(page_ - 1);
        }
    }

    [[noreturn]] void onCancel() override {
        if (!parameters_.demoOnly()) ExerciseForm::onCancel();
        writeStudyOnlyResult(session(), runStart_);
        platform::endProgram();
    }

    const Parameters& parameters_;
    const std::vector<Question>& questions_;
    const bool swapped_;
    const double runStart_;
    const bool showEnd_;
    platform::Font font_ = scale().font(12);
    double lineWidth_ = 0;
    double questionWidth_ = 0;
    double answerWidth_ = 0;
    int columns_ = 1;
    bool bigFont_ = false;
    int perPage_ = 25;
    int pages_ = 1;
    int page_ = 1;
    double start_ = platform::now();
    double ended_ = -1;

    runtime::LabelButton forward_{*this, scaled({.bounds = {200, 440, 100, 30},
                                                 .text = session().texts.pageForwardCaption,
                                                 .font = {.pointSize = 10},
                                                 .visible = false})};
    runtime::LabelButton back_{*this, scaled({.bounds = {340, 440, 100, 30},
                                              .text = session().texts.pageBackCaption,
                                              .font = {.pointSize = 10},
                                              .visible = false})};
    runtime::LabelButton end_{*this, scaled({.bounds = {480, 440, 100, 30},
                                             .text = session().texts.endDemoCaption,
                                             .font = {.pointSize = 10},
                                             .visible = false})};
    platform::Label pageLabel_{*this, scaled({.bounds = {10, 450, 60, 20}, .textColour = colour(1), .visible = false})};
    platform::Label clock_{*this, scaled({.bounds = {540, 5, 70, 20}, .textColour = colour(1), .visible = false})};
    platform::Label prompt_{*this, scaled({.bounds = {20, 445, 400, 25}, .textColour = colour(1), .visible = false})};
    platform::Timer timer_{[this] { tick(); }};
};

}  // namespace

double showStudyList(runtime::Session& session, const Parameters& parameters, const std::vector<Question>& questions,
                     bool swapped, double runStart) {
    StudyForm form(session, parameters, questions, swapped, runStart);
    form.run();
    return form.seconds();
}

void writeStudyOnlyResult(runtime::Session& session, double runStart) {
    runtime::writeDemoOnlyResult(session, {.number = static_cast<int>(std::min(platform::now() - runStart, 999999.0))});
}

}  // namespace quiz
