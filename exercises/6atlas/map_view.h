#pragma once

#include <array>
#include <set>
#include <string_view>

#include "exercises/6atlas/click.h"
#include "exercises/6atlas/lesson.h"
#include "exercises/6atlas/map_layout.h"
#include "exercises/6atlas/prompt_layout.h"
#include "platform/canvas.h"
#include "runtime/form/exercise_form.h"
#include "runtime/form/saved_pixels.h"

namespace atlas {

/// The map with its places as the demonstration and the task form draw it: the map and its grid, the prompt of a
/// place in the strip above the map, and the marks of a place. The two forms place their texts a pixel apart.
class MapView {
public:
    enum class Host { Demonstration, Task };

    MapView(runtime::ExerciseForm& form, Lesson& lesson, Host host);

    /// Draws the map, loads its places and draws their dots and the scale bar. The places come back in list order.
    void draw();

    PlaceTable& places() { return places_; }
    const MapLayout& layout() const { return layout_; }
    int promptRows() const { return promptRows_; }
    int textRows() const { return lesson_.header.textRows(); }
    int labelRow() const { return lesson_.header.labelsInRow5 ? 5 : 1; }
    int firstPromptRow() const { return firstPromptRow_; }
    const Probes& probes() const { return probes_; }
    const std::array<int, 5>& colours() const { return colours_; }
    bool dotMode() const { return lesson_.parameters.dotMode(); }
    platform::Colour colour(int slot) const { return form_.colour(slot); }

    /// The place's position on the design grid.
    GridPoint placePoint(int place) const;
    /// Whether a screen point lies on the map, its edges included.
    bool insideMap(platform::Point screen) const;

    void drawPrompt(int place, int displayWord);
    void clearPromptArea(int displayWord);
    void clearBottomRows();
    /// Marks the place on the map as the display word says, and takes the mark away again.
    void showPlace(int place, int displayWord);
    void hidePlace(int displayWord);
    /// Whether the last shown place is marked by a cross rather than an area.
    bool crossOnly() const { return crossOnly_; }
    /// Takes away a mark that stayed on the map, so that the place can be asked again and found.
    void unmark(int place, int displayWord);

    /// Text in a text cell, or in a row at a screen x; a colour below 0 leaves that part out.
    void printAtCell(std::string_view text, int row, int column, int textColour, int backColour);
    void printAtRow(std::string_view text, int row, double screenX, int textColour, int backColour);
    /// The screen x that centres a text on a design x.
    double centredPixelX(std::string_view text, double designX) const;
    void printValue(bool fifth, const Place& place, int row, int column);
    void drawPlaceDot(double x, double y, int slot);

private:
    void drawGrid();
    void drawScaleBar();
    void scanEdges();
    void designLine(double x1, double y1, double x2, double y2, int slot);
    void saveUnderMark(GridPoint at);
    void fillAreas(int place, int slot);
    void fillArea(platform::PointF seed, int slot);
    const platform::Font& font() const { return form_.font(); }
    platform::Canvas& canvas() { return form_.canvas(); }
    runtime::Sketch sketch() const { return form_.sketch(); }
    const runtime::Scale& scale() const { return form_.scale(); }
    bool option(Option bit) const { return lesson_.parameters.has(bit); }

    runtime::ExerciseForm& form_;
    Lesson& lesson_;
    Host host_;
    PlaceTable places_;
    MapLayout layout_;
    std::array<int, 5> colours_{};
    Probes probes_;
    int promptRows_ = 0;
    int firstPromptRow_ = 1;
    GridPoint legend_{};
    bool legendDrawn_ = false;

    // The last mark, and what lay under it.
    GridPoint markAt_{};
    int markPlace_ = -1;
    bool markSaved_ = false;
    bool crossOnly_ = false;
    runtime::SavedPixels saved_;
};

/// The texts of an alternative that the forms show.
inline constexpr int textColumn = 52;

}  // namespace atlas
