#include <QLineEdit>
#include <QTextBlock>
#include <QTextEdit>
#include <QTextLayout>
#include <algorithm>

#include "platform/controls.h"
#include "platform/qt/image.h"

namespace platform {
namespace {

/// Frame and margin of a box on both sides together.
constexpr int sideRoom = 6;

Qt::Alignment toQtAlignment(Alignment alignment) {
    if (alignment == Alignment::Left) return Qt::AlignLeft;
    return alignment == Alignment::Right ? Qt::AlignRight : Qt::AlignHCenter;
}

QLineEdit* oneLine(const std::unique_ptr<QWidget>& widget) {
    return qobject_cast<QLineEdit*>(widget.get());
}
QTextEdit& manyLines(const std::unique_ptr<QWidget>& widget) {
    return static_cast<QTextEdit&>(*widget);
}

QString widgetText(const std::unique_ptr<QWidget>& widget) {
    return oneLine(widget) ? oneLine(widget)->text() : manyLines(widget).toPlainText();
}

}  // namespace

TextBox::TextBox(Form& form, Look look, Lines lines) : Control(form, std::move(look)) {
    if (lines == Lines::One) {
        adopt(new QLineEdit);
        return;
    }
    auto* box = new QTextEdit;
    box->setAcceptRichText(false);
    box->setLineWrapMode(QTextEdit::FixedPixelWidth);
    box->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    box->document()->setDocumentMargin(2);
    box->setCursorWidth(2);
    adopt(box);
}

void TextBox::setMaxLength(int characters) {
    maxLength_ = characters;
}

void TextBox::setReadOnly(bool readOnly) {
    widget_->setProperty("readOnly", readOnly);
}

int TextBox::caret() const {
    return oneLine(widget_) ? oneLine(widget_)->cursorPosition() : manyLines(widget_).textCursor().position();
}

void TextBox::setCaret(int position) {
    position = std::clamp(position, 0, static_cast<int>(widgetText(widget_).size()));
    if (oneLine(widget_)) return oneLine(widget_)->setCursorPosition(position);
    QTextCursor cursor = manyLines(widget_).textCursor();
    cursor.setPosition(position);
    manyLines(widget_).setTextCursor(cursor);
}

void TextBox::selectAll() {
    oneLine(widget_) ? oneLine(widget_)->selectAll() : manyLines(widget_).selectAll();
}

std::vector<std::string> TextBox::visualLines() const {
    if (oneLine(widget_)) return {look_.text};
    const QTextDocument& document = *manyLines(widget_).document();
    document.size();  // completes the layout
    std::vector<std::string> lines;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (int index = 0; index < block.layout()->lineCount(); ++index) {
            const QTextLine line = block.layout()->lineAt(index);
            lines.push_back(block.text().mid(line.textStart(), line.textLength()).toStdString());
        }
    }
    return lines;
}

bool TextBox::clipped() const {
    return textHeight(look_.font) > look_.bounds.height;
}

void TextBox::showText() {
    const QString text = qt::toQString(look_.text);
    if (widgetText(widget_) == text) return;
    oneLine(widget_) ? oneLine(widget_)->setText(text) : manyLines(widget_).setPlainText(text);
    setCaret(static_cast<int>(text.size()));
}

void TextBox::lookChanged(const Look& before) {
    Control::lookChanged(before);
    if (oneLine(widget_)) {
        oneLine(widget_)->setAlignment(toQtAlignment(look_.align) | Qt::AlignVCenter);
    } else {
        QTextEdit& box = manyLines(widget_);
        box.setLineWrapColumnOrWidth(std::max(1, look_.bounds.width - sideRoom));
        QTextOption option = box.document()->defaultTextOption();
        option.setAlignment(toQtAlignment(look_.align));
        box.document()->setDefaultTextOption(option);
    }
    showText();
    if (const auto handler = onChange; handler && before.text != look_.text) handler();
}

void TextBox::afterInput() {
    const QString typed = widgetText(widget_);
    const qsizetype growth = typed.size() - qt::toQString(look_.text).size();
    if (maxLength_ > 0 && typed.size() > maxLength_ && growth > 0) {
        const int caretBefore = caret() - static_cast<int>(growth);
        showText();
        setCaret(caretBefore);
        return;
    }
    if (typed.toStdString() == look_.text) return;
    look_.text = typed.toStdString();
    if (const auto handler = onChange) handler();
}

}  // namespace platform
