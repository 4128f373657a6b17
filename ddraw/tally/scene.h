#pragma once

#include "ddraw/framework/display_device.h"
#include "ddraw/tally/alternative.h"

namespace tally {

enum class Button { Slower, Faster, Reject };

/// The picture of the belt with its instruments and buttons.
class Scene {
public:
    /// Loads the bitmap, of which the row `variant` is used.
    Scene(ddraw::DisplayDevice& display, const Alternative& alternative, int variant);

    /// Draws what stays the same throughout a run.
    void drawBackground();
    /// The end of the title's field is `right`.
    void drawTitle(const std::string& title, int right);
    void PresentConveyorFrame(const Conveyor& conveyor);

    platform::Rect buttonBounds(Button button) const;

private:
    platform::Colour colour(Colours use) const { return alternative_.palette[use]; }
    int widthOf(const std::string& text) const;
    void drawPiece(ddraw::DrawSurface& surface, int type, platform::PointF at) const;
    void drawHeadlines();
    void drawCaptions();
    void drawButtons();
    void drawPanel(const Panel& panel);
    void drawOpening(const Panel& panel);
    void drawCounters(const Counters& counters);

    ddraw::DrawSurface& front_;
    const Alternative& alternative_;
    const Alternative::Texts& texts_;
    const int variantRow_;
    const bool leftToRight_;
    const int checkX_;
    const int scaleLeft_;
    const platform::Font smallFont_{.pointSize = 9, .bold = true};
    ddraw::DrawSurface workSurface_;
    const ddraw::DrawSurface spriteSurface_;
    std::optional<Panel> drawn_;
};

}  // namespace tally
