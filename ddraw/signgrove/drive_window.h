#pragma once

#include "ddraw/framework/play_window.h"
#include "ddraw/signgrove/quiz.h"
#include "ddraw/signgrove/road_scene.h"
#include "platform/timer.h"

namespace signgrove {

/// The drives of a run, each followed by its questions.
class DriveWindow : public ddraw::PlayWindow {
public:
    DriveWindow(runtime::Session& session, const Alternative& alternative);
    ~DriveWindow() override;

    void FrameStep() override;

private:
    void onActivate() override { NextSequence(); }
    void onContinue() override { (this->*afterContinue_)(); }
    void onKey(platform::KeyEvent& key) override;
    formats::TaskCountRecord progress() const override { return quiz_.progress(); }

    void continueWith(void (DriveWindow::*step)());
    void NextSequence();
    void endPractice();
    void StartSequence();
    void countDown();
    void startDrive();
    void showNotice(const std::string& text);
    void printOnPlate(const std::string& text, int top, platform::Colour colour);

    void NextQuestion();
    void SetUpQuestion(const QuestionBlock& block);
    void DrawStatusLines();
    void CheckAnswer();
    void DrawAnswerArrow();

    const Alternative& alternative_;
    RoadScene scene_;
    Quiz quiz_;
    std::optional<Road> road_;
    void (DriveWindow::*afterContinue_)() = nullptr;
    int countdown_ = 0;
    platform::Timer countdownTimer_{[this] { countDown(); }};
    platform::ListBox answerList_;
    platform::Button okButton_;
};

}  // namespace signgrove
