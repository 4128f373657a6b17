#pragma once

#include <memory>

class QTimer;

namespace test {

/// While it lives, presses OK on every message box that comes up in a tool built on Qt Widgets, as a user who has
/// read it does, and counts them; `everyMs` is how often it looks.
class MessageBoxes {
public:
    explicit MessageBoxes(int everyMs = 2);
    ~MessageBoxes();
    MessageBoxes(const MessageBoxes&) = delete;
    MessageBoxes& operator=(const MessageBoxes&) = delete;

    int answered() const { return answered_; }

private:
    std::unique_ptr<QTimer> timer_;
    int answered_ = 0;
};

}  // namespace test
