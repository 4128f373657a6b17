// The picture search: which picture is missing, or drawn twice or three times?

#include <deque>

#include "base/number.h"
#include "base/text.h"
#include "exercises/6seek/forms.h"
#include "exercises/6seek/score.h"
#include "runtime/form/buttons.h"
#include "runtime/forms/task_form.h"
#include "runtime/run/ending.h"
#include "runtime/run/feedback.h"
#include "runtime/run/media_files.h"
#include "runtime/run/palette.h"
#include "runtime/run/require.h"

namespace seek {
namespace {

enum class Slot { Background = 0, Text = 1, TaskNumber = 13, Frame = 15 };

constexpr double questionTop = 376;
constexpr double buttonTop = 410;
constexpr double buttonSize = 30;
constexpr double buttonPitch = 40;
constexpr platform::Rect pictureArea{16, 16, 607, 324};

/// Slots 2 to 11 in shades of one colour, where the colour list asks for it by its third index.
void applyScheme(runtime::Session& session, int schemeIndex) {
    constexpr int red = 4, yellow = 14, white = 63;
    for (int slot = 2; slot <= 11; ++slot) {
        if (schemeIndex == red) session.palette.set(slot, platform::Colour{168 + slot, 0, 0});
        if (schemeIndex == white) session.palette.set(slot, platform::Colour{257 - slot, 255, 255});
        if (schemeIndex == yellow) session.palette.set(slot, platform::Colour{257 - slot, 255, 0});
    }
}

class PictureForm : public runtime::TaskForm {
public:
    PictureForm(runtime::Session& session, const PictureParameters& parameters, const Pictures& pictures,
                PictureOutcome& outcome)
        : TaskForm(session,
                   {.form = {.place = "sneunte", .pointSize = 14, .continueBounds = {270, 445, 100, 30}},
                    .taskNumber = {.bounds = {560, 455, 70, 20}, .slot = static_cast<int>(Slot::TaskNumber)},
                    .input = {.onlyWhileAnswering = true},
                    .after = pausing(parameters) ? runtime::AfterAnswer::Stay : runtime::AfterAnswer::OfferContinue,
                    .firstHalf = runtime::FirstHalf::RoundedDown}),
          parameters_(parameters),
          pictures_(pictures),
          outcome_(outcome),
          adaptive_(parameters.has(PictureOption::AdaptiveTime)),
          eraseTimer_([this] {
              eraseTimer_.stop();
              erasePictures();
          }) {
        outcome_.level = {};
        displaySeconds_ = seconds(outcome_.level.level());
        const int count = static_cast<int>(pictures.letters.size());
        const double left = 320 - (count * buttonSize + (count - 1) * (buttonPitch - buttonSize)) / 2;
        for (int index = 0; index < count; ++index) {
            const runtime::DesignRect bounds{base::toInt(left + index * buttonPitch), static_cast<int>(buttonTop),
                                             static_cast<int>(buttonSize), static_cast<int>(buttonSize)};
            runtime::LabelButton& button =
                buttons_.emplace_back(*this, buttonLook(bounds, std::string(1, pictures.letters[index])));
            button.onClick = [this, index] {
                if (answering()) judge(pictures_.letters[index]);
            };
        }
    }

private:
    static bool pausing(const PictureParameters& parameters) { return static_cast<int>(parameters.pause) != 0; }
    double seconds(int level) const { return (9 - level) * parameters_.displayStep + 2; }

    double drawScale(base::Random& random) const {
        const double smallest = std::abs(parameters_.smallestScale);
        return smallest + random.unit() * (parameters_.largestScale - smallest);
    }

    void presentTask() override {
        feedback_.hide();
        result_.hide();
        wait_.hide();
        wipe();
        base::Random& random = session().random;
        task_ = makePictureTask(parameters_, random);
        double pictureScale = drawScale(random);
        if (parameters_.has(PictureOption::Frame)) drawFrame();
        for (int slot = 0; slot < static_cast<int>(task_.slots.size()); ++slot) {
            const double tilt = parameters_.has(PictureOption::Tilt) ? (random.below(3) - random.below(3)) * 15.0 : 0;
            if (parameters_.smallestScale < 0) pictureScale = drawScale(random);
            const double rounded = base::ROUNDX(pictureScale, 1);
            const runtime::DesignPoint place = parameters_.places[slot];
            const double x =
                base::toInt(place.x + random.unit() * parameters_.shift - random.unit() * parameters_.shift);
            const double y =
                base::toInt(place.y + random.unit() * parameters_.shift - random.unit() * parameters_.shift);
            zpaint(pictures_.file.picture(task_.slots[slot]),
                   {.at = sketch().at({x, y}).rounded(),
                    .colour = slot + 2,
                    .scale = base::ROUNDX(scale().scaleMin(base::toInt(rounded)), 1),
                    .angle = tilt,
                    .fill = parameters_.has(PictureOption::Fill),
                    .lineWidth = 2 * scale().pixelSize()});
        }
        printCentred({319, questionTop}, parameters_.question, colour(Slot::Text));
        answerX_ = 319 + sketch().textWidth(parameters_.question, font()) / 2.0;
        for (runtime::LabelButton& button : buttons_) button.show();
        // No upper limit: a long display time is as valid as a short one.
        if (adaptive_ && displaySeconds_ > 0) eraseTimer_.startOnce(displaySeconds_ * 1000);
        startAnswer();
    }

