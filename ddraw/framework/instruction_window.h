#pragma once

#include <deque>

#include "ddraw/framework/exercise.h"
#include "runtime/form/exercise_form.h"
#include "runtime/forms/start_parts.h"

namespace ddraw {

/// Prints the instruction that the main program has handed over, and below it the program's own `textLines`.
void ReadInstru(platform::Canvas& canvas, const runtime::Session& session, const Profile& profile,
                const std::vector<std::string>& textLines);

/// The first window of an exercise: the instruction, the choice of a variant and the offer of a practice run.
class InstructionWindow : public platform::Form {
public:
    /// `start` is called once, with the variant, when the play is to begin.
    InstructionWindow(runtime::Session& session, const Profile& profile, const Exercise& exercise,
                      std::function<void(int)> start);

private:
    enum class Step { Variant, Practice, Continue, Title };

    void onKeyDown(platform::KeyEvent& key) override;
    void onChar(platform::CharEvent& typed) override;

    platform::Look look(runtime::DesignRect bounds, std::string text, double points,
                        platform::Alignment align = platform::Alignment::Left) const;
    void enter(Step step);

    void PickVariant();
    void OfferVariants();
    void ChooseVariant(int variant);
    void takeVariant(int variant);
    std::string variantFile() const;
    int variantPosition() const;

    void AcceptPractice();
    void startPlay();

    runtime::Session& session_;
    const Exercise& exercise_;
    std::function<void(int)> start_;
    const Viewport view_;
    bool offerMade_;
    Step step_ = Step::Continue;
    int variant_ = 1;
    runtime::ClimbingTitle title_;

    runtime::CancelButton cancelButton_;
    /// Where no button is drawn, a click in its place may still cancel.
    platform::Label hiddenCancelField_;
    platform::Label continueLabel_;
    platform::Label offerQuestion_;
    platform::Button yesButton_;
    platform::Button noButton_;
    platform::Label variantQuestion_;
    platform::Label variantLetter_;
    std::deque<platform::Button> variantButtons_;
};

}  // namespace ddraw
