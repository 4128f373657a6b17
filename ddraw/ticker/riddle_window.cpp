#include "ddraw/ticker/riddle_window.h"

#include "base/text.h"
#include "runtime/run/feedback.h"

namespace ticker {
namespace {

using ddraw::Place;
using platform::Font;
using platform::Rect;

constexpr Rect answerBand{0, 400, 640, 80};
constexpr Rect promptLine{0, 440, 640, 40};
constexpr Rect resultLine{0, 440, 540, 40};
constexpr Rect wrongAnswerField{60, 400, 440, 35};
constexpr Rect praiseField{330, 400, 310, 30};
constexpr int longestAnswer = 78;
/// The one value without a usual meaning that this program measures.
constexpr formats::DefinedValue secondsPerLetter = formats::value15;

}  // namespace

RiddleWindow::RiddleWindow(runtime::Session& session, const Alternative& alternative, Run run, bool windowed)
    : PlayWindow(session, {.background = alternative.colours.background,
                           .continueLabel = {500, 440, 100, 28},
                           .continuePoints = Font{}.withCellHeight(25).pointSize,
                           .windowed = windowed}),
      alternative_(alternative),
      colours_(alternative.colours),
      smallFont_(Font{}.withCellHeight(18)),
      run_(std::move(run)),
      promptFont_(Font{}.withCellHeight(28)),
      answerEdit_(*this,
                  {.bounds = view().map(Rect{60, 400, 250, 32}), .font = view().scale(promptFont_), .visible = false}),
      okButton_(*this, {.bounds = view().map(Rect{360, 400, 70, 34}),
                        .text = "OK",
                        .font = view().scale(Font{}.withCellHeight(20)),
                        .visible = false}) {
    answerEdit_.setMaxLength(longestAnswer);
    okButton_.onClick = [this] { checkAnswer(); };
}

void RiddleWindow::StartNextItem() {
    if (!run_.StartNextItem()) {
        ddraw::writeRdatOk(session_, run_.progress(), run_.trialNumber(), [this](runtime::Legend& legend) {
            legend.set(secondsPerLetter, static_cast<double>(alternative_.charSeconds));
            run_.FinishRunStatistics(legend);
        });
    }
    answerEdit_.hide();
    scene().FillAll(colours_.background);
    offerCancel();
    if (session_.has(formats::RunMode::ShowTaskNumber)) DrawProgressCounter();
    ShowPromptLine(scene(), alternative_.texts.running);
    beginText(run_.item());
    waitingForSpace_ = true;
    runText();
}

void RiddleWindow::onKey(platform::KeyEvent& key) {
    const bool answering = okButton_.visible();
    if (key.code == platform::key::space && waitingForSpace_) {
        key.swallow();
        // The space bar also starts a trial; held a little too long, it must not stop the text as well.
        if (!key.repeat) askForAnswer();
    } else if (key.code == platform::key::enter && answering) {
        key.swallow();
        checkAnswer();
    }
}

void RiddleWindow::askForAnswer() {
    if (!waitingForSpace_) return;
    waitingForSpace_ = false;
    stopText();
    front().fill(answerBand, colours_.background);
    ShowPromptLine(front(), alternative_.texts.answer);
    okButton_.show();
    answerEdit_.setText("");
    answerEdit_.setEnabled(true);
    answerEdit_.show();
    answerEdit_.setFocus();
}

void RiddleWindow::checkAnswer() {
    okButton_.hide();
    answerEdit_.setEnabled(false);
    const std::string answer = base::upper(base::trim(answerEdit_.text()));
    if (run_.answer(answer)) {
        runtime::playSuccessIfWanted(session_);
        return EndItem(true);
    }
    runtime::playWarnIfWanted(session_);
    answerEdit_.hide();
    scene().fill(wrongAnswerField, colours_.background);
    scene().TextInRect(promptFont_, answer + "    " + session_.texts.errorLine, wrongAnswerField, colours_.wrong);
    waitingForSpace_ = run_.triesLeft();
    ShowPromptLine(scene(), waitingForSpace_ ? alternative_.texts.running : session_.texts.waitText);
    runText();
}

void RiddleWindow::EndItem(bool solved) {
    waitingForSpace_ = false;
    stopText();
    const double shown = shownShare();
    run_.EndItem(shown);
    front().fill(answerBand, colours_.background);
    if (solved) front().TextInRect(promptFont_, session_.texts.praiseLine, praiseField, colours_.right);
    const std::string line =
        base::replace(alternative_.texts.result, " /", base::format(" %d", static_cast<int>(shown)));
    front().TextInRect(promptFont_, line, resultLine, colours_.prompt, Place::Centre);
    offerContinue();
}

void RiddleWindow::ShowPromptLine(ddraw::DrawSurface& surface, const std::string& text) {
    surface.fill(promptLine, colours_.background);
    surface.TextInRect(promptFont_, text, promptLine, colours_.prompt, Place::Centre);
}

void RiddleWindow::DrawProgressCounter() {
    const Rect field = Rect::fromEdges(500, 3, session_.has(formats::General::CancelButton) ? 613 : 635, 23);
    scene().TextInRect(smallFont_, base::format("%d/%d", run_.trialNumber(), run_.taskCount()), field, colours_.prompt,
                       Place::Right);
}

}  // namespace ticker