    void drawFrame() {
        sketch().box({static_cast<double>(pictureArea.x), static_cast<double>(pictureArea.y)},
                     {static_cast<double>(pictureArea.x + pictureArea.width),
                      static_cast<double>(pictureArea.y + pictureArea.height)},
                     colour(Slot::Frame));
    }

    void erasePictures() {
        sketch().fillBox({1, 1}, {622, 369}, colour(Slot::Background));
        if (parameters_.has(PictureOption::Frame)) drawFrame();
    }

    void onCharacter(platform::CharEvent& typed) override {
        typed.swallow();
        const char32_t upper = base::upper(typed.character);
        const size_t found = upper < 128 ? pictures_.letters.find(static_cast<char>(upper)) : std::string::npos;
        if (found == std::string::npos) return runtime::playWarn(session());
        judge(pictures_.letters[found]);
    }

    void judge(char given) {
        eraseTimer_.stop();
        for (runtime::LabelButton& button : buttons_) button.hide();
        const char rightLetter = pictures_.letters[task_.answer()];
        const bool right = given == rightLetter;
        std::string level;
        if (adaptive_) {
            outcome_.level.target(right);
            level = std::to_string(outcome_.level.level());
            displaySeconds_ = seconds(outcome_.level.level());
        }
        const double taken = answer({.right = right, .levelMark = level});
        printAt({answerX_ + 6, questionTop}, std::string(1, given), colour(Slot::Text));
        // After a right answer without praise no text is shown, not the last correction.
        const std::string text = right ? runtime::praiseIfWanted(session())
                                       : runtime::correctionIfWanted(session(), std::string(1, rightLetter));
        feedback_.setText(text);
        feedback_.setVisible(!text.empty());
        const std::string line = runtime::timeScoreText(
            session(), taken, runtime::runningScore(session(), tally().all()), 2, runtime::SecondsText::Standard);
        result_.setText(line);
        result_.setVisible(!line.empty());
        if (pausing(parameters_)) {
            wait_.setText(session().texts.waitText);
            wait_.show();
            continueAfter(parameters_.pause);
        }
    }

    const PictureParameters& parameters_;
    const Pictures& pictures_;
    PictureOutcome& outcome_;
    const bool adaptive_;
    double displaySeconds_ = 0;
    PictureTask task_;
    double answerX_ = 0;
    platform::Timer eraseTimer_;
    std::deque<runtime::LabelButton> buttons_;
    platform::Label feedback_{*this, scaled({.bounds = {0, 405, 640, 22},
                                             .textColour = colour(Slot::Text),
                                             .align = platform::Alignment::Centre,
                                             .visible = false})};
    platform::Label result_{*this, scaled({.bounds = {0, 428, 640, 17},
                                           .font = {.pointSize = 9.75, .bold = true},
                                           .textColour = colour(Slot::Text),
                                           .align = platform::Alignment::Centre,
                                           .visible = false})};
    platform::Label wait_{*this, scaled({.bounds = {0, 450, 640, 20},
                                         .font = {.pointSize = 9.75, .bold = true},
                                         .textColour = colour(Slot::Text),
                                         .align = platform::Alignment::Centre,
                                         .visible = false})};
};

}  // namespace

Pictures loadSearchPictures(runtime::Session& session, const PictureParameters& parameters) {
    runtime::reachStep(session, runtime::RecordStep::TaskForm);
    const runtime::Place place(session, "sneunte: Load");
    const std::string path = session.file(formats::Path::VectorPictures, parameters.pictureFile);
    Pictures pictures{.file = runtime::loadPictures(session, path, {parameters.firstPicture, parameters.lastPicture})};
    const std::string header = pictures.file.header;
    runtime::require(static_cast<int>(header.size()) >= parameters.lastPicture + 1,
                     "the picture file's header lacks a letter for each picture");
    pictures.letters = base::upper(header.substr(parameters.firstPicture, parameters.pictureCount()));
    return pictures;
}

runtime::Tally playPictureSearch(runtime::Session& session, const PictureParameters& parameters,
                                 const Pictures& pictures, PictureOutcome& outcome) {
    applyScheme(session, parameters.schemeIndex);
    return PictureForm(session, parameters, pictures, outcome).play();
}

}  // namespace seek
