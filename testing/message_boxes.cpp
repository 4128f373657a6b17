#include "testing/message_boxes.h"

#include <QApplication>
#include <QMessageBox>
#include <QTimer>

namespace test {

MessageBoxes::MessageBoxes(int everyMs) : timer_(std::make_unique<QTimer>()) {
    QObject::connect(timer_.get(), &QTimer::timeout, [this] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            ++answered_;
            box->done(QMessageBox::Ok);
        }
    });
    timer_->start(everyMs);
}

MessageBoxes::~MessageBoxes() = default;

}  // namespace test
