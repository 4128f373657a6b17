#include "exercises/6rates/task_form.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <functional>

#include "base/number.h"
#include "base/text.h"
#include "exercises/6rates/conversion.h"
#include "runtime/form/buttons.h"
#include "runtime/form/fitting.h"
#include "runtime/forms/task_form.h"
#include "runtime/parts/calculator_info.h"
#include "runtime/parts/calculator_pad.h"
#include "runtime/parts/countdown.h"
#include "runtime/run/errors.h"
#include "runtime/run/feedback.h"
#include "runtime/run/level_walk.h"
#include "runtime/run/results.h"
#include "runtime/run/texts.h"

namespace rates {
namespace {

/// The buttons stand in a column under the calculator.
constexpr int buttonLeft = 464;
constexpr int buttonWidth = 135;
constexpr int buttonHeight = 35;
constexpr double buttonPointSize = 15.75;

/// The rows of text are 16 design pixels high.
constexpr int rowHeight = 16;
constexpr int amountRow = 2;
constexpr int questionRow = 4;
/// The rows of the feedback, centred, or right-aligned beside a long help table.
constexpr int solutionRow = 21;
constexpr int deviationRow = 23;
constexpr int timeRow = 25;
constexpr int rightEdge = 619;

constexpr int helpTop = 150;
constexpr double helpPointSize = 10;
/// Between the help and the feedback beside it.
constexpr int helpGap = 8;

constexpr runtime::TaskLayout layout{
    .form = {.place = "Form2: newTask", .pointSize = 20, .continueBounds = {285, 440, 70, 30}},
    .taskNumber = {.bounds = {460, 2, 150, 16}},
    // The calculator can be kept for the feedback, and the amount and the rates can always be clicked.
    .input = {.onlyWhileAnswering = false},
    // A task belongs to the first half while its number is at most half the count: of 5 tasks, 1 and 2.
    .firstHalf = runtime::FirstHalf::RoundedDown};

constexpr runtime::CalculatorStyle calculatorStyle{.keys = {444, 112, 135, 180},
                                                   .display = {142, 112, 299, 34},
                                                   .frame = {139, 109, 443, 187},
                                                   .displayCharacters = 20,
                                                   .leftToForm = U";<",
                                                   .fileCheckPlace = "Form2: Load"};

/// The seconds are shown in the second half of the time, rounded; the limit is kept to the moment.
runtime::CountdownRule countdownRule(double limit) {
    if (limit <= 0) return {};
    return {.hiddenPart = 1 - (base::roundHalfEven(limit / 2) + 0.5) / limit,
            .end = runtime::CountdownRule::End::AtLimit,
            .earlyBy = 0,
            .figures = runtime::CountdownRule::Figures::Rounded};
}

/// A part of the form that a click copies into the calculator.
class ClickArea : public runtime::FormPart {
public:
    ClickArea(runtime::ExerciseForm& form, std::function<void()> onClick)
        : FormPart(form), onClick_(std::move(onClick)) {}
    void setBounds(platform::Rect bounds) { bounds_ = bounds; }

private:
    bool takeMouseDown(const platform::MouseEvent& mouse) override {
        if (!bounds_.contains(mouse.position)) return false;
        onClick_();
        return true;
    }

    std::function<void()> onClick_;
    platform::Rect bounds_;
};

class RatesForm : public runtime::TaskForm {
public:
    RatesForm(runtime::Session& session, const Parameters& parameters)
        : TaskForm(session, layout), parameters_(parameters) {
        if (parameters.adaptive) walk_.emplace(parameters.amountMin, parameters.amountMax);
        okButton_.onClick = [this] { feedback(); };
        helpButton_.onClick = [this] { guarded("Form2: helpme", [this] { helpme(); }); };
        infoButton_.onClick = [this] { openInfo(); };
        timeLeft_.onTimeOut = [this] { feedback(); };
        for (int row = 0; row < mostHelpRows; ++row) {
            for (auto* labels : {&names_, &rates_}) {
                platform::Label& label = labels->emplace_back(*this, platform::Look{.visible = false});
                label.onClick = [this, row] { guarded("Form2: hilfszahlen", [this, row] { hilfszahlen(row); }); };
            }
        }
    }

    PassOutcome outcome() const {
        return {.tally = tally(), .level = walk_ ? std::optional(walk_->level()) : std::nullopt};
    }

private:
    /// Errors of a task are logged and shown, and the run goes on.
    void guarded(std::string_view place, const std::function<void()>& step) {
        const runtime::Place here(session(), place);
        try {
            step();
        } catch (const std::exception& error) {
            runtime::reportError(session(), error);
        }
    }

    // The task

