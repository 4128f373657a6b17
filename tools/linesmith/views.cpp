#include "tools/linesmith/views.h"

#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QPainter>
#include <cmath>

#include "base/text.h"
#include "platform/qt/fitted_message.h"
#include "platform/qt/image.h"

namespace linesmith {
namespace {

constexpr double designWidth = 640;
constexpr double designHeight = 480;
constexpr platform::Size viewDesign{527, 375};
constexpr platform::Point viewPlace{40, 40};
constexpr platform::Point singlePlace{250, 200};

}  // namespace

void reportPictureFault(QWidget* parent) {
    platform::qt::showFitted(parent, QMessageBox::Critical, platform::qt::toQString(pictureFaultTitle),
                             platform::qt::toQString(pictureFault), QMessageBox::Ok);
}

AllObjectsView::AllObjectsView(QWidget* parent, const ViewSetting& setting, vec::Interpreter& interpreter)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      setting_(setting),
      interpreter_(interpreter) {
    setObjectName("FormAll");
    const double across = setting.screen.width / designWidth;
    const double down = setting.screen.height / designHeight;
    const QSize size(static_cast<int>(std::lround(viewDesign.width * across)),
                     static_cast<int>(std::lround(viewDesign.height * down)));
    setFixedSize(size);
    move(static_cast<int>(std::lround(viewPlace.x * across)), static_cast<int>(std::lround(viewPlace.y * down)));
    canvas_ = platform::Canvas({size.width(), size.height()}, surfaceColour);
}

void AllObjectsView::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (drawn_) return;
    drawn_ = true;
    drawObjects();
}

void AllObjectsView::drawObjects() {
    const Document& document = *setting_.document;
    const Page page = allObjectsPage(firstShown_, document.lastObject(), setting_.grid);
    setWindowTitle(platform::qt::toQString(page.caption));
    const double across = setting_.screen.width / designWidth;
    const double down = setting_.screen.height / designHeight;
    for (size_t index = 0; index < page.objects.size(); ++index) {
        const int object = page.objects[index];
        const platform::Point design = setting_.grid ? gridPlace(static_cast<int>(index)) : singlePlace;
        const vec::Placement placement{.at = {std::round(design.x * across), std::round(design.y * down)},
                                       .colour = 15,
                                       .scale = setting_.scale,
                                       .angle = setting_.angle};
        try {
            interpreter_.zpaint(canvas_, vec::Picture(document.commands(object)), setting_.palette, placement);
        } catch (const base::Error&) {
            update();
            reportPictureFault(this);
        }
    }
    update();
}

void AllObjectsView::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        reject();
        return;
    }
    switch (event->key()) {
        case Qt::Key_Shift:
        case Qt::Key_Control:
        case Qt::Key_Alt:
        case Qt::Key_Meta:
        case Qt::Key_AltGr:
            return;
        default:
            break;
    }
    if (setting_.grid) {
        firstShown_ += objectsPerGridPage;
        canvas_.clear(surfaceColour);
    } else {
        firstShown_ += 1;
    }
    drawObjects();
    if (firstShown_ > setting_.document->lastObject()) accept();
}

void AllObjectsView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.drawImage(0, 0, platform::qt::imageView(canvas_));
}

InfoWindow::InfoWindow(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint) {
    setObjectName("FormInfo");
    setWindowTitle("info");
    auto* grid = new QGridLayout(this);
    grid->setVerticalSpacing(0);
    grid->setHorizontalSpacing(24);
    int row = 0;
    for (const std::string& line : scaleInformation()) {
        const std::vector<std::string> columns = base::split(line, '\t');
        if (columns.size() == 1) {
            auto* label = new QLabel(platform::qt::toQString(line.empty() ? " " : line));
            grid->addWidget(label, row, 0, 1, 2);
        } else {
            grid->addWidget(new QLabel(platform::qt::toQString(columns[0])), row, 0);
            grid->addWidget(new QLabel(platform::qt::toQString(columns[1])), row, 1);
        }
        ++row;
    }
    grid->setColumnStretch(1, 1);
    // At least the window's design size; larger where the text needs it.
    setMinimumSize(439, 293);
    layout()->setSizeConstraint(QLayout::SetFixedSize);
}

}  // namespace linesmith
