#include <algorithm>

#include "base/number.h"
#include "base/text.h"
#include "exercises/6reason/forms.h"
#include "exercises/6reason/rules.h"
#include "platform/application.h"
#include "platform/timer.h"
#include "runtime/forms/task_form.h"
#include "runtime/parts/choice_list.h"
#include "runtime/run/feedback.h"
#include "runtime/run/results.h"

namespace reason {

namespace {

/// Prints a saying in lines centred on the play area, the first at `top`, each `step` below the last.
void printSaying(runtime::ExerciseForm& form, const Saying& saying, double width, double top, double step) {
    const platform::Font& font = form.font();
    // Measured as the lines will stand on the screen.
    const double roomPixels = form.scale().scaleX(width);
    const std::vector<std::string> lines = [&] {
        const runtime::Place place(form.session(), "Infothek: ZerlegSpruch");
        return wrapSaying(saying.firstPart, saying.secondPart,
                          [&](const std::string& line) { return platform::textWidth(font, line) <= roomPixels; });
    }();
    const auto count = static_cast<int>(lines.size());
    if (top < 0) top = 170 - ((count + 1) / 2) * 36;
    for (int line = 0; line < count; ++line) {
        form.printCentred({320, top + line * step}, lines[line], form.colour(Slot::Highlight));
    }
}

constexpr double sayingPoints = 18;
/// The lists of meanings and of topics.
constexpr double listPoints = 14.25;
/// The demonstration and the browser stand a saying around the middle of its lines.
constexpr double centredSaying = -1;

/// A saying and its matching text, as the demonstration and the browser show them.
void showPair(runtime::ExerciseForm& form, const Saying& saying) {
    form.wipe();
    form.printCentred({320, 310}, saying.match, form.colour(Slot::Statement));
    printSaying(form, saying, 600, centredSaying, 36);
}

class SayingDemo : public runtime::ExerciseForm {
public:
    SayingDemo(runtime::Session& session, const Parameters& parameters, const std::vector<Saying>& sayings)
        : ExerciseForm(
              session,
              {.place = "WeisheitDemo: nextdemo", .pointSize = sayingPoints, .continueBounds = {270, 430, 100, 26}}),
          sayings_(sayings),
          taskCount_(session.commandLine.taskCount),
          // A demonstration that no timer paces and no key moves on has the continue label.
          byLabel_(parameters.has(Option::ContinueLabel) ||
                   (parameters.demoSeconds <= 0 && !parameters.has(Option::KeyOrClick))),
          byKey_(!byLabel_ && parameters.has(Option::KeyOrClick)),
          milliseconds_(parameters.demoSeconds * 1000) {
        timer_.onTick = [this] { next(); };
    }

    double secondsPerSaying() const { return seconds_; }

private:
    void onActivate() override {
        if (started_) return;
        started_ = true;
        start_ = platform::now();
        next();
    }

    void next() {
        // Each saying has its whole time, however it was reached, and no tick outlives the demonstration.
        timer_.stop();
        if (++shown_ > taskCount_) {
            seconds_ = (platform::now() - start_) / taskCount_;
            close();
            return;
        }
        showPair(*this, sayings_.at(shown_ - 1));
        if (byLabel_) {
            offerContinue();
        } else if (milliseconds_ > 0) {
            timer_.startOnce(milliseconds_);
        }
    }

    void onContinue() override { next(); }
    void onCharacter(platform::CharEvent&) override {
        if (byKey_) next();
    }
    void onMousePress(const platform::MouseEvent&) override {
        if (byKey_) next();
    }

    const std::vector<Saying>& sayings_;
    const int taskCount_;
    const bool byLabel_;
    const bool byKey_;
    const double milliseconds_;
    platform::Timer timer_;
    bool started_ = false;
    int shown_ = 0;
    double start_ = 0;
    double seconds_ = 0;
};

constexpr runtime::TaskLayout sayingLayout{
    .form = {.place = "Weisheit: newTask", .pointSize = sayingPoints, .continueBounds = {260, 440, 120, 30}},
    .taskNumber = {.bounds = {500, 2, 114, 15}},
    .ok = runtime::OkButtonStyle{.bounds = runtime::DesignRect{260, 440, 120, 30}, .pointSize = 9.75}};

class SayingForm : public runtime::TaskForm {
public:
    SayingForm(runtime::Session& session, const Parameters& parameters, const std::vector<Saying>& sayings)
        : TaskForm(session, sayingLayout), parameters_(parameters), sayings_(sayings) {
        okButton().onClick = [this] { list_.choose(); };
    }

private:
    void presentTask() override {
        wipe();
        const int task = session().phase.taskNo - 1;
        printSaying(*this, sayings_.at(task), 630, 32, 26);
        printCentred({320, 140}, parameters_.texts[Text::SayingQuestion], colour(Slot::Text));
        rightRow_ = session().random.below(sayingChoiceCount);
        const platform::Font font = scale().font(listPoints);
        list_.preselect(0);
        list_.open(sayingChoices(sayings_, task, rightRow_, parameters_.texts), {.left = 320,
                                                                                 .centred = true,
                                                                                 .fit = {{.font = font, .atMost = 560}},
                                                                                 .top = 180,
                                                                                 .rowHeight = 26,
                                                                                 .frameColour = colour(Slot::Text)});
        list_.print(font, colour(Slot::Text), 3);
        startAnswer();
    }

