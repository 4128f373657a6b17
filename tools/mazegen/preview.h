#pragma once

#include <QDialog>

#include "formats/maze_file.h"
#include "tools/mazegen/texts.h"

class QLabel;

namespace mazegen {

/// The generated maze on the whole screen, to be accepted or rejected by key.
class Preview : public QDialog {
public:
    Preview(QWidget* parent, const Texts& texts, const formats::MazeGrid& maze);
    bool accepted() const { return accepted_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    const Texts& texts_;
    const formats::MazeGrid& maze_;
    QLabel* question_;
    bool accepted_ = false;
};

}  // namespace mazegen
