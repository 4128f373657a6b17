// The key task: a text, perhaps with a large arrow behind it, asks for its key.

#include "base/number.h"
#include "base/text.h"
#include "exercises/6seek/forms.h"
#include "runtime/forms/task_form.h"
#include "runtime/run/feedback.h"

namespace seek {
namespace {

enum class Slot { Background = 0, Time = 1, Text = 4 };

constexpr double textTop = 180;
constexpr double timeTop = 440;
constexpr double pauseSeconds = 1;

/// The arrows in design pixels from the top left corner of their box.
constexpr runtime::DesignPoint upArrow[] = {{0, 4}, {4, 0}, {8, 4}, {5, 4}, {5, 22}, {3, 22}, {3, 4}};
constexpr runtime::DesignPoint downArrow[] = {{0, 18}, {4, 22}, {8, 18}, {5, 18}, {5, 0}, {3, 0}, {3, 18}};

int heldBits(const platform::Modifiers& held) {
    return (held.shift ? 1 : 0) | (held.ctrl ? 2 : 0) | (held.alt ? 4 : 0);
}

class ArrowForm : public runtime::TaskForm {
public:
    ArrowForm(runtime::Session& session, const KeyTaskParameters& parameters, int& lastItem, PenaltyAccount& account)
        : TaskForm(session, {.form = {.place = "stas", .pointSize = 24},
                             .input = {.onlyWhileAnswering = true},
                             .sounds = runtime::AnswerSounds::None,
                             .after = runtime::AfterAnswer::Stay}),
          parameters_(parameters),
          lastItem_(lastItem),
          account_(account) {
        account_ = {};
    }

private:
    void presentTask() override {
        wipe();
        const int count = static_cast<int>(parameters_.items.size());
        do {
            item_ = session().random.below(count);
        } while (item_ == lastItem_);
        lastItem_ = item_;
        const KeyItem& item = parameters_.items[item_];
        const std::string text = base::decode(item.text, session().codePage());
        const platform::Font font = textFont();
        // Centred in whole screen pixels; the arrow follows the text as wide as it stands on the screen.
        const platform::PointF centrePixel = sketch().at({319, textTop});
        const double left = centrePixel.x - platform::textWidth(font, text) / 2;
        const double top = centrePixel.y;
        canvas().drawText({left, top}, text, font, colour(Slot::Text));
        const platform::PointF arrowPixel =
            platform::PointF{left + platform::textWidth(font, text), top} + scale().stepPixels({4, 6});
        if (item.upMark) drawArrow(upArrow, arrowPixel);
        if (item.downMark) drawArrow(downArrow, arrowPixel);
        errorsBefore_ = account_.errors;
        startAnswer();
    }

    platform::Font textFont() const {
        platform::Font font = scale().font(24);
        font.family = "Times New Roman";
        font.bold = true;
        return font;
    }

    /// The shape's corners lie their design lengths from `cornerPixel`.
    void drawArrow(const runtime::DesignPoint (&shape)[7], platform::PointF cornerPixel) {
        std::vector<platform::PointF> corners;
        for (const runtime::DesignPoint& corner : shape) {
            corners.push_back(cornerPixel + scale().stepPixels(corner));
        }
        canvas().polygon(corners, colour(Slot::Text), colour(Slot::Text));
    }

    void onKey(platform::KeyEvent& key) override {
        if (key.code == platform::key::shift || key.code == platform::key::ctrl || key.code == platform::key::alt) {
            return;
        }
        const KeyItem& item = parameters_.items[item_];
        if (!item.matches(key.code, heldBits(key.held), parameters_.has(KeyTaskOption::ShiftMatters))) {
            ++account_.errors;
            return runtime::playWarn(session());
        }
        const long long errors = account_.errors - errorsBefore_;
        const double seconds = answer({.right = true,
                                       .value = static_cast<int>(std::min<long long>(errors, 32767)),
                                       .item = item_,
                                       .wrongCount = static_cast<int>(std::min<long long>(errors, 32767))});
        account_.seconds += seconds;
        const runtime::Phase& phase = session().phase;
        if (phase.taskNo <= phase.taskCount / 2.0) {
            account_.halfSeconds = account_.seconds;
            account_.halfErrors = account_.errors;
        }
        printCentred({319, timeTop}, base::str(base::ROUNDX(seconds, 2)), colour(Slot::Time), textFont());
        continueAfter(pauseSeconds);
    }

    const KeyTaskParameters& parameters_;
    int& lastItem_;
    PenaltyAccount& account_;
    int item_ = 0;
    long long errorsBefore_ = 0;
};

}  // namespace

runtime::Tally playArrowKeys(runtime::Session& session, const KeyTaskParameters& parameters, int& lastItem,
                             PenaltyAccount& account) {
    return ArrowForm(session, parameters, lastItem, account).play();
}

}  // namespace seek
