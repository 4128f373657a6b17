#include "runtime/forms/demo_form.h"

#include "base/number.h"
#include "base/text.h"
#include "exercises/6addup/field.h"
#include "exercises/6addup/forms.h"
#include "runtime/run/palette.h"

namespace addup {
namespace {

/// The field with every row solved: the quantity at the left and its answer in the target cell, for a few
/// consecutive numbers at a time.
class SolvedRows : public runtime::DemoForm {
public:
    SolvedRows(runtime::Session& session, const Lesson& lesson, double limit)
        : runtime::DemoForm(session, layout(session, limit)), lesson_(lesson), start_(lesson.parameters.rangeMin) {}

private:
    static runtime::DemoLayout layout(const runtime::Session& session, double limit) {
        const int secondsLeft = session.has(formats::General::CancelButton) ? 619 - 200 - 10 : 640 - 200 - 10;
        return {
            .place = "formdemo",
            .forward = {.bounds = {144, 455, 100, 25}},
            .back = {.bounds = {272, 455, 100, 25}},
            .end = {.bounds = {392, 455, 100, 25}},
            .seconds = {.bounds = {secondsLeft, 4, 200, 20},
                        .font = {.pointSize = 9.75},
                        .textColour = session.palette[Slot::Text],
                        .align = platform::Alignment::Right},
            .limit = limit,
            .closingText = session.texts.demoEndText,
            .closingTop = 176,
        };
    }

    void turnPage(int direction) override {
        const Parameters& parameters = lesson_.parameters;
        start_ = direction > 0 ? demoForward(start_, parameters) : demoBack(start_, parameters);
    }

    std::string secondsText(double seconds) const override {
        return " " +
               base::replace(lesson_.parameters.texts[Text::DemoSeconds], " /", base::str(static_cast<int>(seconds)));
    }

    void drawPage() override {
        const Parameters& parameters = lesson_.parameters;
        wipe();
        FieldPainter painter(*this, lesson_.pictures);
        painter.grid(parameters.rowCount);
        std::vector<int> numbers(parameters.rowCount);
        for (int row = 0; row < parameters.rowCount; ++row) numbers[row] = start_ + row;
        const int kindBits = parameters.objectKindBits();
        painter.quantities(parameters, numbers,
                           parameters.has(Option::NumberPictures) || parameters.has(Option::Blocks)
                               ? 0
                               : pickObjectPicture(kindBits, session().random));
        if (parameters.has(Option::Blocks)) {
            const int object = pickObjectPicture(kindBits, session().random);
            for (int row = 0; row < parameters.rowCount; ++row) {
                for (int slot = 0; slot < numbers[row] && slot < blockSlots; ++slot)
                    painter.object(object, {fieldLeft + cellWidth, fieldTop + rowHeight * row}, fillOrder()[slot]);
            }
        } else {
            painter.numerals(numbers, true);
        }
    }

    const Lesson& lesson_;
    int start_;
};

}  // namespace

double showDemonstration(runtime::Session& session, const Lesson& lesson, double limit) {
    SolvedRows form(session, lesson, limit);
    form.run();
    return form.elapsed();
}

}  // namespace addup
