#include "platform/qt/display_host.h"

#include <QCoreApplication>
#include <QTimer>
#include <algorithm>
#include <cmath>

#include "platform/clock.h"
#include "platform/qt/application.h"
#include "platform/screen.h"

namespace platform::qt {
namespace {

class DisplayHost : public Host {
public:
    DisplayHost() {
        alarm_.setSingleShot(true);
        alarm_.setTimerType(Qt::PreciseTimer);
    }

    void poll() override {
        Screen::instance().flush();
        QCoreApplication::processEvents();
    }

    void sleepUntil(double deadline) override {
        constexpr double longestSleep = 3600;
        Screen::instance().flush();
        alarm_.start(static_cast<int>(std::ceil(std::clamp(deadline - now(), 0.0, longestSleep) * 1000)));
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        alarm_.stop();
    }

private:
    QTimer alarm_;
};

}  // namespace

Host& displayHost() {
    ensureApplication();
    // Like the application it belongs to, it is never destroyed.
    static auto* host = new DisplayHost;
    return *host;
}

}  // namespace platform::qt