    void chosen(int row) {
        const runtime::Place place(session(), "Weisheit: feedback");
        const bool right = row == rightRow_;
        answer({.right = right, .points = right ? pointsPerRightSaying : 0});
        if (!right) list_.pointFromRight(rightRow_, colour(Slot::Text));
        const std::string verdict = right ? runtime::praiseIfWanted(session()) : runtime::errorLineIfWanted(session());
        if (!verdict.empty()) printCentred({320, 396}, verdict, colour(Slot::Text));
    }

    const Parameters& parameters_;
    const std::vector<Saying>& sayings_;
    int rightRow_ = 0;
    runtime::ChoiceList list_{*this, [this](int row) { chosen(row); }};
};

/// The categories, then their sayings one after the other.
class Browser : public runtime::ExerciseForm {
public:
    Browser(runtime::Session& session, const Parameters& parameters, base::FieldReader& records)
        : ExerciseForm(session, {.place = "Infothek: activate",
                                 .pointSize = sayingPoints,
                                 .continueBounds = {195, 420, 100, 25},
                                 .continuePointSize = 12}),
          parameters_(parameters),
          records_(records) {
        ok_.onClick = [this] { list_.choose(); };
        end_.onClick = [this] { finish(); };
    }

    [[noreturn]] void onCancel() override {
        writeResult(session(), start_);
        platform::endProgram();
    }

    static void writeResult(runtime::Session& session, double start) {
        constexpr double longest = 999999;
        const double seconds = std::clamp(platform::now() - start, 0.0, longest);
        runtime::writeDemoOnlyResult(session, {.number = base::toInt(seconds), .always = true});
    }

    double start() const { return start_; }

private:
    void onActivate() override {
        if (started_) return;
        started_ = true;
        start_ = platform::now();
        wipe();
        printCentred({320, 59}, parameters_.texts[Text::BrowserHeading], colour(Slot::Text));
        const platform::Font font = scale().font(listPoints);
        list_.open(parameters_.categories, {.left = 320,
                                            .centred = true,
                                            .fit = {{.font = font, .atMost = 600}},
                                            .top = 120,
                                            .rowHeight = 26,
                                            .frameColour = colour(Slot::Text)});
        list_.print(font, colour(Slot::Text), 3);
        ok_.show();
    }

    void chosen(int row) {
        const runtime::Place place(session(), "Infothek: commandOK_click");
        category_ = row + 1;
        ok_.hide();
        end_.show();
        next();
    }

    void next() {
        const runtime::Place place(session(), "Infothek: NextWisdom");
        const std::optional<Saying> saying = nextSayingOf(records_, category_);
        if (!saying) return finish();
        showPair(*this, *saying);
        offerContinue();
    }

    void finish() { close(); }

    void onContinue() override { next(); }

    void onKey(platform::KeyEvent& key) override {
        if (key.code == platform::key::escape && end_.usable()) finish();
    }

    const Parameters& parameters_;
    base::FieldReader& records_;
    runtime::ChoiceList list_{*this, [this](int row) { chosen(row); }};
    platform::Label ok_{*this, buttonLook({270, 420, 120, 30}, session().texts.okCaption, 9.75)};
    platform::Label end_{*this, buttonLook({350, 420, 150, 25}, session().texts.closeCaption, 12)};
    bool started_ = false;
    int category_ = 0;
    double start_ = 0;
};

}  // namespace

double showSayingDemo(runtime::Session& session, const Parameters& parameters, const std::vector<Saying>& sayings) {
    SayingDemo demo(session, parameters, sayings);
    demo.run();
    return demo.secondsPerSaying();
}

Outcome playSayings(runtime::Session& session, const Parameters& parameters, const std::vector<Saying>& sayings) {
    return {.tally = SayingForm(session, parameters, sayings).play()};
}

void browseSayings(runtime::Session& session, const Parameters& parameters, base::FieldReader& records) {
    Browser browser(session, parameters, records);
    browser.run();
    Browser::writeResult(session, browser.start());
}

}  // namespace reason
