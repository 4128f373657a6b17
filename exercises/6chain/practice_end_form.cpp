// The end of the practice: its six result lines, the closing text, and the continue label.

#include "base/text.h"
#include "exercises/6chain/forms.h"
#include "runtime/form/exercise_form.h"
#include "runtime/run/palette.h"

namespace chain {
namespace {

class PracticeEndForm : public runtime::ExerciseForm {
public:
    PracticeEndForm(runtime::Session& session, const std::vector<std::string>& lines)
        : ExerciseForm(session, {.place = "PEnde",
                                 .pointSize = 14.25,
                                 .continueBounds = {270, 420, 120, 30},
                                 // Holding the key that ends the practice cannot start the counted run.
                                 .continueOnRelease = true}) {
        std::string text;
        for (const std::string& line : lines) text += "\n" + line;
        results_.setText(text);
        offerContinue();
    }

private:
    platform::Font bold() const { return {.pointSize = 12, .bold = true}; }

    platform::Label results_{*this, scaled({.bounds = {0, 100, runtime::designWidth, 200},
                                            .font = bold(),
                                            .textColour = colour(runtime::Palette::text),
                                            .align = platform::Alignment::Centre})};
    platform::Label closing_{*this, scaled({.bounds = {0, 380, runtime::designWidth, 30},
                                            .text = session().texts.practiceEndText,
                                            .font = bold(),
                                            .textColour = colour(runtime::Palette::text),
                                            .align = platform::Alignment::Centre})};
};

}  // namespace

void showPracticeEnd(runtime::Session& session, const std::vector<std::string>& lines) {
    PracticeEndForm(session, lines).run();
}

}  // namespace chain
