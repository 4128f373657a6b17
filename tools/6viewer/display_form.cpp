#include "tools/6viewer/display_form.h"

#include <algorithm>

#include "platform/application.h"
#include "platform/font.h"
#include "runtime/form/exercise_form.h"

namespace viewer {

namespace {

constexpr platform::Colour grey{160, 160, 160};

runtime::FormStyle displayStyle(std::string_view place, bool greyBack) {
    return {.place = place, .pointSize = viewerPointSize, .plainColours = greyBack, .neverCancelButton = true};
}

class QuestionForm : public platform::Form {
public:
    /// The question's lines are at most `width` wide; `more` is the height of those after the first.
    QuestionForm(const runtime::Scale& scale, platform::Rect area, const std::string& title,
                 const std::string& question, int width, int more)
        : Form(area) {
        const platform::Font font = scale.font(viewerPointSize);
        const auto down = [&](int y) { return platform::toPixel(scale.scaleY(y)); };
        const int buttonWidth = platform::toPixel(scale.scaleX(65));
        setTitle(title);
        setBackColour(platform::colours::window);
        title_.setLook({.bounds = {0, 0, area.width, down(20)},
                        .text = ' ' + title,
                        .font = font,
                        .textColour = platform::colours::white,
                        .backColour = platform::colours::darkBlue,
                        .middle = true});
        question_.setLook({.bounds = {(area.width - width) / 2, down(36), width, down(20) + more},
                           .text = question,
                           .font = font,
                           .align = platform::Alignment::Centre});
        const int gap = buttonWidth / 4;
        const int left = (area.width - 2 * buttonWidth - gap) / 2;
        yes_.setLook({.bounds = {left, down(73) + more, buttonWidth, down(24)}, .text = "Yes", .font = font});
        no_.setLook(
            {.bounds = {left + buttonWidth + gap, down(73) + more, buttonWidth, down(24)}, .text = "No", .font = font});
        yes_.onClick = [this] {
            answer = true;
            close();
        };
        no_.onClick = [this] { close(); };
        no_.clickedByEscape = true;
        no_.setFocus();
    }

    bool answer = false;

private:
    void onPaint() override { canvas().frameRect(Rect::at({}, bounds().size()), platform::colours::darkBlue); }
    void onCloseRequest() override { close(); }

    using Rect = platform::Rect;
    platform::Label title_{*this};
    platform::Label question_{*this};
    platform::Button yes_{*this};
    platform::Button no_{*this};
};

}  // namespace

DisplayForm::DisplayForm(Viewer& viewer, std::string_view place, bool greyBack)
    : ExerciseForm(viewer.session, displayStyle(place, greyBack)),
      viewer_(viewer),
      cancelField_(*this, scaled({.bounds = runtime::cancelButtonBounds})) {
    if (greyBack) setBackColour(grey);
    cancelField_.onClick = [this] { leave(); };
}

void DisplayForm::onKey(platform::KeyEvent& key) {
    if (key.code == platform::key::escape) {
        key.swallow();
        leave();
        return;
    }
    onOtherKey(key);
}

void DisplayForm::onCancel() {
    platform::endProgram();
}

bool askYesNo(const runtime::Scale& scale, const std::string& title, const std::string& question) {
    const platform::Font font = scale.font(viewerPointSize);
    const platform::Size screen = scale.screen();
    // A question that names a long file breaks over lines, as a message does, rather than running off the screen.
    const int text = std::min(std::max(platform::textWidth(font, question), platform::toPixel(scale.scaleX(200))),
                              screen.width * 3 / 4);
    const int more =
        platform::textHeight(font) * (static_cast<int>(platform::wrapText(font, question, text).size()) - 1);
    const platform::Size size{std::min(text + text / 5, screen.width), platform::toPixel(scale.scaleY(106)) + more};
    const platform::Point corner{(screen.width - size.width) / 2, (screen.height - size.height) / 2};
    QuestionForm form(scale, platform::Rect::at(corner, size), title, question, text, more);
    form.showModal();
    return form.answer;
}

}  // namespace viewer
