#include <algorithm>
#include <cmath>

#include "base/code_page.h"
#include "base/number.h"
#include "base/text.h"
#include "exercises/6witness/forms.h"
#include "platform/font.h"
#include "platform/sound.h"
#include "runtime/form/exercise_form.h"
#include "runtime/parts/choice_list.h"
#include "runtime/run/feedback.h"

namespace witness {
namespace {

namespace key = platform::key;

constexpr runtime::ArrowStyle answerArrow{.points = runtime::ArrowStyle::Points::Left, .shaftHalf = 4, .filled = true};

class QuestionForm : public runtime::ExerciseForm {
public:
    QuestionForm(runtime::Session& session, const Parameters& parameters, const Scene& scene, RunCounts& counts)
        : ExerciseForm(
              session,
              {.place = "fragen:NextQuestion", .continueBounds = {480, 440, 100, 30}, .continuePointSize = 15.75}),
          parameters_(parameters),
          scene_(scene),
          counts_(counts) {
        setBackColour(ink(QuestionSlot::Background));
        ok_.onClick = [this] { judge(); };
        list_.onDoubleClick = [this] {
            if (ok_.visible()) judge();
        };
    }

    ~QuestionForm() override { platform::stopSound(); }

private:
    platform::Colour ink(QuestionSlot slot) const { return parameters_.questionPalette[slot]; }
    std::string ansi(std::string_view oem) const { return base::decode(oem, session().codePage()); }

    void onActivate() override { nextQuestion(); }
    void onContinue() override { nextQuestion(); }

    void onKey(platform::KeyEvent& key) override {
        if (key.code == key::enter && ok_.visible()) judge();
    }

    void nextQuestion() {
        std::optional<AskedQuestion> asked;
        while (!asked) {
            if (++slot_ > parameters_.questionsPerTask) {
                close();
                return;
            }
            asked = askQuestion(scene_, slot_ - 1, parameters_.soundOn(), session().random);
        }
        question_ = *asked;
        canvas().fillRect({0, 0, canvas().size().width, canvas().size().height}, ink(QuestionSlot::Background));
        feedback_.hide();
        soFar_.hide();

        const runtime::Session& s = session();
        taskLabel_.setText(parameters_.texts[Text::TaskNumber] + base::str(s.phase.taskNo) + "/" +
                           base::str(s.phase.taskCount));
        questionLabel_.setText(parameters_.texts[Text::QuestionNumber] + base::str(counts_.taskQuestions() + 1) + "/" +
                               std::to_string(parameters_.questionsAsked()));

        if (!question_.extraLine.empty()) {
            first_.setText(ansi(question_.question));
            second_.setText(ansi(question_.extraLine + "?"));
            first_.show();
        } else {
            const std::string text = ansi(question_.question + "?");
            if (sketch().textWidth(text, second_.look().font) < 636) {
                first_.hide();
                second_.setText(text);
            } else {
                const auto [upper, lower] = splitQuestion(text);
                first_.setText(upper);
                first_.setVisible(!upper.empty());
                second_.setText(lower);
            }
        }
        second_.show();

        std::vector<std::string> answers;
        int widest = 0;
        for (const std::string& answer : question_.answers) {
            answers.push_back(ansi(answer));
            widest = std::max(widest, platform::textWidth(list_.look().font, answers.back()));
        }
        const int width = widest + 20;
        list_.setItems(answers);
        const int rows = static_cast<int>(answers.size());
        const platform::PointF topCentrePixel = sketch().at({320, 150});
        const int left = static_cast<int>(std::lround(topCentrePixel.x)) - width / 2;
        list_.setBounds({left, static_cast<int>(std::lround(topCentrePixel.y)), width, list_.heightFor(rows + 1)});
        counts_.ask(rows);
        list_.select(0);
        list_.setEnabled(true);
        list_.show();
        list_.setFocus();
        ok_.show();
    }

    void judge() {
        ok_.hide();
        list_.setEnabled(false);
        const int chosen = list_.selected();
        const runtime::Session& s = session();
        if (s.has(formats::Feedback::Solution)) {
            // Beside the right answer's row as the list shows it on the screen.
            const platform::Rect rowPixels = list_.rowBounds(question_.right);
            const platform::Rect boxPixels = list_.bounds();
            const platform::PointF tipPixel =
                platform::PointF{boxPixels.x + boxPixels.width + 30.0, rowPixels.y} + scale().stepPixels({0, 10});
            runtime::pfeil(*this, tipPixel, ink(QuestionSlot::Right), answerArrow);
        }
        const bool right = chosen == question_.right;
        if (right) {
            runtime::playSuccessIfWanted(s);
            if (s.has(formats::Feedback::Praise)) say(s.texts.praiseLine, QuestionSlot::Right);
        } else {
            runtime::playWarnIfWanted(s);
            if (s.has(formats::Feedback::ErrorText)) say(s.texts.errorLine, QuestionSlot::Wrong);
        }
        counts_.answer(right);
        const std::string percent = base::str(base::roundHalfEven(counts_.percentRight() * 10) / 10) + "%";
        std::string line;
        if (counts_.lastAnswer()) {
            if (s.has(formats::Feedback::FinalResult)) line = parameters_.texts[Text::FinalPercent] + percent;
        } else if (s.has(formats::Feedback::Score)) {
            line = parameters_.texts[Text::RunningPercent] + percent;
        }
        if (!line.empty()) {
            soFar_.setText(line);
            soFar_.show();
        }
        offerContinue();
    }

    void say(const std::string& text, QuestionSlot colour) {
        feedback_.setTextColour(ink(colour));
        feedback_.setText(text);
        feedback_.show();
    }

    platform::Look text(runtime::DesignRect bounds, double points, platform::Alignment align, bool visible) const {
        return scaled({.bounds = bounds,
                       .font = {.pointSize = points},
                       .textColour = parameters_.questionPalette[QuestionSlot::Text],
                       .align = align,
                       .visible = visible});
    }

    const Parameters& parameters_;
    const Scene& scene_;
    RunCounts& counts_;
    int slot_ = 0;
    AskedQuestion question_;

    bool numbered() const { return session().has(formats::RunMode::ShowTaskNumber); }

    platform::Label first_{*this, text({0, 50, 640, 33}, 12, platform::Alignment::Centre, false)};
    platform::Label second_{*this, text({0, 75, 640, 33}, 12, platform::Alignment::Centre, false)};
    platform::Label feedback_{*this, text({0, 350, 640, 33}, 14.25, platform::Alignment::Centre, false)};
    platform::Label soFar_{*this, text({170, 450, 300, 33}, 12, platform::Alignment::Centre, false)};
    platform::Label taskLabel_{*this, text({410, 2, 200, 33}, 12, platform::Alignment::Right, numbered())};
    platform::Label questionLabel_{*this, text({410, 20, 200, 33}, 12, platform::Alignment::Right, numbered())};
    platform::ListBox list_{*this,
                            scaled({.bounds = {216, 160, 177, 22}, .font = {.pointSize = 12}, .visible = false})};
    platform::Button ok_{
        *this, scaled({.bounds = {280, 350, 80, 33}, .text = "OK", .font = {.pointSize = 14.25}, .visible = false})};
};

}  // namespace

void askQuestions(runtime::Session& session, const Parameters& parameters, const Scene& scene, RunCounts& counts) {
    counts.startTask();
    QuestionForm(session, parameters, scene, counts).run();
}

}  // namespace witness
