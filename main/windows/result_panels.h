#pragma once

#include <functional>

#include "main/results/comparison.h"
#include "main/results/feedback.h"
#include "main/windows/panel.h"

/// The windows about a result. None closes itself: each tells its owner when it has been read.
namespace hub {

class FeedbackPanel : public Panel {
public:
    /// `onAnswer` is told whether the offer to compare was accepted.
    FeedbackPanel(QWidget* area, const ProgramState& state, const FeedbackPage& page,
                  std::function<void(bool)> onAnswer);

private:
    void keyPressEvent(QKeyEvent* event) override;

    const Texts& texts_;
    bool asks_;
    std::function<void(bool)> onAnswer_;
};

class NormPanel : public Panel {
public:
    NormPanel(QWidget* area, ProgramState& state, Occasion occasion, std::function<void()> onClose);

private:
    void keyPressEvent(QKeyEvent* event) override;

    std::function<void()> onClose_;
};

class HistoryPanel : public Panel {
public:
    HistoryPanel(QWidget* area, ProgramState& state, const std::string& title, const ValueHistory& history,
                 Occasion occasion, std::function<void()> onClose);

private:
    void addTopLine(const ProgramState& state, const ValueHistory& history, Occasion occasion);
    void addTable();
    void addSummary(ProgramState& state, const ValueHistory& history);
    void turnTo(int page);
    void keyPressEvent(QKeyEvent* event) override;

    const Texts& texts_;
    std::vector<ValueHistory::Entry> entries_;
    int pageCount_;
    int page_ = 0;
    QLabel* pageNumber_;
    /// Date, time and value of each place on a page.
    std::vector<std::array<QLabel*, 3>> cells_;
    std::function<void()> onClose_;
};

}  // namespace hub
