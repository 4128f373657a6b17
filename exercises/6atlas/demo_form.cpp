#include <cmath>

#include "base/number.h"
#include "base/text.h"
#include "exercises/6atlas/forms.h"
#include "exercises/6atlas/map_view.h"
#include "platform/font.h"
#include "runtime/forms/demo_form.h"
#include "runtime/run/feedback.h"
#include "runtime/run/palette.h"

namespace atlas {
namespace {

/// The map with one place after the other: its prompt and its mark, forward, back and round again.
class PlacesForm : public runtime::DemoForm {
public:
    PlacesForm(runtime::Session& session, Lesson& lesson, double limit)
        : runtime::DemoForm(session, layout(session, lesson, limit)), lesson_(lesson), practice_(limit > 0) {}

private:
    static runtime::DemoLayout layout(const runtime::Session& session, const Lesson& lesson, double limit) {
        const platform::Font buttonFont{.family = "MS Sans Serif", .pointSize = 8.25};
        const int textRows = lesson.header.textRows();
        const bool right = lesson.header.buttonsHigher;
        // The buttons stand in the last text row, or at the right edge higher up.
        const int bottom = std::min(479 - 25, (textRows - 1) * 16);
        const auto button = [&](int left, int highTop) {
            return runtime::DesignLook{.bounds = right ? runtime::DesignRect{540, highTop, 100, 25}
                                                       : runtime::DesignRect{left, bottom, 100, 25},
                                       .font = buttonFont};
        };
        const bool row5 = lesson.header.labelsInRow5;
        return {
            .place = "formdemo",
            .pointSize = 9.75,
            .forward = button(144, 304),
            .back = button(272, 336),
            .end = button(392, 368),
            .seconds = {.bounds = row5 ? runtime::DesignRect{585, 80, 50, 16} : runtime::DesignRect{520, 2, 90, 14},
                        .textColour = session.palette[1],
                        .align = platform::Alignment::Right},
            .limit = limit,
            .endAtLimit = false,
            .closingText = limit > 0 ? session.texts.demoEndText : std::string(),
            .closingTop = static_cast<double>(bottom),
            .closingSeconds = 3,
        };
    }

    void turnPage(int direction) override {
        view_.hidePlace(lesson_.parameters.demoDisplay);
        const int last = view_.places().lastIndex();
        place_ += direction;
        if (place_ > last) place_ = 0;
        if (place_ < 0) place_ = last;
    }

    std::string secondsText(double seconds) const override {
        if (!practice_) return {};
        const std::string count = base::str(base::toInt(std::floor(seconds)));
        if (!lesson_.header.labelsInRow5) {
            return " " + base::replace(lesson_.parameters.texts[Text::PracticeLabels], " /", count);
        }
        return base::trim(count);
    }

    void drawPage() override {
        if (!drawn_) {
            wipe(colour(0));
            view_.draw();
            drawn_ = true;
            if (practice_ && lesson_.header.labelsInRow5) {
                before_.show();
                after_.show();
            }
        }
        const int display = lesson_.parameters.demoDisplay;
        view_.drawPrompt(place_, display);
        view_.showPlace(place_, display);
    }

    /// Every key that presses none of the buttons; while the closing text stands, keys do nothing at all.
    void onKey(platform::KeyEvent& key) override {
        if (!finished() && key.code >= '0' && key.code <= 'Z') runtime::playWarn(session());
    }

    static std::string half(const std::string& text, bool second) {
        const size_t slash = text.find('/');
        if (slash == std::string::npos) return second ? std::string() : base::trim(text);
        return base::trim(second ? text.substr(slash + 1) : text.substr(0, slash));
    }

    Lesson& lesson_;
    bool practice_;
    MapView view_{*this, lesson_, MapView::Host::Demonstration};
    int place_ = 0;
    bool drawn_ = false;
    platform::Label before_{*this, scaled({.bounds = {585, 64, 50, 16},
                                           .text = half(lesson_.parameters.texts[Text::PracticeLabels], false),
                                           .textColour = colour(1),
                                           .align = platform::Alignment::Right,
                                           .visible = false})};
    platform::Label after_{*this, scaled({.bounds = {585, 96, 50, 16},
                                          .text = half(lesson_.parameters.texts[Text::PracticeLabels], true),
                                          .textColour = colour(1),
                                          .align = platform::Alignment::Right,
                                          .visible = false})};
};

}  // namespace

double showPlaces(runtime::Session& session, Lesson& lesson, double limit) {
    PlacesForm form(session, lesson, limit);
    form.run();
    return form.elapsed();
}

}  // namespace atlas