    void presentTask() override {
        answered_ = false;
        helpStep_ = 0;
        countedHelps_ = 0;
        selectedRow_.reset();
        helpRightPixel_ = 0;
        info_.killpbox();
        for (platform::Label& label : names_) label.hide();
        for (platform::Label& label : rates_) label.hide();
        clear();
        framePlayArea();

        const double low = walk_ ? walk_->drawLow() : std::max(1.0, parameters_.amountMin);
        const double high = walk_ ? walk_->drawHigh() : std::max(low, parameters_.amountMax);
        task_ = makeTask(parameters_, low, high, session().random);
        const CurrencyList& list = parameters_.currencies;
        toName_ = list.item(task_.to).name;
        const std::string amount =
            amountText(task_.shownAmount, parameters_.amountDecimals, list.item(task_.from).name);
        amountArea_.setBounds(ztx(amountRow, amount));
        ztx(questionRow, runtime::fillIn(parameters_.texts[parameters_.questionText], toName_));

        prepareHelpRows();
        okButton_.show();
        infoButton_.show();
        helpButton_.setVisible(parameters_.helpAllowed);
        calculator_.initrechner();
        if (parameters_.has(Option::HelpTableAtStart)) helpme();

        startAnswer();
        timeLeft_.start(parameters_.taskSeconds);
    }

    /// Centres a line on a row of text, smaller if it is too wide; returns where it stands.
    platform::Rect ztx(int row, const std::string& text, Slot slot = Slot::Text) {
        const std::string line = base::trim(text);
        const platform::Font fitted = runtime::fittedFont(font(), line, scale().playArea().width);
        return sketch().centredText({runtime::designWidth / 2.0, runtime::textCellCorner(row + 1, 1).y}, line, fitted,
                                    colour(slot));
    }

    /// Right-aligned on a row, made smaller where it would reach into the help beside it.
    void ztxRight(int row, const std::string& text, Slot slot) {
        const std::string line = base::trim(text);
        const platform::PointF at = sketch().at({rightEdge, row * rowHeight - 15.0});
        // The room is measured on the screen, from the help's right edge.
        const int roomPixels = platform::toPixel(at.x - helpRightPixel_ - scale().scaleX(helpGap));
        const platform::Font fitted = runtime::fittedFont(font(), line, std::max(roomPixels, 1));
        canvas().drawText({at.x - platform::textWidth(fitted, line), at.y}, line, fitted, colour(slot));
    }

    /// A feedback line, centred on its row or, beside a long help table, right-aligned at the same height.
    void feedbackLine(int row, const std::string& text, Slot slot) {
        if (sideTexts_) {
            ztxRight(row + 1, text, slot);
        } else {
            ztx(row, text, slot);
        }
    }

    // The answer

    /// Takes the number on the calculator as the answer: at OK, Enter or the end of the time.
    void feedback() {
        if (answered_) return;
        const runtime::Place place(session(), "Form2: Feedback");
        answered_ = true;
        timeLeft_.stop();
        info_.killpbox();
        okButton_.hide();
        infoButton_.hide();
        helpButton_.hide();

        const Judgement judged = judge(calculator_.value(), task_.correctAmount, parameters_.amountDecimals);
        std::string levelMark;
        if (walk_) {
            walk_->note(judged.right);
            levelMark = base::numberText(walk_->level());
        }
        const double seconds = answer({.right = judged.right,
                                       .value = judged.listed,
                                       .points = std::min(9999.0, std::abs(judged.deviation)),
                                       .helps = countedHelps_,
                                       .helpMark = runtime::digitChar(helpStep_, parameters_.helpAllowed),
                                       .levelMark = levelMark});

        if (!parameters_.has(Option::KeepCalculator)) {
            calculator_.killrechner();
            if (helpStep_ == 0) calculator_.wipeFrame();
        }
        sideTexts_ = helpStep_ > 0 && parameters_.has(Option::AllCurrencies);
        showVerdict(judged);
        if (session().has(formats::Feedback::AnswerTime)) {
            const formats::PrbTexts& texts = session().texts;
            feedbackLine(timeRow, base::trim(texts.timeLead) + base::str(base::ROUNDX(seconds, 2)) + texts.timeUnit,
                         Slot::Feedback);
        }
        if (parameters_.feedbackSeconds > 0) continueAfter(parameters_.feedbackSeconds);
    }

