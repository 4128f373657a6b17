// Colour words drawn with letter pictures, each in an ink: the client says whether every word is in its own colour.

#include <algorithm>

#include "exercises/6hue/forms.h"
#include "runtime/form/buttons.h"
#include "runtime/forms/task_form.h"
#include "runtime/run/ending.h"
#include "runtime/run/feedback.h"
#include "runtime/run/palette.h"
#include "runtime/run/require.h"

namespace hue {
namespace {

/// Draws the words of the rows, one a row, each in the palette slot of its row.
void drawRows(runtime::ExerciseForm& form, const VectorText& letters, const YesNoParameters& parameters,
              const std::vector<std::string>& words) {
    runtime::Session& session = form.session();
    const int rows = static_cast<int>(words.size());
    for (int row = 1; row <= rows; ++row) {
        const std::string& word = words[static_cast<size_t>(row - 1)];
        const int width = letters.width(word, parameters.letterSize);
        const double left = YesNoParameters::rowLeft(row, width, rows);
        const double top = row * parameters.rowPitch() + parameters.rowOffset();
        letters.draw(session.pictures.value(), form.canvas(), session.palette.slots(),
                     form.sketch().at({left, top}).rounded(), word,
                     {.colour = row, .scale = form.scale().scaleX(parameters.letterSize), .fill = parameters.filled});
    }
}

/// Every colour of the run in its own ink, laid out as the tasks will be, until the client goes on or its seconds
/// have passed.
class YesNoDemo : public TimedDemo {
public:
    YesNoDemo(runtime::Session& session, const Alternative& alternative, const YesNoParameters& parameters,
              const VectorText& letters)
        : TimedDemo(session, {.place = "DemoOKTyp", .continueBounds = {280, 440, 80, 30}}),
          alternative_(alternative),
          parameters_(parameters),
          letters_(letters) {}

private:
    /// On a text colour other than black and a background other than grey the title stands out in a grey bar.
    platform::Look titleLook() {
        runtime::DesignLook look{
            .bounds = {30, 10, 580, 20},
            .text = alternative_.texts[Text::DemoTitle] + ": " + alternative_.texts[Text::DemoSubtitle],
            .font = {.pointSize = 12},
            .textColour = colour(Slot::Text),
            .align = platform::Alignment::Centre};
        if (alternative_.textIndex != 0 && alternative_.backIndex != 7) {
            look.textColour = colour(Slot::Background);
            look.backColour = session().palette.tableEntry(7);
        }
        return scaled(look);
    }

    void onActivate() override {
        wipe();
        std::vector<std::string> words;
        for (const ColourEntry& entry : parameters_.colours) words.push_back(entry.word);
        drawRows(*this, letters_, parameters_, words);
        offerTimedContinue(parameters_.demoSeconds);
    }

    const Alternative& alternative_;
    const YesNoParameters& parameters_;
    const VectorText& letters_;
    platform::Label title_{*this, titleLook()};
};

constexpr runtime::TaskLayout layout{
    .form = {.place = "OKTyp: newTask", .pointSize = 14.25, .continueBounds = {280, 440, 80, 30}},
    .taskNumber = {.bounds = {550, 2, 60, 33}, .pointSize = 12, .slot = static_cast<int>(Slot::Text)},
    .firstHalf = runtime::FirstHalf::RoundedDown};

class YesNoForm : public runtime::TaskForm {
public:
    YesNoForm(runtime::Session& session, const Alternative& alternative, const YesNoParameters& parameters,
              const VectorText& letters)
        : TaskForm(session, layout), alternative_(alternative), parameters_(parameters), letters_(letters) {
        yes_.onClick = [this] { judge(true); };
        no_.onClick = [this] { judge(false); };
    }

private:
    int colours() const { return static_cast<int>(parameters_.colours.size()); }

