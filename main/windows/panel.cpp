#include "main/windows/panel.h"

#include <QBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <algorithm>

#include "main/windows/screen_layout.h"
#include "platform/qt/image.h"

namespace hub {

namespace {

using platform::qt::toQString;

constexpr int borderWidth = 2;
constexpr int smallestFontPixels = 9;

/// The style's own mark of the focus is too faint for someone who sees poorly.
class Button : public QPushButton {
public:
    using QPushButton::QPushButton;

private:
    void paintEvent(QPaintEvent* event) override {
        QPushButton::paintEvent(event);
        if (!hasFocus()) return;
        QPainter painter(this);
        painter.setPen(QPen(accentColour, 2 * borderWidth, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
        painter.drawRect(rect().adjusted(borderWidth, borderWidth, -borderWidth, -borderWidth));
    }
};

QLabel* titleBar(const std::string& title, int padding) {
    QLabel* bar = emphasised(plainLabel(title, Qt::AlignLeft));
    QPalette palette;
    palette.setColor(QPalette::Window, accentColour);
    palette.setColor(QPalette::WindowText, Qt::white);
    bar->setPalette(palette);
    bar->setAutoFillBackground(true);
    bar->setContentsMargins(2 * padding, padding, 2 * padding, padding);
    return bar;
}

}  // namespace

Panel::Panel(QWidget* area, const formats::VvorSettings& settings, formats::Rgb colour, const std::string& title)
    : QWidget(area), body_(new QVBoxLayout), buttonRow_(new QHBoxLayout) {
    const ScreenLayout screen(settings);
    const int padding = screen.y(3);
    setFont(screen.mainFont());
    setPalette(paletteOn(colour));
    setAutoFillBackground(true);
    if (!title.empty()) setContentsMargins(borderWidth, borderWidth, borderWidth, borderWidth);
    setAccessibleName(toQString(title));

    auto* whole = new QVBoxLayout(this);
    whole->setContentsMargins(0, 0, 0, 0);
    whole->setSpacing(0);
    if (!title.empty()) whole->addWidget(titleBar(title, padding));
    body_->setContentsMargins(padding, padding, padding, padding);
    whole->addLayout(body_, 1);
    buttonRow_->setContentsMargins(2 * padding, padding, 2 * padding, 2 * padding);
    buttonRow_->setSpacing(3 * padding);
    whole->addLayout(buttonRow_);
}

void Panel::present(QSize wanted) {
    show();
    raise();
    const QSize room = parentWidget()->size();
    const auto needed = [&] {
        layout()->invalidate();
        layout()->activate();
        return sizeHint();
    };
    for (QFont smaller = font(); needed().boundedTo(room) != needed() && smaller.pixelSize() > smallestFontPixels;) {
        smaller.setPixelSize(smaller.pixelSize() - 1);
        setFont(smaller);
    }
    resize(needed().expandedTo(wanted).boundedTo(room));
    placeCentred();
}

void Panel::placeAt(QPoint topLeft) {
    const QSize free = (parentWidget()->size() - size()).expandedTo({0, 0});
    move(std::clamp(topLeft.x(), 0, free.width()), std::clamp(topLeft.y(), 0, free.height()));
}

void Panel::placeCentred() {
    const QSize free = parentWidget()->size() - size();
    placeAt({free.width() / 2, free.height() / 2});
}

void Panel::dismiss() {
    parentWidget()->setFocus();
    hide();
    deleteLater();
}

QPushButton* Panel::addButton(const std::string& caption, std::function<void()> action) {
    auto* button = new Button("   " + toQString(caption) + "   ");
    connect(button, &QPushButton::clicked, this, std::move(action));
    buttonRow_->addWidget(button);
    buttons_.push_back(button);
    return button;
}

QLabel* Panel::addLine(const std::string& text) {
    QLabel* line = plainLabel(text.empty() ? " " : text);
    body_->addWidget(line);
    return line;
}

void Panel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setClipRegion(QRegion(rect()) - contentsRect());
    painter.fillRect(rect(), accentColour);
}

void Panel::keyPressEvent(QKeyEvent* event) {
    const int key = event->key();
    // The key that ended the exercise may still be down, and must not take its feedback away unread.
    auto* button = qobject_cast<QPushButton*>(focusWidget());
    if ((key == Qt::Key_Return || key == Qt::Key_Enter) && button && !event->isAutoRepeat()) button->click();
    if (key == Qt::Key_Right || key == Qt::Key_Down) focusNextPrevChild(true);
    if (key == Qt::Key_Left || key == Qt::Key_Up) focusNextPrevChild(false);
}

bool Panel::focusNextPrevChild(bool next) {
    const auto focused = std::ranges::find(buttons_, focusWidget());
    if (focused != buttons_.end()) {
        const auto count = std::ssize(buttons_);
        buttons_[(focused - buttons_.begin() + (next ? 1 : count - 1)) % count]->setFocus(Qt::TabFocusReason);
    }
    return true;
}

QLabel* plainLabel(const std::string& text, Qt::Alignment alignment) {
    auto* label = new QLabel;
    label->setTextFormat(Qt::PlainText);
    label->setText(toQString(text));
    label->setAlignment(alignment);
    return label;
}

QLabel* emphasised(QLabel* label) {
    QFont bold;
    bold.setBold(true);
    label->setFont(bold);
    return label;
}

}  // namespace hub
