#pragma once

class QWidget;

namespace platform::qt {

/// Has the window answer a letter typed alone as a standard dialog box does, and as the toolkit's own message boxes
/// already do: the letter that a caption underlines ("&Yes", "&Ja") presses that button, as Alt with it does, or moves
/// to the field of the label that underlines it. A control in focus that takes letters itself, such as an edit line
/// or a list, keeps them. Where several buttons underline the letter, it moves from one to the next without pressing.
void answerLettersAlone(QWidget& window);

}  // namespace platform::qt