    void presentTask() override {
        const runtime::Place place(session(), "OKTyp: newTask");
        for (platform::Control* control : {&question_, &saidYes_, &saidNo_, &verdict_}) control->hide();
        wipe();
        base::Random& random = session().random;
        const int n = parameters_.words;
        allMatch_ = true;
        int oddRow = 0;
        if (random.unit() < parameters_.mismatch) {
            allMatch_ = false;
            oddRow = random.between(1, n);
        }
        std::vector<int> named;
        while (static_cast<int>(named.size()) < n) {
            const int drawn = random.between(1, colours());
            if (std::ranges::find(named, drawn) == named.end()) named.push_back(drawn);
        }
        std::vector<std::string> words;
        runtime::Palette& palette = session().palette;
        for (int row = 1; row <= n; ++row) {
            int index = entry(named[row - 1]).index;
            if (row == oddRow) {
                // A colour that none of the task's words names; the list has one, as its loading made sure.
                const auto namedIndex = [&](int candidate) {
                    return std::ranges::any_of(named, [&](int colour) { return entry(colour).index == candidate; });
                };
                do index = entry(random.between(1, colours())).index;
                while (namedIndex(index));
            }
            palette.set(row, palette.tableEntry(index));
            words.push_back(entry(named[row - 1]).word);
        }
        drawRows(*this, letters_, parameters_, words);
        yes_.show();
        no_.show();
        question_.show();
        startAnswer();
    }

    const ColourEntry& entry(int colour) const { return parameters_.colours.at(static_cast<size_t>(colour - 1)); }

    void judge(bool saidYes) {
        const runtime::Place place(session(), "OKTyp: feedback");
        yes_.hide();
        no_.hide();
        (saidYes ? saidYes_ : saidNo_).show();
        const bool right = saidYes == allMatch_;
        const double seconds = answer({.right = right});
        std::string line = right ? runtime::praiseIfWanted(session()) : runtime::errorLineIfWanted(session());
        if (!alternative_.has(Option::HideTimeScore)) {
            const std::string times =
                runtime::timeScoreText(session(), seconds, runtime::runningScore(session(), tally().all()));
            if (!times.empty()) line = line.empty() ? times : line + " " + times;
        }
        verdict_.setText(line);
        verdict_.show();
    }

    platform::Look answerWord(const std::string& word) const {
        return scaled({.bounds = {325, 380, 315, 20},
                       .text = word,
                       .font = {.pointSize = 9.75},
                       .textColour = colour(Slot::Text),
                       .visible = false});
    }

    platform::Look button(int left, const std::string& caption) const {
        return scaled({.bounds = {left, 440, 59, 30}, .text = caption, .font = {.pointSize = 9}, .visible = false});
    }

    const Alternative& alternative_;
    const YesNoParameters& parameters_;
    const VectorText& letters_;
    bool allMatch_ = true;

    platform::Label question_{*this, scaled({.bounds = {0, 380, 319, 20},
                                             .text = question(alternative_.texts[parameters_.instruction]),
                                             .font = {.pointSize = 9.75, .bold = true},
                                             .textColour = colour(Slot::Text),
                                             .align = platform::Alignment::Right,
                                             .visible = false})};
    platform::Label saidYes_{*this, answerWord(session().texts.yesWord)};
    platform::Label saidNo_{*this, answerWord(session().texts.noWord)};
    platform::Label verdict_{*this, scaled({.bounds = {0, 410, 640, 20},
                                            .font = {.pointSize = 9.75, .bold = true},
                                            .textColour = colour(Slot::Info),
                                            .align = platform::Alignment::Centre,
                                            .visible = false})};
    runtime::LabelButton yes_{*this, button(260, session().texts.yesWord)};
    runtime::LabelButton no_{*this, button(320, session().texts.noWord)};
    // The letters answer when they are released.
    runtime::CaptionKey yesKey_{*this, yes_, false, runtime::KeyPress::Release};
    runtime::CaptionKey noKey_{*this, no_, false, runtime::KeyPress::Release};
};

}  // namespace

void showYesNoDemo(runtime::Session& session, const Alternative& alternative, const YesNoParameters& parameters,
                   const VectorText& letters) {
    runtime::Palette& palette = session.palette;
    for (size_t colour = 0; colour < parameters.colours.size(); ++colour)
        palette.set(static_cast<int>(colour) + 1, palette.tableEntry(parameters.colours[colour].index));
    YesNoDemo(session, alternative, parameters, letters).run();
}

runtime::Tally playYesNo(runtime::Session& session, const Alternative& alternative, const YesNoParameters& parameters,
                         const VectorText& letters) {
    return YesNoForm(session, alternative, parameters, letters).play();
}

}  // namespace hue
