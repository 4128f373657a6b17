#pragma once

#include <QWidget>
#include <functional>
#include <string>
#include <vector>

#include "formats/vvor.h"

class QBoxLayout;
class QLabel;
class QPushButton;

namespace hub {

/// A window that lies inside the main window and cannot be moved: a title, a body and a row of buttons.
class Panel : public QWidget {
public:
    Panel(QWidget* area, const formats::VvorSettings& settings, formats::Rgb colour, const std::string& title);

    /// Shows the panel at least this large, with a smaller font if its content would not fit the area otherwise.
    void present(QSize wanted = {});
    /// As near to the position as the area allows.
    void placeAt(QPoint topLeft);
    void placeCentred();
    /// Takes it off the screen now; it is deleted once the running handler has returned.
    void dismiss();

protected:
    QBoxLayout& body() { return *body_; }
    QBoxLayout& buttonRow() { return *buttonRow_; }
    QPushButton* addButton(const std::string& caption, std::function<void()> action);
    /// A centred line of the body.
    QLabel* addLine(const std::string& text);

    /// Enter presses the focused button; Tab and the arrows go round the buttons.
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent*) override {}
    bool focusNextPrevChild(bool next) override;

private:
    QBoxLayout* body_;
    QBoxLayout* buttonRow_;
    std::vector<QPushButton*> buttons_;
};

/// A label that shows its text as it stands, whatever that looks like.
QLabel* plainLabel(const std::string& text, Qt::Alignment alignment = Qt::AlignCenter);
QLabel* emphasised(QLabel* label);

}  // namespace hub
