#include <cmath>

#include "base/number.h"
#include "base/text.h"
#include "exercises/6lore/captions.h"
#include "exercises/6lore/forms.h"
#include "exercises/6lore/lesson_form.h"
#include "runtime/forms/demo_form.h"
#include "runtime/forms/notices.h"
#include "runtime/run/palette.h"
#include "runtime/run/texts.h"

namespace lore {
namespace {

using platform::Point;

constexpr int itemsPerRow = 4;
constexpr int itemsPerPage = 2 * itemsPerRow;

/// Pages of eight items, each shown in all the ways in which the tasks will show it.
class ItemPages : public runtime::DemoForm {
public:
    ItemPages(runtime::Session& session, const Lesson& lesson, double limit)
        : runtime::DemoForm(session, layout(session, limit)), lesson_(lesson) {}

private:
    /// The buttons a little above the bottom edge, where a full screen would cut off their lower border.
    static runtime::DemoLayout layout(const runtime::Session& session, double limit) {
        return {
            .forward = {.bounds = {144, 450, 100, 25}},
            .back = {.bounds = {272, 450, 100, 25}},
            .end = {.bounds = {392, 450, 100, 25}},
            .seconds = {.bounds = {220, 8, 200, 20},
                        .textColour = session.palette[Slot::Text],
                        .align = platform::Alignment::Centre},
            .limit = limit,
        };
    }

    void turnPage(int direction) override {
        const int count = lesson_.itemCount();
        first_ = ((first_ + direction * itemsPerPage) % count + count) % count;
    }

    std::string secondsText(double seconds) const override {
        return runtime::fillIn(lesson_.texts[Text::DemoSeconds], base::str(std::floor(seconds)));
    }

    void drawPage() override {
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

    const Lesson& lesson_;
    int first_ = 0;
};

}  // namespace

double showDemonstration(runtime::Session& session, const Lesson& lesson, double limit) {
    ItemPages form(session, lesson, limit);
    form.run();
    const double seconds = form.elapsed();
    if (form.timeIsUp()) runtime::showDemoEnd(session);
    return seconds;
}

}  // namespace lore
