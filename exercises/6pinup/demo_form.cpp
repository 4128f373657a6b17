#include "runtime/forms/demo_form.h"
#include "base/number.h"
#include "base/text.h"
#include "exercises/6pinup/forms.h"
#include "exercises/6pinup/map_drawing.h"
#include "runtime/run/palette.h"

namespace pinup {
namespace {

/// Each task of the variant solved: its map, its points in the mark colour and each name beside its point.
class SolvedMaps : public runtime::DemoForm {
public:
    SolvedMaps(runtime::Session& session, const Lesson& lesson, const std::vector<int>& block, double limit)
        : runtime::DemoForm(session, layout(session, limit)), lesson_(lesson), block_(block) {}

private:
    static runtime::DemoLayout layout(const runtime::Session& session, double limit) {
        const platform::Font buttonFont{.family = "MS Sans Serif", .pointSize = 9.75};
        return {
            .place = "form2:load",
            .forward = {.bounds = {80, 440, 120, 30}, .font = buttonFont},
            .back = {.bounds = {260, 440, 120, 30}, .font = buttonFont},
            .end = {.bounds = {440, 440, 120, 30}, .font = buttonFont},
            .seconds = {.bounds = {450, 5, 150, 33},
                        .textColour = session.palette[Slot::Text],
                        .align = platform::Alignment::Right},
            .limit = limit,
            .endAtLimit = false,
            .closingText = session.texts.demoEndText,
        };
    }

    void turnPage(int direction) override {
        const int count = static_cast<int>(block_.size());
        page_ = (page_ + direction + count) % count;
    }

    std::string secondsText(double seconds) const override {
        return " " + base::replace(lesson_.parameters.texts[Text::DemoSeconds], " /", base::str(base::toInt(seconds)));
    }

    void drawPage() override {
        wipe(colour(Slot::Background));
        const Task& task = lesson_.tasks.at(block_.at(page_));
        const std::vector<platform::Point> points = drawMap(*this, lesson_, task, Slot::Mark);
        for (size_t tag = 0; tag < points.size(); ++tag) {
            canvas().drawText(platform::PointF(besidePoint(*this, points[tag])), task.tags[tag].name, nameFont(*this),
                              colour(Slot::Text));
        }
    }

    const Lesson& lesson_;
    const std::vector<int>& block_;
    int page_ = 0;
};

}  // namespace

double showDemonstration(runtime::Session& session, const Lesson& lesson, const std::vector<int>& block, double limit) {
    SolvedMaps form(session, lesson, block, limit);
    form.run();
    return form.elapsed();
}

}  // namespace pinup
