#include <algorithm>

#include "exercises/6bearing/compass_form.h"
#include "exercises/6bearing/forms.h"
#include "runtime/parts/choice_list.h"

namespace bearing {
namespace {

class ReadForm : public CompassForm {
public:
    ReadForm(runtime::Session& session, const Parameters& parameters, Rules& rules, int& framedWord)
        : CompassForm(session, parameters,
                      {.place = "formleskompass",
                       .continueBounds = {570, 424, 60, 25},
                       .feedbackTop = 418,
                       .ok = {.bounds = runtime::DesignRect{510, 424, 60, 25}, .pointSize = 10},
                       // A held arrow walks the frame down the list.
                       .autoRepeats = true}),
          rules_(rules),
          framedWord_(framedWord) {
        list_.preselect(framedWord);
        okButton().onClick = [this] { list_.choose(); };
    }

private:
    void presentTask() override {
        task_ = rules_.nextReadTask();
        showTitle(Text::ReadTitle);
        showList();
        showCompass(task_, [this] { startAnswer(); });
    }

    void showList() {
        constexpr int left = 480;
        constexpr int rightLimit = 638;
        const platform::Font wordFont = scale().font(16);
        list_.open(parameters().directionWords(), {.left = left,
                                                   .fit = {{.font = wordFont, .atMost = rightLimit - left}},
                                                   .top = 100,
                                                   .rowHeight = 36,
                                                   .frameColour = colour(Slot::Title)});
        list_.print(wordFont, colour(Slot::ListWord), 6);
    }

    void judge(int word) {
        framedWord_ = word;
        list_.pointAt(task_.word, colour(Slot::Right));
        feedback(angleError(task_.angleOfWord(word), task_.pointerAngle));
    }

    Rules& rules_;
    int& framedWord_;
    Task task_;
    runtime::ChoiceList list_{*this, [this](int word) { judge(word); }};
};

}  // namespace

runtime::Tally playReading(runtime::Session& session, const Parameters& parameters, Rules& rules, int& framedWord) {
    return ReadForm(session, parameters, rules, framedWord).play();
}

}  // namespace bearing
