#include "exercises/6atlas/map_view.h"

#include <algorithm>
#include <cmath>

#include "base/number.h"
#include "base/text.h"
#include "platform/font.h"

namespace atlas {
namespace {

using platform::PointF;

int rounded(double value) {
    return base::toInt(value);
}

constexpr int background = 0;
constexpr int foreground = 1;
constexpr int outline = 8;
constexpr int gridLabel = 13;
constexpr int legendFill = 13;

}  // namespace

MapView::MapView(runtime::ExerciseForm& form, Lesson& lesson, Host host)
    : form_(form), lesson_(lesson), host_(host), colours_(mapColours(lesson.parameters.options)) {}

void MapView::designLine(double x1, double y1, double x2, double y2, int slot) {
    sketch().line({x1, y1}, {x2, y2}, colour(slot));
}

void MapView::draw() {
    const MapHeader& header = lesson_.header;
    layout_ = mapLayout(header, option(Option::OtherFrame));
    if (layout_.boxed) {
        sketch().box({0, 88}, {639, 406}, colour(10));
    }
    const int labelShift = rounded(header.shiftX / 8.0);
    if (header.kind == static_cast<int>(MapKind::Grid) && option(Option::Grid)) {
        const std::array<std::pair<const char*, int>, 6> longitudes{
            {{"15", 21}, {"0", 31}, {"15", 40}, {"30", 50}, {"45", 59}, {"60", 69}}};
        for (const auto& [text, column] : longitudes) printAtCell(text, 4, column - labelShift, gridLabel, background);
    }
    const double zoom = header.zoom();
    const PointF centreAt = sketch().at({double(layout_.centre.x), double(layout_.centre.y)});
    const PointF centre{base::roundHalfEven(centreAt.x), base::roundHalfEven(centreAt.y)};
    for (const int object :
         objectsToDraw(lesson_.map.lastIndex(), header, option(Option::RoadLayer), option(Option::BorderLayer))) {
        form_.zpaint(
            lesson_.map.picture(object),
            {.at = centre, .colour = 15, .scale = scale().scaleX(zoom), .scaleY = scale().scaleY(zoom), .fill = true});
    }
    // The colours as the canvas keeps them, which the clicks will find: it stores each colour exactly.
    probes_ = {.area = colour(colours_[3]).pixel(),
               .secondArea = colour(colours_[4]).pixel(),
               .mark = colour(colours_[0]).pixel()};
    scanEdges();
    if (header.kind == static_cast<int>(MapKind::Region) && option(Option::OtherFrame)) {
        designLine(layout_.left, layout_.top, layout_.right, layout_.top, outline);
    }
    promptRows_ = atlas::promptRows(layout_.top);
    if (option(Option::Grid)) drawGrid();

    places_ = loadPlaces(form_.session(), lesson_);
    if (option(Option::Dots)) {
        for (int place = 0; place <= places_.lastIndex(); ++place) {
            const GridPoint at = placePoint(place);
            drawPlaceDot(at.x, at.y, colours_[1]);
        }
    }
    if (option(Option::ScaleBar)) drawScaleBar();
}

void MapView::scanEdges() {
    const platform::Colour ground = colour(background);
    const auto isGround = [&](double x, double y) {
        const auto found = sketch().pixel({x, y});
        return !found || *found == ground;
    };
    const int kind = lesson_.header.kind;
    const int cx = layout_.centre.x;
    const int cy = layout_.centre.y;
    if (kind > 0) {
        for (int x = cx; x <= 639 && !isGround(x, cy); ++x) layout_.right = x;
        for (int x = cx; x >= 0 && !isGround(x, cy); --x) layout_.left = x;
        for (int y = cy; y <= 479 && !isGround(cx, y); ++y) layout_.bottom = y;
    }
    if (kind > 0 || kind == static_cast<int>(MapKind::Grid) || !option(Option::OtherFrame)) {
        for (int y = cy; y >= 0 && !isGround(cx, y); --y) layout_.top = y;
    }
}

void MapView::drawGrid() {
    const int kind = lesson_.header.kind;
    const int g = rounded(lesson_.header.shiftX / 8.0);
    const double gx = layout_.origin.x;
    const double gy = layout_.origin.y;
    const int left = layout_.left, right = layout_.right, top = layout_.top, bottom = layout_.bottom;
    if (kind == static_cast<int>(MapKind::Grid)) {
        --promptRows_;
        const double gf = lesson_.header.zoom() / 4;
        designLine(left, gy, right, gy, background);
        designLine(gx, top, gx, bottom, background);
        for (const int x : gridMeridianTicks(layout_)) {
            designLine(x, bottom - 2, x, bottom, background);
            designLine(x, top, x, top + 2, background);
        }
        for (const double y : {gy + 84 * gf, gy + 170 * gf, gy - 84 * gf, gy - 170 * gf}) {
            designLine(left, y, left + 2, y, background);
            designLine(right - 2, y, right, y, background);
        }
        printAtCell("0", 17, 13 - g, gridLabel, background);
        const std::array<std::pair<const char*, int>, 4> latitudes{{{"15", 22}, {"30", 27}, {"15", 12}, {"30", 7}}};
        for (const auto& [text, row] : latitudes) printAtCell(text, row, 12 - g, gridLabel, background);
    } else if (kind == static_cast<int>(MapKind::Region)) {
        --promptRows_;
        designLine(273, top, 273, bottom, background);
        designLine(left, 296, right, 296, background);
        printAtCell("50", 19, 6, gridLabel, background);
        designLine(left, 175, left + 3, 175, background);
        printAtCell("60", 12, 6, gridLabel, background);
        designLine(left, 396, left + 3, 396, background);
        printAtCell("40", 25, 6, gridLabel, background);
        designLine(186, top, 186, top + 3, background);
        designLine(361, top, 361, top + 3, background);
    } else if (kind == static_cast<int>(MapKind::World)) {
        designLine(0, gy, 639, gy, background);
        designLine(gx, top, gx, bottom, background);
        for (const double x : worldMeridianTicks(layout_.origin)) {
            designLine(x, bottom - 3, x, bottom, background);
            designLine(x, top, x, top + 3, background);
        }
        for (const int y : {rounded(gy + 57), rounded(gy - 57), rounded(gy - 121.5)}) {
            designLine(0, y, 3, y, background);
            designLine(636, y, 639, y, background);
        }
        const int row = rounded(bottom / 16.0 + 2);
        printAtCell("0", row, rounded(gx / 8 + 1), gridLabel, background);
        printAtCell("30", row, rounded((gx + 53.3) / 8), gridLabel, background);
        printAtCell("30", row, rounded((gx - 53.3) / 8), gridLabel, background);
        printAtCell("150", row, rounded((gx - 266.7) / 8 - 1), gridLabel, background);
        printAtCell("180", row, rounded((gx + 312) / 8 + 1), gridLabel, background);
        printAtCell("30", rounded(gy - 42) / 16, 2, gridLabel, 12);
        printAtCell("30", rounded(gy + 72) / 16 + 1, 2, gridLabel, 12);
    }
}

void MapView::drawScaleBar() {
    const MapHeader& header = lesson_.header;
    const double length = scaleBarLength(header);
    if (length <= 0) return;
    const int slot = header.scaleInColour9 ? 9 : 8;
    const double x0 = header.scaleBarX, y0 = header.scaleBarY, x1 = x0 - 1 + length;
    designLine(x0, y0, x1, y0, slot);
    designLine(x0, y0 - 4, x0, y0 + 4, slot);
    designLine(x1, y0 - 4, x1, y0 + 4, slot);
    const std::string label = base::trim(base::str(base::ROUNDX(header.scaleKm, 0))) + " km";
    printAtCell(label, header.scaleBarY / 16 + 2, header.scaleBarX / 8 + 1, slot, -1);
}

GridPoint MapView::placePoint(int place) const {
    const Place& row = places_.places.at(place);
    return polarPoint(row.distance, row.angle, layout_.centre);
}

bool MapView::insideMap(platform::Point screen) const {
    return scale().mapX(layout_.left) <= screen.x && screen.x <= scale().mapX(layout_.right) &&
           scale().mapY(layout_.top) <= screen.y && screen.y <= scale().mapY(layout_.bottom);
}

void MapView::printAtCell(std::string_view text, int row, int column, int textColour, int backColour) {
    const double x = column * 8 - 8;
    const double y = row * 16 - 17;
    const int width = platform::textWidth(font(), text);
    const int height = platform::textHeight(font());
    PointF at;
    double boxHeight = height;
    if (host_ == Host::Demonstration) {
        at = sketch().at({x, y});
        boxHeight = height - 1;
    } else {
        at = {base::roundHalfEven(scale().mapX(x)),
              base::roundHalfEven(std::min(scale().mapY(y), scale().mapY(478) - height))};
    }
    if (backColour >= 0) canvas().fillBox(at, {at.x + width, at.y + boxHeight}, colour(backColour));
    if (textColour >= 0) canvas().drawText(at, text, font(), colour(textColour));
}

void MapView::printAtRow(std::string_view text, int row, double screenX, int textColour, int backColour) {
    const int width = platform::textWidth(font(), text);
    const int height = platform::textHeight(font());
    const double top = host_ == Host::Demonstration ? row * 16 - 18 : row * 16 - 17;
    const PointF at{screenX, base::roundHalfEven(std::min(scale().mapY(top), scale().mapY(478) - height))};
    if (backColour >= 0) canvas().fillBox(at, {at.x + width, at.y + height}, colour(backColour));
    if (textColour >= 0) canvas().drawText(at, text, font(), colour(textColour));
}

double MapView::centredPixelX(std::string_view text, double designX) const {
    return base::roundHalfEven(scale().mapX(designX) - platform::textWidth(font(), text) / 2.0);
}

void MapView::drawPlaceDot(double x, double y, int slot) {
    const PointF at = sketch().at({x, y});
    const double radius = scale().scaleX(lesson_.parameters.dotRadius);
    canvas().circle(at, radius, colour(slot), colour(slot));
    canvas().circle(at, radius, colour(outline));
}

void MapView::printValue(bool fifth, const Place& place, int row, int column) {
    const runtime::TextBlock& texts = lesson_.parameters.texts;
    const ValueText value = splitValueText(fifth ? place.value5 : place.value4);
    const Text below = fifth ? Text::Value5Below : Text::Value4Below;
    const Text above = fifth ? Text::Value5Above : Text::Value4Above;
    const std::string& prefix = texts[value.firstPrefix ? below : above];
    const runtime::DesignPoint corner = runtime::textCellCorner(row, column);
    sketch().text(corner, prefix, font(), colour(foreground));
    int widest = 0;
    for (const Text text : {Text::Value4Below, Text::Value4Above, Text::Value5Below, Text::Value5Above}) {
        widest = std::max(widest, platform::textWidth(font(), texts[text]));
    }
    const double spanPixels = platform::textWidth(font(), "100.00") + widest;
    const double rightPixel = sketch().at(corner).x + scale().scaleX(20) + rounded(spanPixels);
    canvas().drawText({rightPixel - platform::textWidth(font(), value.value), sketch().at(corner).y}, value.value,
                      font(), colour(foreground));
}

void MapView::clearPromptArea(int displayWord) {
    const base::Flags<Display> display(displayWord);
    const int kind = lesson_.header.kind;
    const double bottom =
        kind == static_cast<int>(MapKind::Grid) && option(Option::OtherFrame) ? layout_.top - 15 : layout_.top - 1;
    sketch().fillBox({0, 0}, {639, bottom}, colour(background));
    if (places_.hasPictures()) {
        const runtime::DesignPoint corner = display.has(Display::SmallPicture)
                                                ? runtime::DesignPoint{104, 56}
                                                : runtime::DesignPoint{109, layout_.top - 1.0};
        sketch().fillBox({0, 0}, corner, colour(background));
    }
    if (legendDrawn_) {
        const platform::Ellipse ellipse =
            platform::Ellipse::withAspect(sketch().at({double(legend_.x), double(legend_.y)}), scale().scaleX(20), 0.7);
        canvas().ellipse(ellipse, colour(background), colour(background));
        legendDrawn_ = false;
    }
}

void MapView::clearBottomRows() {
    const double top = 479 + textRows() * 16 - 496;
    sketch().fillBox({0, top}, {639, 479}, colour(background));
}

void MapView::drawPrompt(int place, int displayWord) {
    const base::Flags<Display> display(displayWord);
    const runtime::TextBlock& texts = lesson_.parameters.texts;
    const Place& row = places_.places.at(place);
    clearPromptArea(displayWord);
    const PromptRows rows = atlas::promptRows({.displayWord = displayWord,
                                               .promptRows = promptRows_,
                                               .mapKind = lesson_.header.kind,
                                               .otherFrame = option(Option::OtherFrame),
                                               .fromRow2 = lesson_.header.promptFromRow2});
    firstPromptRow_ = rows.first;
    const auto linePixelX = [&](std::string_view text) {
        return option(Option::OtherFrame) ? scale().mapX(160) : centredPixelX(text, 320);
    };
    if (rows.name) {
        printAtRow(row.name, *rows.name, linePixelX(row.name), display.has(Display::Text2) ? foreground : 7, -1);
    }
    if (rows.text2) {
        const std::string text = display.has(Display::Text2Prefix) ? texts[Text::Text2Prefix] + row.text2 : row.text2;
        const double xPixel = rows.text2Beside ? scale().mapX(textColumn * 8 - 8) : linePixelX(text);
        printAtRow(text, *rows.text2, xPixel, option(Option::OtherColours) ? colours_[0] : 7, -1);
        const double a = scale().unmap({xPixel, 0}).x - 21;
        const double b = std::max(0, *rows.text2 * 16 - 16);
        if (dotMode()) {
            drawPlaceDot(a, b, colours_[0]);
        } else if (display.has(Display::Dot)) {
            drawPlaceDot(a + 5, b + 6, colours_[1]);
        } else if (display.has(Display::Cross)) {
            designLine(a, b + 7, a + 11, b + 7, colours_[2]);
            designLine(a + 5, b + 2, a + 5, b + 13, colours_[2]);
        }
    }
    if (display.has(Display::Legend)) {
        legend_ = legendCentre(lesson_.header.kind, places_.hasPictures());
        const platform::Ellipse ellipse =
            platform::Ellipse::withAspect(sketch().at({double(legend_.x), double(legend_.y)}), scale().scaleX(20), 0.7);
        canvas().ellipse(ellipse, colour(outline), colour(legendFill));
        legendDrawn_ = true;
        const int legendRow = (legend_.y + 9) / 16;
        canvas().drawText({centredPixelX(row.text3, legend_.x), scale().mapY(legendRow * 16 - 16)}, row.text3, font(),
                          colour(foreground));
    }
    if (display.has(Display::Value4)) printValue(false, row, rows.value4, textColumn);
    if (display.has(Display::Value5)) printValue(true, row, rows.value5, textColumn);
    if (display.has(Display::Label)) {
        const std::string& label = places_.label(place);
        const double xPixel =
            display.has(Display::LabelCentred) ? centredPixelX(label, 320) : scale().mapX(textColumn * 8 - 8);
        printAtRow(label, rows.label, xPixel, foreground, background);
    }
    if (places_.hasPictures()) {
        const PointF at = sketch().at(display.has(Display::SmallPicture) ? runtime::DesignPoint{52, 28}
                                                                         : runtime::DesignPoint{57, 33});
        form_.zpaint(places_.pictures.at(place), {.at = {base::roundHalfEven(at.x), base::roundHalfEven(at.y)},
                                                  .colour = 15,
                                                  .scale = scale().scaleX(4),
                                                  .scaleY = scale().scaleY(4),
                                                  .fill = true});
    }
    if (lesson_.header.kind == static_cast<int>(MapKind::Region) && option(Option::Grid)) {
        printAtCell("10", 5, 23, gridLabel, background);
        printAtCell("0", 5, 35, gridLabel, background);
        printAtCell("10", 5, 45, gridLabel, background);
    }
}

void MapView::saveUnderMark(GridPoint at) {
    const int left = std::max(at.x - 6, 0);
    const int top = std::max(at.y - 6, 0);
    saved_.save(canvas(), {rounded(scale().mapX(left) - 1), rounded(scale().mapY(top) - 1), rounded(scale().scaleX(14)),
                           rounded(scale().scaleY(14))});
    markSaved_ = true;
}

void MapView::fillAreas(int place, int slot) {
    const GridPoint at = placePoint(place);
    fillArea(sketch().at({double(at.x), double(at.y)}), slot);
    for (const GridPoint extra : placeMarking(places_.places.at(place).extra, layout_.centre).extraPoints) {
        fillArea(sketch().at({double(extra.x), double(extra.y)}), slot);
    }
}

void MapView::fillArea(PointF seed, int slot) {
    // The point of a small island can fall a pixel or two beside it on some screens; a fill begun on the sea would
    // flood it. So the fill starts on the nearest pixel of land or of a shown area, and not at all without one.
    const std::uint32_t mark = probes_.mark;
    const auto onLand = [&](PointF at) {
        const std::optional<platform::Colour> found = canvas().pixel(at);
        if (!found) return false;
        const std::uint32_t value = found->pixel();
        return value == probes_.area || value == probes_.secondArea || value == mark;
    };
    constexpr int reach = 3;
    for (int ring = 0; ring <= reach; ++ring) {
        for (int dy = -ring; dy <= ring; ++dy) {
            for (int dx = -ring; dx <= ring; ++dx) {
                if (std::max(std::abs(dx), std::abs(dy)) != ring) continue;
                const PointF at{seed.x + dx, seed.y + dy};
                if (onLand(at)) {
                    canvas().floodFill(at, colour(slot), colour(outline));
                    return;
                }
            }
        }
    }
}

void MapView::showPlace(int place, int displayWord) {
    const base::Flags<Display> display(displayWord);
    const GridPoint at = placePoint(place);
    markAt_ = at;
    markPlace_ = place;
    markSaved_ = false;
    crossOnly_ = placeMarking(places_.places.at(place).extra, layout_.centre).cross;
    const int left = std::max(at.x - 6, 0), right = std::min(at.x + 6, 639);
    const int top = std::max(at.y - 6, 0), bottom = std::min(at.y + 6, 479);
    const auto cross = [&] {
        designLine(left, at.y, right + 1, at.y, colours_[2]);
        designLine(at.x, top, at.x, bottom + 1, colours_[2]);
    };
    if (dotMode()) {
        saveUnderMark(at);
        drawPlaceDot(at.x, at.y, colours_[0]);
    } else if (display.has(Display::FillArea)) {
        if (crossOnly_) {
            saveUnderMark(at);
            cross();
        } else {
            fillAreas(place, colours_[0]);
            if (display.has(Display::Cross) || display.has(Display::Dot)) saveUnderMark(at);
        }
    }
    if (display.has(Display::Cross)) {
        if (!markSaved_) saveUnderMark(at);
        cross();
    }
    if (display.has(Display::Dot)) {
        if (!markSaved_) saveUnderMark(at);
        drawPlaceDot(at.x, at.y, colours_[1]);
    }
}

void MapView::hidePlace(int displayWord) {
    if (markPlace_ < 0) return;
    if (markSaved_) saved_.restore(canvas());
    if (base::Flags<Display>(displayWord).has(Display::FillArea) && !crossOnly_) fillAreas(markPlace_, colours_[3]);
    markSaved_ = false;
    markPlace_ = -1;
}

void MapView::unmark(int place, int displayWord) {
    if (dotMode()) {
        const GridPoint at = placePoint(place);
        drawPlaceDot(at.x, at.y, colours_[1]);
    } else if (base::Flags<Display>(displayWord).has(Display::FillArea) &&
               !placeMarking(places_.places.at(place).extra, layout_.centre).cross) {
        fillAreas(place, colours_[3]);
    }
}

}  // namespace atlas
