#pragma once

#include "ddraw/framework/play_window.h"
#include "ddraw/ticker/alternative.h"
#include "ddraw/ticker/run.h"
#include "platform/timer.h"

namespace ticker {

/// The trials: stopping the text, answering and the result line. How the text is revealed is up to a derived window.
class RiddleWindow : public ddraw::PlayWindow {
protected:
    RiddleWindow(runtime::Session& session, const Alternative& alternative, Run run, bool windowed);

    /// Where the things are drawn that must stay while the text runs.
    virtual ddraw::DrawSurface& scene() = 0;
    /// The scene has been cleared for it.
    virtual void beginText(const Item& item) = 0;
    virtual void runText() = 0;
    virtual void stopText() = 0;
    virtual double shownShare() const = 0;

    /// For the derived window to call when all of the text has been shown.
    void textOver() { EndItem(false); }
    void onKey(platform::KeyEvent& key) override;

    const Alternative& alternative_;
    const Alternative::Colours& colours_;
    const platform::Font smallFont_;

private:
    void onActivate() override { startTimer_.startOnce(100); }
    void onContinue() override { StartNextItem(); }
    void onPress(platform::Point) override { askForAnswer(); }
    formats::TaskCountRecord progress() const override { return run_.progress(); }

    void StartNextItem();
    void askForAnswer();
    void checkAnswer();
    void EndItem(bool solved);
    void ShowPromptLine(ddraw::DrawSurface& surface, const std::string& text);
    void DrawProgressCounter();

    Run run_;
    bool waitingForSpace_ = false;
    const platform::Font promptFont_;
    platform::TextBox answerEdit_;
    platform::Button okButton_;
    platform::Timer startTimer_{[this] { StartNextItem(); }};
};

}  // namespace ticker
