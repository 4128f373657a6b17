#include <cmath>

#include "base/number.h"
#include "base/text.h"
#include "exercises/6lore/captions.h"
#include "exercises/6lore/forms.h"
#include "exercises/6lore/lesson_form.h"
#include "platform/clock.h"
#include "runtime/buttons.h"
#include "runtime/notices.h"
#include "runtime/texts.h"

namespace lore {
namespace {

using platform::Point;

constexpr int itemsPerRow = 4;
constexpr int itemsPerPage = 2 * itemsPerRow;

/// Pages of eight items, each shown in all the ways in which the tasks will show it.
class DemoForm : public runtime::ExerciseForm {
public:
    DemoForm(runtime::Session& session, const Lesson& lesson, double limit)
        : ExerciseForm(session, {.place = "formdemo"}), lesson_(lesson), limit_(limit) {
        forward_.onClick = [this] { turnPage(1); };
        back_.onClick = [this] { turnPage(-1); };
        leave_.onClick = [this] { close(); };
        leave_.clickedByEscape = true;
        timer_.start(1000);
    }

    double elapsed() const { return platform::now() - start_; }
    bool timeIsUp() const { return timeIsUp_; }

private:
    void onActivate() override { drawPage(); }

    void turnPage(int direction) {
        const int count = lesson_.itemCount();
        first_ = ((first_ + direction * itemsPerPage) % count + count) % count;
        drawPage();
        watchClock();
    }

    void watchClock() {
        timeIsUp_ = limit_ > 0 && elapsed() >= limit_;
        if (timeIsUp_) return close();
        seconds_.setText(runtime::fillIn(lesson_.texts[Text::DemoSeconds], base::str(std::floor(elapsed()))));
    }

    void drawPage() {
        wipe();
        for (int place = 0; place < itemsPerPage; ++place) {
            drawItem((first_ + place) % lesson_.itemCount(),
                     {79.0 + place % itemsPerRow * 160, 70.0 + place / itemsPerRow * 220});
        }
    }

    void drawItem(int index, runtime::DesignPoint at) {
        const Item& item = lesson_.items[index];
        for (const RowLook look : rowLooks(lesson_.parameters)) {
            if (look.style == Style::Picture) {
                drawItemPicture(*this, lesson_, index, at, lesson_.parameters.demoPictureSize);
                at.y += 54;
            } else {
                at.y += drawCaption(item, look, at);
            }
        }
        if (lesson_.parameters.has(Option::DemonstrateExtraText)) {
            const std::string& extra = base::at(lesson_.extraTexts, base::toInt(base::val(item.field(1))));
            printAround(*this, base::toInt((at.y + 8) / 16.0 - 1), at.x / 8.0 + 1, "(" + extra + ")");
        }
    }

    /// Returns the height that the caption takes up.
    int drawCaption(const Item& item, RowLook look, runtime::DesignPoint at) {
        const std::string text = item.field(look.field);
        const double column = at.x / 8.0 + 1;
        const bool passesLeftEdge = base::toInt(column - base::length(text) / 2.0) < 1;
        int line = base::toInt((at.y + 8) / 16.0);
        switch (passesLeftEdge ? Style::Wrapped : look.style) {
            case Style::Block:
                for (const std::string& part : blockLines(item))
                    printInCell(*this, ++line, base::toInt(column - 6), part);
                return blockLines(item).back().empty() ? 64 : 80;
            case Style::Badge:
                drawBadge(*this, {at.x, line * 16.0}, line * 16 - 9, text, Slot::DemoBadgeEdge);
                return 48;
            case Style::Wrapped:
                for (const std::string& part : wrapForDemonstration(text)) printAround(*this, line++, column, part);
                return 32;
            default:
                printAround(*this, line, column, text);
                return 32;
        }
    }

    /// A little above the bottom edge, where a full screen would cut off the buttons' lower border.
    platform::Look button(int left, const std::string& caption) const {
        return scaled({.bounds = {left, 450, 100, 25}, .text = caption});
    }

    const Lesson& lesson_;
    const double limit_;
    const double start_ = platform::now();
    int first_ = 0;
    bool timeIsUp_ = false;

    platform::Label seconds_{
        *this,
        scaled({.bounds = {220, 8, 200, 20}, .textColour = colour(Slot::Text), .align = platform::Alignment::Centre})};
    platform::Button forward_{*this, button(144, session().texts.pageForwardCaption)};
    platform::Button back_{*this, button(272, session().texts.pageBackCaption)};
    platform::Button leave_{*this, button(392, session().texts.endDemoCaption)};
    // The first letter of a caption presses its button, which takes the focus as a click would give it.
    runtime::CaptionKey forwardKey_{*this, forward_, true};
    runtime::CaptionKey backKey_{*this, back_, true};
    runtime::CaptionKey leaveKey_{*this, leave_, true};
    platform::Timer timer_{[this] { watchClock(); }};
};

}  // namespace

double showDemonstration(runtime::Session& session, const Lesson& lesson, double limit) {
    DemoForm form(session, lesson, limit);
    form.run();
    const double seconds = form.elapsed();
    if (form.timeIsUp()) runtime::showDemoEnd(session);
    return seconds;
}

}  // namespace lore
