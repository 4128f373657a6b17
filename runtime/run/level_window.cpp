#include "runtime/run/level_window.h"

#include <algorithm>

namespace runtime {

LevelWindow::LevelWindow(std::string_view recent, int level, int highest)
    : recent_(recent), level_(level), highest_(highest) {}

void LevelWindow::push(bool right) {
    if (recent_.empty()) return;
    recent_ = recent_.substr(1) + (right ? '1' : '0');
}

void LevelWindow::note(bool right, bool mayRise) {
    push(right);
    if (recent_.find('1') == std::string::npos) {
        --level_;
    } else if (recent_.find('0') == std::string::npos && mayRise) {
        ++level_;
        recent_.assign(recent_.size(), '0');
    }
    level_ = std::clamp(level_, 1, highest_);
}

void LevelWindow::restart(std::string_view recent, int level) {
    recent_ = recent;
    level_ = level;
}

}  // namespace runtime
