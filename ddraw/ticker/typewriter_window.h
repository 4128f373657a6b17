#pragma once

#include "ddraw/ticker/riddle_window.h"

namespace ticker {

/// Writes the riddle character by character into a frame, line below line.
class TypewriterWindow : public RiddleWindow {
public:
    TypewriterWindow(runtime::Session& session, const Alternative& alternative, Run run);

private:
    ddraw::DrawSurface& scene() override { return front(); }
    void beginText(const Item& item) override;
    void runText() override;
    void stopText() override { timer_.stop(); }
    double shownShare() const override { return typedShare(written_, static_cast<int>(text_.size())); }

    void writeCharacter();

    const platform::Font font_;
    std::vector<std::string> text_;
    int written_ = 0;
    platform::PointF lineStart_;
    std::string line_;
    platform::Timer timer_{[this] { writeCharacter(); }};
};

}  // namespace ticker
