#pragma once

#include <QLabel>
#include <QMessageBox>
#include <QString>
#include <functional>
#include <optional>

class QFontMetrics;
class QScreen;

// Messages that show their whole text on the screen: a path or a name wider than the box is broken over lines rather
// than cut at the box's edge, and a text taller than the screen grows the box wider and then scrolls, so that the
// end of the text and the buttons stay in reach on a small screen.

namespace platform::qt {

/// Takes no room: where a word too wide for its line may break.
inline constexpr char16_t breakMark = 0x200B;

/// `text` with break marks between the letters of each word wider than `widest`, so that such a word, a path with a
/// long file name say, is shown whole over as many lines as it needs. Other words wrap whole, as they would.
QString breakingLongWords(const QString& text, const QFontMetrics& metrics, int widest);

/// The narrowest width, from `start` up to `widest` in eight steps, at which `label` with its plain text `whole`,
/// broken for that width as `breakingLongWords` breaks it, is no taller than `room`; none where even `widest` is too
/// tall, the text then broken for `widest`. `edges` is what the label's frame and margins take of its width.
std::optional<int> widthThatFits(QLabel& label, const QString& whole, int start, int widest, int room, int edges = 0);

/// Fits a window whose text stands in `label`, set before, to `screen`: the text wraps, breaking a word wider than its
/// row; a text too tall for the screen makes the window wider, up to three quarters of the screen, and where even
/// that is too tall, it scrolls, in the room that the window's other contents, such as its buttons and fields, its
/// frame and its title leave on the screen. Fitting the window again, once its text has changed, starts afresh.
void fitToScreen(QWidget& window, QLabel& label, const QScreen& screen);
/// A label of plain text, wrapped, that `fitTextsToScreen` of its window fits.
QLabel* newFittedText(const QString& text);
/// Fits the window to `screen` by each of its own visible labels made by `newFittedText`, as `fitToScreen` does.
void fitTextsToScreen(QWidget& window, const QScreen& screen);
/// The same for a message box whose text has been set.
void fitToScreen(QMessageBox& box, const QScreen& screen);
/// The same for the screen that the box's parent is on, or the primary one.
void fitToScreen(QMessageBox& box);

/// Shows the box fitted to the screen of its parent and waits for its answer, as `QMessageBox::exec` does.
int execFitted(QMessageBox& box);

/// As the toolkit's `QMessageBox::warning`, `question` and their kin, with the same buttons and default button and
/// the same answer, for a plain text, which is shown as it stands and fitted to the screen.
QMessageBox::StandardButton showFitted(QWidget* parent, QMessageBox::Icon icon, const QString& title,
                                       const QString& text, QMessageBox::StandardButtons buttons = QMessageBox::Ok,
                                       QMessageBox::StandardButton defaultButton = QMessageBox::NoButton);

/// A label for a message in a window, such as the line that says why a save failed: its plain text wraps within the
/// width that the layout gives it, and a word wider than that width breaks over lines, so that a long path neither is
/// cut nor widens the window beyond the screen. It breaks the text again when its width changes.
class WrappingLabel : public QLabel {
public:
    explicit WrappingLabel(QWidget* parent = nullptr);

    /// The text, whole; what `text()` then returns has break marks in its long words.
    void setWholeText(const QString& text);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void breakForWidth();

    QString whole_;
    /// What this label last set, so that a text set in another way is left as it is.
    QString broken_;
};

}  // namespace platform::qt
