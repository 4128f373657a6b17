#include "exercises/6tone/scale_rows.h"

#include "base/text.h"
#include "runtime/form/fitting.h"

namespace tone {
namespace {

constexpr double rowPointSize = 14;
constexpr int rowHeight = 25;

platform::Look heading(const runtime::ExerciseForm& form, runtime::DesignRect bounds, const std::string& text,
                       platform::Alignment align) {
    return form.scaled({.bounds = bounds, .text = text, .textColour = form.colour(Slot::Heading), .align = align});
}

}  // namespace

ScaleRows::ScaleRows(runtime::ExerciseForm& form, const Parameters& parameters)
    : form_(form),
      // The headings meet above the line between the two columns.
      noteHeading_(form,
                   heading(form, {0, 40, 300, 33}, parameters.texts[Text::NoteHeading], platform::Alignment::Right)),
      stepHeading_(form,
                   heading(form, {330, 40, 300, 33}, parameters.texts[Text::StepHeading], platform::Alignment::Left)),
      title_(form, heading(form, {220, 0, 200, 33}, parameters.texts[Text::Title], platform::Alignment::Centre)) {
    for (platform::Label* label : {&noteHeading_, &stepHeading_, &title_}) {
        runtime::setFittedText(*label, label->text(), label->font());
    }
    // A scale of many rows starts lower, so that its top row stays below the headings.
    const int base = parameters.rowCount() > 9 ? 390 : 300;
    for (int row = 1; row <= parameters.rowCount(); ++row) {
        const auto look = [&](int left, const std::string& text) {
            return form.scaled({.bounds = {left, base - row * rowHeight, 90, rowHeight},
                                .text = base::trim(text),
                                .font = {.pointSize = rowPointSize},
                                .textColour = form.colour(Slot::Row),
                                .align = platform::Alignment::Centre,
                                .middle = true});
        };
        const NoteRow& note = parameters.row(row);
        notes_.emplace_back(form, look(230, note.name()));
        steps_.emplace_back(form, look(320, fnpart(note.line, 3)));
        notes_.back().onClick = steps_.back().onClick = [this, row] {
            if (onClick) onClick(row);
        };
    }
}

// The rows that the scale lacks are no fault here: the task that asks for one reports it.
void ScaleRows::colour(int row, Slot slot) {
    if (row < 1 || row > static_cast<int>(notes_.size())) return;
    notes_.at(row - 1).setTextColour(form_.colour(slot));
    steps_.at(row - 1).setTextColour(form_.colour(slot));
}

void ScaleRows::frame(int row, Slot slot) {
    if (row < 1 || row > static_cast<int>(notes_.size())) return;
    // Around both labels as they stand on the screen.
    const platform::Rect notePixels = notes_.at(row - 1).bounds();
    const platform::Rect stepPixels = steps_.at(row - 1).bounds();
    form_.canvas().frameRect(
        platform::Rect::fromEdges(notePixels.x, notePixels.y, stepPixels.right() + 1, notePixels.bottom()),
        form_.colour(slot));
}

void ScaleRows::hide() {
    for (platform::Label& label : notes_) label.hide();
    for (platform::Label& label : steps_) label.hide();
    noteHeading_.hide();
    stepHeading_.hide();
    title_.hide();
}

}  // namespace tone
