#include "platform/qt/fitted_message.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTextDocument>
#include <algorithm>

namespace platform::qt {

QString breakingLongWords(const QString& text, const QFontMetrics& metrics, int widest) {
    QString broken;
    qsizetype start = 0;
    while (start < text.size()) {
        qsizetype end = start;
        while (end < text.size() && !text[end].isSpace()) ++end;
        const QString word = text.mid(start, end - start);
        if (metrics.horizontalAdvance(word) <= widest) {
            broken += word;
        } else {
            for (qsizetype i = 0; i < word.size(); ++i) {
                broken += word[i];
                // Never between the two halves of a letter beyond the first plane.
                if (i + 1 < word.size() && !word[i].isHighSurrogate()) broken += QChar(breakMark);
            }
        }
        for (start = end; start < text.size() && text[start].isSpace(); ++start) broken += text[start];
    }
    return broken;
}

namespace {

bool isRich(const QLabel& label) {
    return label.textFormat() == Qt::RichText ||
           (label.textFormat() == Qt::AutoText && Qt::mightBeRichText(label.text()));
}

}  // namespace

void fitToScreen(QMessageBox& box, const QScreen& screen) {
    auto* label = box.findChild<QLabel*>("qt_msgbox_label");
    auto* grid = qobject_cast<QGridLayout*>(box.layout());
    if (!label || !grid) return;
    const QRect area = screen.availableGeometry();
    // As wide as the toolkit lets a long message grow by itself.
    const int usual = std::min(area.width() / 2, 500);
    // The toolkit holds a message box within 1000 pixels; what is left of them takes the margins and a scroll bar.
    const int widest = std::max(usual, std::min(area.width() * 3 / 4, 1000) - 100);
    const int room = area.height() - 12 * label->fontMetrics().height();
    // Marks inside markup would break it; the toolkit wraps a rich text anywhere by itself.
    if (!isRich(*label)) label->setText(breakingLongWords(label->text(), label->fontMetrics(), widest));
    label->setWordWrap(true);
    if (label->heightForWidth(usual) <= room) return;
    for (int width = usual; width <= widest; width += std::max(1, (widest - usual) / 8)) {
        if (label->heightForWidth(width) > room) continue;
        label->setMinimumWidth(width);
        return;
    }
    int row = 0;
    int column = 0;
    int rows = 0;
    int columns = 0;
    grid->getItemPosition(grid->indexOf(label), &row, &column, &rows, &columns);
    grid->removeWidget(label);
    auto* scroll = new QScrollArea(&box);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setWidgetResizable(true);
    // A gap keeps the letters off the scroll bar.
    const int gap = label->fontMetrics().averageCharWidth();
    label->setContentsMargins(0, 0, gap, 0);
    scroll->setWidget(label);
    scroll->setFixedSize(widest + gap + scroll->verticalScrollBar()->sizeHint().width(), room);
    grid->addWidget(scroll, row, column, rows, columns);
}

void fitToScreen(QMessageBox& box) {
    const QWidget* parent = box.parentWidget();
    const QScreen* screen = parent ? parent->screen() : nullptr;
    if (!screen) screen = QGuiApplication::primaryScreen();
    if (screen) fitToScreen(box, *screen);
}

int execFitted(QMessageBox& box) {
    fitToScreen(box);
    return box.exec();
}

QMessageBox::StandardButton showFitted(QWidget* parent, QMessageBox::Icon icon, const QString& title,
                                       const QString& text, QMessageBox::StandardButtons buttons,
                                       QMessageBox::StandardButton defaultButton) {
    QMessageBox box(icon, title, text, QMessageBox::NoButton, parent);
    box.setTextFormat(Qt::PlainText);
    const auto* buttonBox = box.findChild<QDialogButtonBox*>();
    // The buttons in their order, and the default that the toolkit's own functions give: the one named, or else
    // the first that accepts.
    for (unsigned mask = QMessageBox::FirstButton; mask <= QMessageBox::LastButton; mask <<= 1) {
        const auto button = static_cast<QMessageBox::StandardButton>(buttons.toInt() & mask);
        if (!button) continue;
        QPushButton* added = box.addButton(button);
        if (box.defaultButton()) continue;
        if (defaultButton == QMessageBox::NoButton
                ? buttonBox && buttonBox->buttonRole(added) == QDialogButtonBox::AcceptRole
                : button == defaultButton)
            box.setDefaultButton(added);
    }
    if (execFitted(box) == -1) return QMessageBox::Cancel;
    return box.standardButton(box.clickedButton());
}

WrappingLabel::WrappingLabel(QWidget* parent) : QLabel(parent) {
    setTextFormat(Qt::PlainText);
    setWordWrap(true);
}

void WrappingLabel::setWholeText(const QString& text) {
    whole_ = text;
    breakForWidth();
}

void WrappingLabel::resizeEvent(QResizeEvent* event) {
    QLabel::resizeEvent(event);
    if (text() == broken_) breakForWidth();
}

void WrappingLabel::breakForWidth() {
    const int margins = 2 * margin() + std::max(0, indent());
    // Before the layout has given it a width, every long word may break; the first width breaks it anew.
    const int width = std::max(0, contentsRect().width() - margins);
    broken_ = breakingLongWords(whole_, fontMetrics(), width);
    if (text() != broken_) setText(broken_);
}

}  // namespace platform::qt
