#include "platform/application.h"

#include <QApplication>
#include <QIcon>

#include "base/file.h"
#include "platform/event_loop.h"
#include "platform/input.h"
#include "platform/qt/application.h"
#include "platform/qt/image.h"
#include "platform/screen.h"

namespace platform {

int runProgram(const std::function<void()>& body) {
    base::keepFilesPrivate();
    int exitCode = 0;
    try {
        body();
        serveForms();
    } catch (const ProgramEnd& end) {
        exitCode = end.exitCode;
    }
    Screen::instance().closeWindow();
    return exitCode;
}

void endProgram(int exitCode) {
    throw ProgramEnd{exitCode};
}

Size screenSize() {
    return Screen::instance().size();
}

void setProgramIcon(const Canvas& icon) {
    qt::ensureApplication().setWindowIcon(QPixmap::fromImage(qt::imageView(icon).copy()));
}

void serveForms() {
    EventLoop::instance().serveUntil([] { return !Screen::instance().top(); });
}

void wait(double seconds) {
    EventLoop::instance().serveUntil([] { return false; }, now() + seconds);
}

void waitUntil(const std::function<bool()>& done) {
    while (!done()) EventLoop::instance().serveUntil(done, now() + 0.01);
}

void processEvents() {
    EventLoop::instance().serveWaiting();
}

void hold(double seconds) {
    EventLoop::instance().holdUntil(now() + seconds);
}

void showFrame(double period) {
    EventLoop::instance().showFrame(period);
}

double nextFrameDue(double period) {
    return EventLoop::instance().nextFrameDue(period);
}

void discardInput() {
    EventLoop::instance().discardInput();
}

InputHold::InputHold(const Timer* except) : except_(except) {
    EventLoop::instance().holdInput(true, except);
}

InputHold::~InputHold() {
    EventLoop::instance().holdInput(false, except_);
}

void post(std::function<void()> task) {
    EventLoop::instance().post(std::move(task));
}

double inputTime() {
    return EventLoop::instance().inputTime();
}

void beep() {
    qt::ensureApplication();
    QApplication::beep();
}

}  // namespace platform
