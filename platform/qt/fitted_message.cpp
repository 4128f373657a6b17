#include "platform/qt/fitted_message.h"

#include <QDialogButtonBox>
#include <QGuiApplication>
#include <QLayout>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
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

/// What a window manager puts around a window: its frame, and its title above it.
constexpr QSize frameAllowance(24, 48);
/// The name of the area that scrolls a text too tall for the screen, so that fitting again finds it.
constexpr char scrollName[] = "fitted_text_scroll";
/// The label's minimum width as its window gave it, before any fitting widened it.
constexpr char ownMinimumWidth[] = "fitted_text_minimum_width";

QScrollArea* fittedScroll(const QLabel& label) {
    const QWidget* viewport = label.parentWidget();
    auto* scroll = viewport ? qobject_cast<QScrollArea*>(viewport->parentWidget()) : nullptr;
    return scroll && scroll->objectName() == scrollName && scroll->widget() == &label ? scroll : nullptr;
}

/// The label as its window made it, so that a text set since is fitted afresh.
void unfit(QLayout& layout, QLabel& label) {
    if (QScrollArea* scroll = fittedScroll(label)) {
        scroll->takeWidget();
        label.setContentsMargins(0, 0, 0, 0);
        delete layout.replaceWidget(scroll, &label);
        delete scroll;
        label.show();
    }
    const QVariant own = label.property(ownMinimumWidth);
    if (own.isValid()) {
        label.setMinimumWidth(own.toInt());
    } else {
        label.setProperty(ownMinimumWidth, label.minimumWidth());
    }
}

/// The narrowest width from `start` up to `widest`, in eight steps, at which the label, its text broken for that width
/// by `breakFor`, is no taller than `room`.
std::optional<int> widen(QLabel& label, const std::function<void(int width)>& breakFor, int start, int widest,
                         int room) {
    const int step = std::max(1, (widest - start) / 8);
    for (int width = start;; width = std::min(widest, width + step)) {
        breakFor(width);
        if (label.heightForWidth(width) <= room) return width;
        if (width >= widest) return std::nullopt;
    }
}

}  // namespace

std::optional<int> widthThatFits(QLabel& label, const QString& whole, int start, int widest, int room, int edges) {
    const QFontMetrics metrics = label.fontMetrics();
    return widen(
        label, [&](int width) { label.setText(breakingLongWords(whole, metrics, std::max(1, width - edges))); }, start,
        widest, room);
}

void fitToScreen(QWidget& window, QLabel& label, const QScreen& screen) {
    QLayout* layout = window.layout();
    if (!layout) return;
    unfit(*layout, label);
    // Measured in the fonts and margins that the style gives the window as it is shown.
    window.ensurePolished();
    const QRect area = screen.availableGeometry();
    const QFontMetrics metrics = label.fontMetrics();
    // Marks inside markup would break it; the toolkit wraps a rich text anywhere by itself.
    const bool rich = isRich(label);
    const QString whole = rich ? label.text() : QString(label.text()).remove(QChar(breakMark));
    const auto breakFor = [&](int width) {
        if (!rich) label.setText(breakingLongWords(whole, metrics, std::max(1, width)));
    };
    label.setWordWrap(true);
    // Laid out at its own size, with no word wider than half the screen, the window shows where the text stands and
    // how much room the rest of it takes: its other contents, such as the buttons, and its margins.
    breakFor(area.width() / 2);
    window.resize(layout->totalSizeHint());
    layout->invalidate();
    layout->activate();
    const auto heightAt = [&](int width) {
        return layout->hasHeightForWidth() ? layout->totalHeightForWidth(width) : layout->totalSizeHint().height();
    };
    const int besideWidth = window.width() - label.width();
    const int besideHeight = heightAt(window.width()) - label.heightForWidth(label.width());
    // As wide as the toolkit lets a message grow by itself before it wraps, or as the window lays the text out.
    const int usual = std::max(1, std::min(area.width() / 2, 500) - besideWidth);
    const int start = std::max(usual, label.width());
    // As wide as three quarters of the screen, and never wider than a line that is still easily read, nor than the
    // toolkit lets a message box be on a screen wider than 1024 pixels.
    int widestWindow = std::min({area.width() * 3 / 4, 1000, area.width() - frameAllowance.width()});
    if (qobject_cast<QMessageBox*>(&window) && area.width() > 1024)
        widestWindow = std::min(widestWindow, area.width() - 480);
    const int widest = std::max(start, widestWindow - besideWidth);
    const int room = std::max(3 * metrics.lineSpacing(), area.height() - frameAllowance.height() - besideHeight);
    if (const std::optional<int> width = widen(label, breakFor, start, widest, room)) {
        // Wider than a message by the toolkit's own rules, which then wrap the text at that width.
        if (*width > usual) label.setMinimumWidth(std::max(label.minimumWidth(), *width));
        return;
    }
    // Even at its widest the text is too tall: it scrolls, in an area as tall as the screen leaves beside the rest.
    auto* scroll = new QScrollArea(label.parentWidget());
    scroll->setObjectName(scrollName);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    scroll->setWidgetResizable(true);
    // A gap keeps the letters off the scroll bar.
    const int gap = metrics.averageCharWidth();
    const int inner = widest - scroll->verticalScrollBar()->sizeHint().width() - gap;
    breakFor(inner);
    label.setMinimumWidth(0);
    label.setContentsMargins(0, 0, gap, 0);
    delete layout->replaceWidget(&label, scroll);
    scroll->setWidget(&label);
    scroll->setFixedSize(widest, room);
}

void fitToScreen(QMessageBox& box, const QScreen& screen) {
    // The box would add its OK only as it is shown: its room is left for it now.
    if (box.buttons().isEmpty()) box.addButton(QMessageBox::Ok);
    if (auto* label = box.findChild<QLabel*>("qt_msgbox_label")) fitToScreen(box, *label, screen);
}

namespace {

/// Marks a label whose text its window fits to the screen.
constexpr char fittedTextProperty[] = "fittedText";

}  // namespace

QLabel* newFittedText(const QString& text) {
    auto* label = new QLabel(text);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setProperty(fittedTextProperty, true);
    return label;
}

void fitTextsToScreen(QWidget& window, const QScreen& screen) {
    for (QLabel* label : window.findChildren<QLabel*>()) {
        // Not the texts of a question that the window has opened over itself.
        if (label->property(fittedTextProperty).toBool() && !label->isHidden() && label->window() == &window)
            fitToScreen(window, *label, screen);
    }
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
