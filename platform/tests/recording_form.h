#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/form.h"

namespace platform {

using Log = std::vector<std::string>;

inline Log take(Log& log) {
    return std::exchange(log, {});
}

/// Notes each call of its handlers.
class RecordingForm : public Form {
public:
    RecordingForm(Log& log, std::string name) : log_(log), name_(std::move(name)) {}

    std::function<void(KeyEvent&)> onKey;

protected:
    virtual void note(const std::string& what) { log_.push_back(name_ + " " + what); }

private:
    void onPaint() override { note("paint"); }
    void onActivate() override { note("activate"); }
    void onKeyDown(KeyEvent& event) override {
        note((event.repeat ? "repeat " : "down ") + std::to_string(event.code));
        if (onKey) onKey(event);
    }
    void onChar(CharEvent& event) override { note("char " + std::to_string(event.character)); }
    void onKeyUp(KeyEvent& event) override { note("up " + std::to_string(event.code)); }
    void onMouseDown(const MouseEvent&) override { note("mouse down"); }
    void onMouseUp(const MouseEvent&) override { note("mouse up"); }
    void onClick(const MouseEvent&) override { note("click"); }
    void onDoubleClick(const MouseEvent&) override { note("double click"); }
    void onCloseRequest() override { note("close request"); }

    Log& log_;
    std::string name_;
};

}  // namespace platform
