#pragma once

#include <QIcon>
#include <QPixmap>

namespace scribe {

/// The toolbar's pictures, 16 x 15 pixels each, drawn pixel by pixel.
enum class ToolImage { New, Open, Save, Cut, Copy, Paste, Print, About };
QPixmap toolImage(ToolImage image);

QIcon programIcon();
QIcon textDocumentIcon();
QIcon vectorDocumentIcon();

}  // namespace scribe
