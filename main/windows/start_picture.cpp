#include "main/windows/start_picture.h"

#include <QPainter>
#include <algorithm>

#include "main/state/messages.h"
#include "main/windows/screen_layout.h"
#include "platform/font.h"
#include "platform/qt/image.h"

namespace hub {

namespace {

using platform::qt::toQString;

constexpr QSize designSize(600, 360);
constexpr QSize pictureSize(262, 182);

/// Linked nodes in the shape of a V, on a square of 100 units.
void drawEmblem(QPainter& painter) {
    const QPointF nodes[] = {{18, 26}, {34, 52}, {50, 79}, {66, 52}, {82, 22}};
    const QPointF centre(50, 30);
    painter.setPen(QPen(QColor(0x8F, 0xC4, 0xE6), 2.5));
    for (const int node : {0, 1, 3, 4}) painter.drawLine(centre, nodes[node]);
    painter.setPen(QPen(Qt::white, 6));
    painter.drawPolyline(nodes, std::size(nodes));
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0x8F, 0xC4, 0xE6));
    painter.drawEllipse(centre, 5, 5);
    painter.setBrush(Qt::white);
    for (const QPointF& node : nodes) painter.drawEllipse(node, 7.5, 7.5);
    painter.setBrush(QColor(0xF6, 0xB8, 0x3C));
    painter.drawEllipse(nodes[4], 10, 10);
}

void drawTile(QPainter& painter, QSize size) {
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(accentColour);
    painter.drawRoundedRect(QRect({}, size), 16, 16);
}

QFont lettering(int cellHeight, bool bold) {
    return platform::qt::toQFont(platform::Font{.bold = bold}.withCellHeight(cellHeight));
}

void drawPicture(QPainter& painter) {
    drawTile(painter, pictureSize);
    QFont name = lettering(36, true);
    name.setLetterSpacing(QFont::AbsoluteSpacing, 3);
    painter.setFont(name);
    painter.setPen(Qt::white);
    painter.drawText(QRect(0, 120, pictureSize.width(), 44), Qt::AlignCenter, toQString(productName));
    painter.translate((pictureSize.width() - 100) / 2, 16);
    drawEmblem(painter);
}

}  // namespace

StartPicture::StartPicture(QWidget* area, const ProgramState& state)
    : QWidget(area), texts_(state.texts), scale_(std::max(1.0, ScreenLayout(state.settings).y(480) / 768.0)) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    resize(designSize * scale_);
    startTimer(1000);
}

void StartPicture::place() {
    move((parentWidget()->width() - width()) / 2, qRound(40 * scale_));
}

void StartPicture::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.scale(scale_, scale_);
    const base::DateTime now = currentTime();
    painter.setFont(lettering(20, false));
    painter.drawText(QRect(0, 294, designSize.width(), 26), Qt::AlignCenter,
                     toQString(texts_[MenuText::dateLabel] + "   " + now.dayFirst('.')));
    painter.drawText(QRect(0, 320, designSize.width(), 26), Qt::AlignCenter,
                     toQString(texts_[MenuText::timeLabel] + "   " + now.timeText()));
    painter.translate((designSize.width() - pictureSize.width()) / 2, 0);
    drawPicture(painter);
}

QIcon programIcon() {
    QPixmap icon(100, 100);
    icon.fill(Qt::transparent);
    QPainter painter(&icon);
    drawTile(painter, icon.size());
    drawEmblem(painter);
    painter.end();
    return icon;
}

}  // namespace hub
