#pragma once

#include <QWidget>

#include "main/runner/exercise_info.h"

class QPlainTextEdit;

namespace hub {

/// The description beside the lists. It can be moved and sized, keeps its place, and never takes the keyboard.
class InfoViewer : public QWidget {
public:
    InfoViewer(QWidget* owner, const formats::VvorSettings& settings);

    void display(const InfoText& info);

private:
    bool eventFilter(QObject* watched, QEvent* event) override;

    QPlainTextEdit* text_;
    QRect home_;
    bool placed_ = false;
};

}  // namespace hub
