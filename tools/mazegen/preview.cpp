#include "tools/mazegen/preview.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QScreen>
#include <algorithm>
#include <cmath>

#include "base/number.h"

namespace mazegen {
namespace {

constexpr double designWidth = 640;
constexpr double designHeight = 480;

}  // namespace

Preview::Preview(QWidget* parent, const Texts& texts, const formats::MazeGrid& maze)
    : QDialog(parent, Qt::FramelessWindowHint), texts_(texts), maze_(maze), question_(new QLabel(this)) {
    setModal(true);
    // Frameless, but the task bar and the window list still name it.
    setWindowTitle(QString::fromStdString(texts.caption));
    setAutoFillBackground(true);
    QPalette colours = palette();
    colours.setColor(QPalette::Window, Qt::white);
    colours.setColor(QPalette::WindowText, Qt::black);
    setPalette(colours);
    question_->setText(QString::fromStdString(texts.previewQuestion));
    // The whole screen also where no window manager makes it so.
    if (const QScreen* shown = parent ? parent->screen() : nullptr) setGeometry(shown->geometry());
    setWindowState(Qt::WindowFullScreen);
}

void Preview::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    // Where the question stands on the design grid: below the maze, at its left.
    const double sx = width() / designWidth;
    const double sy = height() / designHeight;
    QFont font = question_->font();
    font.setPixelSize(std::max(12, static_cast<int>(std::lround(16 * sy))));
    question_->setFont(font);
    question_->adjustSize();
    question_->move(static_cast<int>(std::lround(24 * sx)), static_cast<int>(std::lround(455 * sy)));
}

void Preview::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const double sx = width() / designWidth;
    const double sy = height() / designHeight;
    const auto mapX = [&](double x) { return static_cast<int>(std::lround(x * sx)); };
    const auto mapY = [&](double y) { return static_cast<int>(std::lround(y * sy)); };
    const int columns = maze_.width;
    const int rows = maze_.height;
    const double cw = base::roundHalfEven(designWidth / (columns + 1));
    const double ch = base::roundHalfEven(designHeight / (rows + 2));

    // Walls a design pixel thick, so that they stay clear on a large screen.
    QPen pen(Qt::black);
    pen.setWidth(std::max(1, static_cast<int>(std::lround(std::min(sx, sy)))));
    pen.setCapStyle(Qt::SquareCap);
    painter.setPen(pen);
    using namespace formats::mazecell;
    for (int x = 1; x <= columns; ++x) {
        for (int y = 1; y <= rows; ++y) {
            const int code = maze_.at(x, y);
            if (code & westWall) painter.drawLine(mapX(cw * x), mapY(ch * y), mapX(cw * x), mapY(ch * (y + 1)));
            if (code & northWall) painter.drawLine(mapX(cw * x), mapY(ch * y), mapX(cw * (x + 1)), mapY(ch * y));
        }
    }

    // The start: a dark red disc in the cell where the path begins.
    const int r = static_cast<int>(std::lround(std::lround(std::min(cw, ch) * 0.22) * sx));
    const int left = mapX(base::roundHalfEven(1.2 * cw));
    const int top = mapY(base::roundHalfEven((rows / 2 + 0.4) * ch));
    painter.setPen(QColor(128, 0, 0));
    painter.setBrush(QColor(128, 0, 0));
    painter.drawEllipse(QPoint(left + r, top + r), r, r);
}

void Preview::keyPressEvent(QKeyEvent* event) {
    const int key = event->key();
    if (key == texts_.acceptKey) {
        accepted_ = true;
        accept();
    } else if (key == texts_.rejectKey || key == Qt::Key_Escape) {
        accepted_ = false;
        reject();
    }
}

}  // namespace mazegen
