#include "tools/scribe/images.h"

#include <QPainter>

namespace scribe {
namespace {

const QColor black(0, 0, 0), grey(128, 128, 128), silver(192, 192, 192), white(255, 255, 255), navy(0, 0, 128),
    yellow(255, 255, 0), olive(128, 128, 0), teal(0, 128, 128), red(192, 0, 0);

QPixmap blank(int width, int height) {
    QPixmap pixmap(width, height);
    pixmap.fill(Qt::transparent);
    return pixmap;
}

/// A sheet with a folded corner, its lines of text in `ink`.
void drawSheet(QPainter& p, QRect r, const QColor& ink) {
    const int fold = r.width() / 4;
    const QPolygon outline({r.topLeft(), QPoint(r.right() - fold, r.top()), QPoint(r.right(), r.top() + fold),
                            r.bottomRight(), r.bottomLeft()});
    p.setPen(black);
    p.setBrush(white);
    p.drawPolygon(outline);
    p.drawLine(r.right() - fold, r.top(), r.right() - fold, r.top() + fold);
    p.drawLine(r.right() - fold, r.top() + fold, r.right(), r.top() + fold);
    p.setPen(ink);
    for (int y = r.top() + fold + 2; y < r.bottom() - 1; y += std::max(2, r.height() / 8))
        p.drawLine(r.left() + 2, y, r.right() - 3, y);
}

}  // namespace

QPixmap toolImage(ToolImage image) {
    QPixmap pixmap = blank(16, 15);
    QPainter p(&pixmap);
    switch (image) {
        case ToolImage::New:
            drawSheet(p, QRect(3, 1, 9, 12), silver);
            break;
        case ToolImage::Open:
            p.setPen(black);
            p.setBrush(yellow);
            p.drawRect(1, 4, 12, 8);
            p.setBrush(olive);
            p.drawPolygon(QPolygon({QPoint(1, 12), QPoint(4, 7), QPoint(15, 7), QPoint(13, 12)}));
            p.setPen(black);
            p.drawLine(9, 1, 12, 1), p.drawLine(12, 1, 14, 3), p.drawPoint(13, 3), p.drawPoint(14, 4);
            break;
        case ToolImage::Save:
            p.setPen(black);
            p.setBrush(teal);
            p.drawRect(1, 1, 13, 12);
            p.setBrush(white);
            p.drawRect(3, 1, 9, 5);
            p.setBrush(silver);
            p.drawRect(4, 9, 7, 4);
            p.fillRect(5, 10, 2, 2, navy);
            break;
        case ToolImage::Cut:
            p.setPen(QPen(navy, 1));
            p.drawEllipse(2, 9, 4, 4), p.drawEllipse(9, 9, 4, 4);
            p.setPen(black);
            p.drawLine(5, 9, 10, 1), p.drawLine(10, 9, 5, 1);
            break;
        case ToolImage::Copy:
            drawSheet(p, QRect(1, 1, 8, 10), navy);
            drawSheet(p, QRect(6, 4, 8, 10), navy);
            break;
        case ToolImage::Paste:
            p.setPen(black);
            p.setBrush(olive);
            p.drawRect(1, 2, 10, 12);
            p.setBrush(silver);
            p.drawRect(4, 1, 4, 2);
            drawSheet(p, QRect(6, 5, 8, 9), navy);
            break;
        case ToolImage::Print:
            p.setPen(black);
            p.setBrush(silver);
            p.drawRect(1, 7, 13, 5);
            p.setBrush(white);
            p.drawRect(4, 1, 7, 6);
            p.drawRect(3, 12, 9, 2);
            p.fillRect(11, 9, 2, 1, QColor(0, 192, 0));
            break;
        case ToolImage::About:
            p.setPen(black);
            p.setBrush(yellow);
            p.drawEllipse(2, 0, 11, 11);
            p.setPen(navy);
            p.setFont(QFont("Liberation Sans", 7, QFont::Bold));
            p.drawText(QRect(2, 0, 12, 11), Qt::AlignCenter, "?");
            p.setPen(black);
            p.drawLine(7, 11, 7, 14);
            break;
    }
    return pixmap;
}

QIcon programIcon() {
    QPixmap pixmap = blank(32, 32);
    QPainter p(&pixmap);
    drawSheet(p, QRect(4, 2, 20, 27), grey);
    // A quill across the sheet.
    p.setPen(QPen(navy, 2));
    p.drawLine(12, 24, 28, 6);
    p.setPen(QPen(red, 1));
    p.drawLine(26, 4, 30, 8);
    return QIcon(pixmap);
}

QIcon textDocumentIcon() {
    QPixmap pixmap = blank(32, 32);
    QPainter p(&pixmap);
    drawSheet(p, QRect(6, 2, 20, 27), black);
    return QIcon(pixmap);
}

QIcon vectorDocumentIcon() {
    QPixmap pixmap = blank(32, 32);
    QPainter p(&pixmap);
    drawSheet(p, QRect(6, 2, 20, 27), white);
    p.setPen(QPen(red, 2));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(9, 12, 10, 10);
    p.setPen(QPen(navy, 2));
    p.drawLine(12, 26, 23, 12);
    return QIcon(pixmap);
}

}  // namespace scribe