    void showVerdict(const Judgement& judged) {
        const bool corrections =
            session().has(formats::Feedback::ErrorText) || session().has(formats::Feedback::Solution);
        if (judged.right) {
            const std::string praise = runtime::praiseIfWanted(session());
            if (!praise.empty()) feedbackLine(solutionRow, praise, Slot::Feedback);
        } else if (corrections) {
            const std::string& pattern = parameters_.texts[Text::Solution];
            const std::string solution = base::numberText(task_.correctAmount) + " " + toName_;
            if (sideTexts_) {
                const int slash = std::max(base::indexOf(pattern, "/"), 0);
                ztxRight(solutionRow - 1, base::left(pattern, slash), Slot::Feedback);
                ztxRight(solutionRow + 1, solution + base::mid(pattern, slash + 1), Slot::Feedback);
            } else {
                ztx(solutionRow, runtime::fillIn(pattern, solution), Slot::Feedback);
            }
        }
        if (corrections) {
            feedbackLine(deviationRow,
                         runtime::fillIn(parameters_.texts[Text::Deviation], base::numberText(judged.deviation)),
                         Slot::Feedback);
        }
    }

    // The keys of the form

    void onCharacter(platform::CharEvent& typed) override {
        if (answered_ && !parameters_.has(Option::KeepCalculator)) return;
        if (typed.character == U';') guarded("Form2: helpme", [this] { helpme(); });
        if (typed.character == U'<') openInfo();
    }

    // The help

    void prepareHelpRows() {
        helpRows_.clear();
        const CurrencyList& list = parameters_.currencies;
        for (int item = 1; item <= list.count() && std::ssize(helpRows_) < mostHelpRows; ++item) {
            if (parameters_.has(Option::AllCurrencies) || item == 1 || item == task_.from || item == task_.to) {
                helpRows_.push_back(item);
            }
        }
    }

    /// The help belongs to the task: after the answer, even on a kept calculator, a step would count for the next.
    void helpme() {
        if (answered_) return;
        // The table at the start costs nothing, but comes only where help may be asked for at all.
        if (!parameters_.helpAllowed || helpStep_ >= parameters_.helpSteps) return;
        const bool free = parameters_.has(Option::HelpTableAtStart) && helpStep_ == 0;
        ++helpStep_;
        if (helpStep_ == 1) showHelpTable();
        if (helpStep_ == 2) showHelpLines();
        if (!free && helpStep_ <= 2) {
            ++countedHelps_;
            runtime::noteOfferTaken(session(), formats::RunState::Help);
        }
        if (helpStep_ >= parameters_.helpSteps) helpButton_.hide();
    }

    platform::Font helpFont() const {
        platform::Font font = scale().font(helpPointSize);
        font.bold = true;
        return font;
    }

    std::string rateText(int item) const {
        return base::trim(base::FORMATPBDLL(parameters_.currencies.rateFormat, parameters_.currencies.item(item).rate));
    }

    /// The currencies of the task, or all of them, with their rates: a row is a label for the name and one for the
    /// rate.
    void showHelpTable() {
        const CurrencyList& list = parameters_.currencies;
        const platform::Font font = helpFont();
        int nameWidth = 0;
        int numberWidth = 0;
        size_t longestName = 0;
        for (const int item : helpRows_) {
            nameWidth = std::max(nameWidth, platform::textWidth(font, " " + list.item(item).name));
            numberWidth = std::max(numberWidth, platform::textWidth(font, rateText(item) + " "));
            longestName = std::max(longestName, static_cast<size_t>(base::length(list.item(item).name)));
        }
        const std::string firstRow =
            " " + base::repeat(" ", static_cast<int>(longestName)) + " " + base::FORMATPBDLL(list.rateFormat, 0) + " ";
        // The labels are measured by their font on the screen, and stand a line of that font apart.
        const platform::PointF corner = sketch().at({std::round(441 / 2.0 - 4 * base::length(firstRow)) + 1, helpTop});
        const double left = corner.x;
        const int height = platform::textHeight(font) + platform::toPixel(scale().scaleY(1));
        for (size_t row = 0; row < helpRows_.size(); ++row) {
            const int top = platform::toPixel(corner.y) + static_cast<int>(row) * platform::textHeight(font);
            platform::Label& name = names_[row];
            platform::Label& rate = rates_[row];
            name.setLook({.bounds = {platform::toPixel(left), top, nameWidth + 10, height},
                          .text = " " + list.item(helpRows_[row]).name,
                          .font = font,
                          .visible = true});
            rate.setLook({.bounds = {platform::toPixel(left) + 10 + nameWidth, top, numberWidth, height},
                          .text = rateText(helpRows_[row]) + " ",
                          .font = font,
                          .align = platform::Alignment::Right,
                          .visible = true});
            colourRow(row, false);
            helpRightPixel_ = std::max(helpRightPixel_, static_cast<double>(rate.bounds().right()));
        }
    }

