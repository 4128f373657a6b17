// A form that prints what happens to it, so that tests and benchmarks can watch the platform layer on a real display.

#include <cstdio>
#include <string>

#include "platform/application.h"
#include "platform/controls.h"
#include "platform/form.h"
#include "platform/pointer.h"

namespace {

using namespace platform;

void say(const std::string& what) {
    std::puts(what.c_str());
    std::fflush(stdout);
}

class Probe : public Form {
public:
    Probe() {
        setTitle("probe");
        box_.onChange = [this] { say("text " + box_.text()); };
        box_.onChar = [](CharEvent& event) {
            if (event.character == '!') event.swallow();
        };
    }

private:
    void onPaint() override { say("paint"); }
    void onActivate() override {
        canvas().fillRect(patch, colours::red);
        say("activate");
    }
    void onKeyDown(KeyEvent& event) override {
        if (event.code == key::f5) warpPointer({300, 300});
        if (event.code == key::f6) {
            canvas().fillRect(patch, (lit_ = !lit_) ? colours::blue : colours::red);
            return say("arrived " + std::to_string(inputTime()));
        }
        say((event.repeat ? "repeat " : "down ") + std::to_string(event.code));
    }
    void onKeyUp(KeyEvent& event) override { say("up " + std::to_string(event.code)); }
    void onMouseDown(const MouseEvent&) override { say("mouse down"); }
    void onMouseUp(const MouseEvent&) override { say("mouse up"); }
    void onDoubleClick(const MouseEvent&) override { say("double click"); }
    void onMouseMove(const MouseEvent& event) override { say("move " + std::to_string(event.position.x)); }
    void onCloseRequest() override {
        say("close request");
        endProgram();
    }

    static constexpr Rect patch{0, 100, 100, 100};
    TextBox box_{*this, {.bounds = {0, 0, 400, 40}}};
    bool lit_ = false;
};

}  // namespace

int main() {
    return runProgram([] { Probe().showModal(); });
}
