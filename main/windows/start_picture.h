#pragma once

#include <QIcon>
#include <QWidget>

#include "main/state/program_state.h"

namespace hub {

/// The suite's emblem with the date and a running clock, shown until the first key or click.
class StartPicture : public QWidget {
public:
    StartPicture(QWidget* area, const ProgramState& state);

    /// Near the top of its area, in the middle.
    void place();

private:
    void paintEvent(QPaintEvent*) override;
    void timerEvent(QTimerEvent*) override { update(); }

    const Texts& texts_;
    double scale_;
};

QIcon programIcon();

}  // namespace hub
