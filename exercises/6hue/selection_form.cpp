#include <algorithm>
#include <cmath>

#include "exercises/6hue/forms.h"
#include "runtime/form/timed_steps.h"
#include "runtime/forms/task_form.h"
#include "runtime/parts/choice_list.h"
#include "runtime/run/ending.h"
#include "runtime/run/feedback.h"

namespace hue {
namespace {

/// The design top of the column of choices.
constexpr double columnTop = 100;

struct ColumnLook {
    double rowHeight;
    double gap;
    double pointSize;
};

ColumnLook lookOf(Subtype subtype) {
    if (subtype == Subtype::FindPatch) return {.rowHeight = 23, .gap = 8, .pointSize = 14};
    return {.rowHeight = 30, .gap = 5, .pointSize = 18};
}

class SelectionForm : public runtime::TaskForm {
public:
    SelectionForm(runtime::Session& session, const Alternative& alternative, SelectionRules& rules, Subtype subtype)
        : TaskForm(session,
                   {.form = {.place = "STyp: NewTask", .continueBounds = {280, 423, 80, 30}},
                    .taskNumber = {.bounds = {550, 2, 60, 33}, .pointSize = 12, .slot = static_cast<int>(Slot::Text)},
                    .ok = runtime::OkButtonStyle{.bounds = runtime::DesignRect{260, 420, 120, 33}, .pointSize = 14},
                    .firstHalf = runtime::FirstHalf::RoundedDown}),
          alternative_(alternative),
          rules_(rules),
          subtype_(subtype),
          look_(lookOf(subtype)) {
        okButton().onClick = [this] { list_.choose(); };
        measureColumn();
    }

private:
    /// As wide as the widest word with two blanks before it, and a quarter more; patches alone are 130 wide.
    void measureColumn() {
        if (subtype_ == Subtype::FindPatch) {
            width_ = 130;
            return;
        }
        const platform::Font font = scale().font(look_.pointSize);
        int widest = 0;
        for (int colour = 1; colour <= rules_.colourCount(); ++colour) {
            widest = std::max(widest, platform::textWidth(font, "  " + rules_.word(colour)));
        }
        width_ = std::round(scale().unscaleX(widest) * 1.25);
    }

    double pitch() const { return 2 * look_.gap + look_.rowHeight; }
    double left() const { return 320 - width_ / 2; }
    double rowTop(int row) const { return columnTop + look_.gap + pitch() * row; }

    void presentTask() override {
        wipe();
        task_ = rules_.next(subtype_);
        printCentred({320, 32}, task_.question, colour(Slot::Text), scale().font(18));
        if (task_.square != 0) sketch().fillBox({40, 120}, {120, 200}, colour(task_.square));
        std::vector<std::string> words;
        for (const ChoiceRow& row : task_.rows) words.push_back(row.word);
        list_.preselect(0);
        list_.open(words, {.left = 320,
                           .centred = true,
                           .width = width_ + 2 * look_.gap,
                           .top = columnTop,
                           .rowHeight = pitch(),
                           .frameColour = colour(Slot::Text)});
        for (int row = 0; row < static_cast<int>(task_.rows.size()); ++row) drawRow(row, task_.rows[row]);
        startAnswer();
    }

    void drawRow(int row, const ChoiceRow& choice) {
        const double top = rowTop(row);
        if (choice.patch != 0)
            sketch().fillBox({left(), top}, {left() + width_, top + look_.rowHeight}, colour(choice.patch));
        if (!choice.word.empty()) printWord(row, choice.word, colour(choice.ink));
    }

    void printWord(int row, const std::string& word, platform::Colour ink) {
        sketch().text({left(), rowTop(row)}, "  " + word, scale().font(look_.pointSize), ink);
    }

    void judge(int row) {
        const bool right = row == task_.target;
        if (subtype_ == Subtype::NameSquare) {
            // The right word, over its own row in its own colour, after every answer.
            const platform::PointF at = sketch().at({left(), rowTop(task_.target)});
            canvas().drawText({at.x + scale().scaleX(1), at.y + scale().scaleY(1)}, "  " + rules_.word(task_.square),
                              scale().font(look_.pointSize), colour(task_.square));
        } else if (!right) {
            list_.pointFromRight(task_.target, colour(Slot::Text));
        }
        const double seconds = answer({.right = right});
        showVerdict(*this, alternative_, right, seconds);
    }

    const Alternative& alternative_;
    SelectionRules& rules_;
    Subtype subtype_;
    ColumnLook look_;
    double width_ = 0;
    SelectionTask task_;
    runtime::ChoiceList list_{*this, [this](int row) { judge(row); }};
};

class BetweenBlocks : public runtime::ExerciseForm {
public:
    BetweenBlocks(runtime::Session& session, const Alternative& alternative)
        : ExerciseForm(session, {.place = "STyp: NewTask"}), alternative_(alternative) {}

private:
    void onActivate() override {
        wipe();
        printCentred({320, 144}, alternative_.texts[Text::BetweenBlocks], colour(Slot::Text), scale().font(18));
        steps_.then(3, [this] { close(); });
        steps_.start();
    }

    const Alternative& alternative_;
    runtime::TimedSteps steps_;
};

}  // namespace

void showVerdict(runtime::TaskForm& form, const Alternative& alternative, bool right, double seconds,
                 const VerdictLook& look) {
    runtime::Session& session = form.session();
    const std::string line = right ? runtime::praiseIfWanted(session) : runtime::errorLineIfWanted(session);
    if (!line.empty())
        form.printCentred(look.lineAt, line, form.colour(Slot::Info), form.scale().font(look.linePoints));
    if (!alternative.has(Option::HideTimeScore)) {
        const double score = runtime::runningScore(session, form.tally().all());
        const std::string times = runtime::timeScoreText(session, seconds, score);
        if (!times.empty()) form.printCentred(look.timesAt, times, form.colour(Slot::Info), form.scale().font(9.75));
    }
}

runtime::Tally playSelectionBlock(runtime::Session& session, const Alternative& alternative, SelectionRules& rules,
                                  Subtype subtype) {
    return SelectionForm(session, alternative, rules, subtype).play();
}

void showBetweenBlocks(runtime::Session& session, const Alternative& alternative) {
    BetweenBlocks(session, alternative).run();
}

}  // namespace hue