    void colourRow(size_t row, bool selected) {
        for (platform::Label* label : {&names_[row], &rates_[row]}) {
            label->setTextColour(selected ? colour(Slot::Selected) : colour(Slot::Background));
            label->setBackColour(selected ? colour(Slot::SelectedBack) : colour(Slot::Text));
        }
    }

    /// Three lines of explanation under the table.
    void showHelpLines() {
        const platform::Font font = helpFont();
        const std::vector<std::string>& lines = parameters_.currencies.helpLines;
        const platform::Rect last = names_[helpRows_.size() - 1].bounds();
        const double x = sketch().at({static_cast<double>(10 + std::ssize(helpRows_) + 1), 0}).x;
        // Below the table's last label, as it stands on the screen.
        const double y = last.bottom() + 15 + scale().scaleY(30);
        // A blank's width to spare, so that a line of all 52 places does not touch the edge.
        int width = platform::textWidth(font, " ");
        for (const std::string& line : lines) {
            width = std::max(width, platform::textWidth(font, line) + platform::textWidth(font, " "));
        }
        const int lineHeight = platform::textHeight(font);
        canvas().fillRect({platform::toPixel(x), platform::toPixel(y), width, 3 * lineHeight}, colour(Slot::Text));
        helpRightPixel_ = std::max(helpRightPixel_, x + width);
        for (size_t line = 0; line < lines.size(); ++line) {
            canvas().drawText({x, y + static_cast<double>(line) * lineHeight}, lines[line], font,
                              colour(Slot::Background));
        }
    }

    /// A first click on a row selects it, a second one copies its rate into the calculator.
    void hilfszahlen(int row) {
        if (helpStep_ == 0 || row >= std::ssize(helpRows_)) return;
        const size_t index = static_cast<size_t>(row);
        if (selectedRow_ != index) {
            if (selectedRow_) colourRow(*selectedRow_, false);
            colourRow(index, true);
            selectedRow_ = index;
            return;
        }
        calculator_.enter(parameters_.currencies.item(helpRows_[index]).rate);
    }

    // The information box

    void openInfo() {
        if (answered_ && !parameters_.has(Option::KeepCalculator)) return;
        if (info_.open("Form2: setinfobox")) infoButton_.hide();
    }

    platform::Look button(int top, const std::string& caption) const {
        return scaled({.bounds = {buttonLeft, top, buttonWidth, buttonHeight},
                       .text = caption,
                       .font = {.pointSize = buttonPointSize},
                       .visible = false});
    }

    const Parameters& parameters_;
    std::optional<runtime::LevelWalk> walk_;
    Task task_;
    std::string toName_;
    bool answered_ = false;
    bool sideTexts_ = false;
    /// Where the help of the task ends on the right, in screen pixels.
    double helpRightPixel_ = 0;
    int helpStep_ = 0;
    int countedHelps_ = 0;
    /// Of the pass.
    std::vector<int> helpRows_;
    std::optional<size_t> selectedRow_;

    ClickArea amountArea_{*this, [this] { calculator_.enter(task_.shownAmount); }};
    runtime::CalculatorPad calculator_{*this, calculatorStyle};
    runtime::CalculatorInfo info_{*this,
                                  {.topLeft = {7, 365},
                                   .width = 433,
                                   .lines = 6,
                                   .text = colour(Slot::Text),
                                   .background = platform::colours::white,
                                   .outline = platform::colours::black}};
    runtime::LabelButton okButton_{*this, button(322, parameters_.texts[Text::OkCaption])};
    runtime::LabelButton helpButton_{*this, button(370, parameters_.texts[Text::HelpCaption])};
    runtime::LabelButton infoButton_{*this, button(420, parameters_.texts[Text::InfoCaption])};
    runtime::ButtonKey okKey_{*this, okButton_, platform::key::enter};
    runtime::ButtonKey helpKey_{*this, helpButton_, platform::key::f1};
    runtime::ButtonKey infoKey_{*this, infoButton_, platform::key::f2};
    runtime::Countdown timeLeft_{*this,
                                 scaled({.bounds = {535, 460, 100, 20},
                                         .text = base::replace(parameters_.texts[Text::TimeLeft], " /", "/"),
                                         .font = {.pointSize = 9.75, .bold = true},
                                         .textColour = colour(Slot::Text),
                                         .align = platform::Alignment::Right}),
                                 countdownRule(parameters_.taskSeconds)};
    std::deque<platform::Label> names_;
    std::deque<platform::Label> rates_;
};

}  // namespace

PassOutcome playTasks(runtime::Session& session, const Parameters& parameters) {
    const runtime::Place place(session, "Form2: Form_Load");
    RatesForm form(session, parameters);
    form.play();
    return form.outcome();
}

}  // namespace rates
