#include <algorithm>
#include <cstdlib>
#include <stdexcept>
#include <vector>

#include "base/file.h"
#include "base/number.h"
#include "base/path.h"
#include "base/text.h"
#include "formats/route_log.h"
#include "platform/application.h"
#include "platform/message_box.h"
#include "platform/timer.h"
#include "tools/6admin/admin_form.h"
#include "tools/6admin/menu_form.h"

namespace admin {
namespace {

using namespace platform;
using formats::RouteLogRecord;
using formats::RoutePoint;

double nearest(double value) {
    return base::roundHalfEven(value);
}

int sign(int value) {
    return (value > 0) - (value < 0);
}

constexpr double segmentPause = 0.8;
constexpr int idealWidth = 4;

/// The line about the person and the run.
std::string personLine(const Texts& texts, const RouteLogRecord& run) {
    const std::string title = run.sex == 1 ? texts.service[8] + " " : run.sex == 2 ? texts.service[9] + " " : "";
    return title + run.name + " " + base::str(run.age) + " " + texts.service[10] + " " + run.date + " " +
           texts.service[11] + " " + run.time + " h";
}

/// Draws one stored run: the street map, then segment by segment the shortest route and the route taken.
class RouteView : public AdminForm {
public:
    RouteView(Admin& admin, const RouteLogRecord& run, const std::string& path)
        : AdminForm(admin, {619, 6, 16, 14}),
          run_(run),
          path_(path),
          person_(*this, centred({60, 423, 520, 19})),
          stage_(*this, centred({60, 442, 520, 19})),
          hint_(*this, centred({60, 461, 520, 19})),
          continue_(*this,
                    [&] {
                        Look shown = look({580, 450, 60, 30}, admin.session.texts.continueCaption);
                        shown.border = true;
                        shown.align = Alignment::Centre;
                        shown.middle = true;
                        shown.visible = false;
                        return shown;
                    }()),
          timer_([this] { drawNextSegment(); }) {
        continue_.onClick = [this] { close(); };
        for (const auto& [slot, entry] : {std::pair{0, 8}, {1, 7}, {2, 1}, {4, 7}, {5, 8}, {6, 5}, {10, 7}})
            colours_[slot] = admin.tableColour(entry, path);
        setBackColour(colours_[0]);
        person_.hide();
        stage_.hide();
        hint_.hide();
        checkNodes();
        showCancelField();
    }

private:
    Look centred(runtime::DesignRect design) const {
        Look shown = look(design, {}, 12);
        shown.align = Alignment::Centre;
        return shown;
    }

    void onActivate() override {
        if (!firstActivation()) return;
        drawMap();
    }
    void onCancel() override {
        timer_.stop();
        close();
    }
    void keyDown(KeyEvent& event) override {
        if (continue_.visible() && admin_.isContinueKey(event) && !event.repeat) {
            event.swallow();
            close();
        }
    }

    void checkNodes() const {
        const auto check = [&](const std::vector<RoutePoint>& route) {
            for (const RoutePoint& node : route) {
                if (node.column < 0 || node.column >= std::ssize(run_.columnX) || node.row < 0 ||
                    node.row >= std::ssize(run_.rowY))
                    throw std::runtime_error(path_ + ": a route leaves the street map");
            }
        };
        check(run_.shown);
        check(run_.driven);
    }

    PointF at(double x, double y) const { return admin_.scale().map({x, y}); }
    PointF node(const RoutePoint& point) const {
        return {static_cast<double>(run_.columnX.at(point.column)), static_cast<double>(run_.rowY.at(point.row))};
    }

    void drawStreet(double x1, double y1, double x2, double y2) {
        const double h = run_.streetHalfWidth;
        const int sx = sign(static_cast<int>(x2 - x1));
        const int sy = sign(static_cast<int>(y2 - y1));
        std::vector<PointF> corners;
        if (sx == 0 && sy != 0) {
            corners = {{x1 - h, y1}, {x1 + h, y1}, {x2 + h, y2}, {x2 - h, y2}};
        } else if (sx != 0 && sy != 0) {
            const double d = h * 1.4;
            corners = {{nearest(x1 - d), y1}, {nearest(x1 + d), y1}, {nearest(x2 + d), y2}, {nearest(x2 - d), y2}};
        } else if (sy == 0 && sx != 0) {
            corners = {{x1, y1 - h}, {x1, y1 + h}, {x2, y2 + h}, {x2, y2 - h}};
        } else {
            return;
        }
        std::vector<Point> screen;
        for (const PointF& corner : corners) screen.push_back(at(corner.x, corner.y).rounded());
        canvas().polygon(screen, colours_[4], colours_[4]);
    }

    void drawMap() {
        const RouteLogRecord& r = run_;
        const int columns = r.columnCount;
        const int rows = r.rowCount;
        Canvas& map = canvas();
        map.fillBox(at(0, 0), at(r.mapWidth, r.mapHeight), colours_[2]);
        for (int i = 1; i <= columns; ++i) drawStreet(r.columnX[i], r.rowY[0], r.columnX[i], r.rowY[rows + 1]);
        for (int j = 1; j <= rows; ++j) drawStreet(r.columnX[0], r.rowY[j], r.columnX[columns + 1], r.rowY[j]);
        size_t item = 0;
        for (int i = 2; i <= columns; ++i) {
            for (int j = 2; j <= rows; ++j, ++item) {
                if (item >= r.diagonals.size()) continue;
                for (const std::string& link : base::split(r.diagonals[item], '/')) {
                    const size_t comma = link.find(',');
                    if (base::trim(link).empty() || comma == std::string::npos) continue;
                    const int dx = base::toInt(base::val(link.substr(0, comma)));
                    const int dy = base::toInt(base::val(link.substr(comma + 1)));
                    if (i + dx < 0 || i + dx > columns + 1 || j + dy < 0 || j + dy > rows + 1)
                        throw std::runtime_error(path_ + ": a street leaves the map");
                    drawStreet(r.columnX[i], r.rowY[j], r.columnX[i + dx], r.rowY[j + dy]);
                }
            }
        }
        const double m = r.borderInset;
        map.box(at(m, m), at(r.mapWidth - m, r.mapHeight - m), colours_[5]);
        // The strip outside the inner frame takes the background's colour.
        map.floodFill({nearest(admin_.scale().mapX(10)), nearest(admin_.scale().mapY(r.mapHeight))}, colours_[0],
                      colours_[5]);
        map.box(at(m, m), at(r.mapWidth - m, r.mapHeight - m), colours_[10]);
        showCancelField();

        for (Label* label : {&person_, &stage_, &hint_, &continue_}) label->setTextColour(colours_[1]);
        person_.setText(personLine(admin_.texts, r));
        person_.show();
        stage_.setText(admin_.texts.form[3]);
        stage_.show();
        segment_ = 0;
        if (run_.shown.size() + run_.driven.size() <= 2) return showResult();
        timer_.startOnce(segmentPause * 1000);
    }

    /// The shortest route first, then the route taken, a segment at each tick.
    void drawNextSegment() {
        const size_t idealSegments = run_.shown.empty() ? 0 : run_.shown.size() - 1;
        const size_t drivenSegments = run_.driven.empty() ? 0 : run_.driven.size() - 1;
        if (segment_ < idealSegments) {
            drawRouteStep(node(run_.shown[segment_]), node(run_.shown[segment_ + 1]), colours_[5], idealWidth, 6);
        } else if (segment_ - idealSegments < drivenSegments) {
            if (segment_ == idealSegments) {
                stage_.setTextColour(colours_[6]);
                stage_.setText(admin_.texts.form[4]);
            }
            const size_t k = segment_ - idealSegments;
            drawRouteStep(node(run_.driven[k]), node(run_.driven[k + 1]), colours_[6], 2 * idealWidth, 8);
        }
        ++segment_;
        if (segment_ < idealSegments + drivenSegments) return timer_.startOnce(segmentPause * 1000);
        showResult();
    }

    void showResult() {
        const Texts& texts = admin_.texts;
        stage_.setTextColour(colours_[1]);
        const std::string segments = base::str(run_.segments);
        stage_.setText(texts.form[5] + base::str(run_.matches) + " " + texts.form[6] + segments + " " +
                       std::string(base::formForCount(texts.form[7], segments)) + " (" +
                       base::numberText(run_.percent) + "%)");
        hint_.setText(texts.form[8]);
        hint_.show();
        continue_.show();
    }

    /// A dotted trail from one node towards the next, ending in an arrowhead.
    void drawRouteStep(PointF from, PointF to, Colour colour, int width, int gap) {
        const runtime::Scale& scale = admin_.scale();
        Canvas& map = canvas();
        const int x1 = static_cast<int>(from.x), y1 = static_cast<int>(from.y);
        const int x2 = static_cast<int>(to.x), y2 = static_cast<int>(to.y);
        const int sx = sign(x2 - x1);
        const int sy = sign(y2 - y1);
        const int stopX = x2 - gap * sx, stopY = y2 - gap * sy;
        const int step = static_cast<int>(sx != 0 && sy != 0 ? nearest(3.0 * width / 4) : nearest(width));
        // A segment that is short, or not along a street, ends at its end node rather than at its stop point.
        const int mostSteps = std::max(std::abs(x2 - x1), std::abs(y2 - y1)) - 2;
        int cx = x1 + 2 * sx, cy = y1 + 2 * sy;
        int taken = 0;
        bool reached = false;
        double px = 0, py = 0;
        for (;;) {
            px = nearest(scale.mapX(cx));
            py = nearest(scale.mapY(cy));
            const auto before = map.pixel({px, py});
            map.point({px, py}, colour);
            const bool hadRoute = before == std::optional(colour);
            if (reached || (sx == 0 && sy == 0)) break;
            bool stopAhead = false;
            for (int s = 1; s <= step; ++s) stopAhead |= (cx + s * sx == stopX && cy + s * sy == stopY);
            if (!stopAhead) {
                const PointF centre{scale.mapX(cx), scale.mapY(cy)};
                for (const auto& [dx, dy] : {std::pair{0, -2}, {0, 2}, {-2, 0}, {2, 0}})
                    map.line(centre, {centre.x + dx, centre.y + dy}, colour);
                if (hadRoute) {
                    const bool diagonal = sx != 0 && sy != 0;
                    const std::vector<std::pair<int, int>> ends =
                        diagonal ? std::vector<std::pair<int, int>>{{3, 3}, {-3, -3}, {3, -3}, {-3, 3}}
                                 : std::vector<std::pair<int, int>>{{0, 3}, {0, -3}, {3, 0}, {-3, 0}};
                    for (const auto& [dx, dy] : ends) map.line(at(cx, cy), at(cx + dx, cy + dy), colour);
                }
            }
            for (int s = 0; s < step; ++s) {
                cx += sx;
                cy += sy;
                ++taken;
                if ((cx == stopX && cy == stopY) || taken >= mostSteps) {
                    reached = true;
                    break;
                }
            }
        }
        if (sx == 0 && sy == 0) return;
        const auto mapped = [&](double x, double y) { return PointF{nearest(scale.mapX(x)), nearest(scale.mapY(y))}; };
        PointF second, third;
        if (sx > 0 && sy > 0) {
            second = {mapped(cx - 7, 0).x, py}, third = {px, mapped(0, cy - 7).y};
        } else if (sx > 0 && sy < 0) {
            second = {mapped(cx - 7, 0).x, py}, third = {px, mapped(0, cy + 7).y};
        } else if (sx > 0) {
            second = mapped(cx - 5, cy + 5), third = mapped(cx - 5, cy - 5);
        } else if (sx < 0 && sy > 0) {
            second = {mapped(cx + 7, 0).x, py}, third = {px, mapped(0, cy - 7).y};
        } else if (sx < 0 && sy < 0) {
            second = {mapped(cx + 7, 0).x, py}, third = {px, mapped(0, cy + 7).y};
        } else if (sx < 0) {
            second = mapped(cx + 5, cy + 5), third = mapped(cx + 5, cy - 5);
        } else if (sy > 0) {
            second = mapped(cx + 5, cy - 5), third = mapped(cx - 5, cy - 5);
        } else {
            second = mapped(cx + 5, cy + 5), third = mapped(cx - 5, cy + 5);
        }
        map.polygon({PointF{px, py}, second, third}, colour, colour);
    }

    const RouteLogRecord& run_;
    std::string path_;
    std::array<Colour, 11> colours_{};
    Label person_;
    Label stage_;
    Label hint_;
    Label continue_;
    Timer timer_;
    size_t segment_ = 0;
};

/// Offers the stored route runs one after the other, to be drawn or passed over.
class RouteReview : public AdminForm {
public:
    explicit RouteReview(Admin& admin)
        : AdminForm(admin),
          info_(*this,
                [&] {
                    Look shown = look({20, 30, 600, 20}, {}, 12);
                    shown.align = Alignment::Centre;
                    return shown;
                }()),
          question_(*this,
                    [&] {
                        Look shown = look({20, 230, 250, 33}, admin.texts.service[7], 12);
                        shown.align = Alignment::Right;
                        return shown;
                    }()),
          yes_(*this, look({296, 224, 60, 30}, admin.texts.form[16])),
          no_(*this, look({368, 224, 60, 30}, admin.texts.form[17])) {
        yes_.onClick = [this] { showRoute(); };
        no_.onClick = [this] { nextRoute(); };
        showCancelField();
    }

    /// False when there is nothing to show; the user has been told.
    bool load() {
        const std::string path = admin_.personalFolder() + "ROU.DAT";
        if (!present(path)) return false;
        const runtime::Place place(admin_.session, "JaNein:nextRoute", path);
        runs_ = formats::readRouteLog(base::readFile(path), admin_.session.codePage());
        path_ = path;
        return true;
    }

private:
    /// Also when the route view over it has closed: the next run follows.
    void onActivate() override { nextRoute(); }
    void onCancel() override { admin_.leave(*this); }

    void keyDown(KeyEvent& event) override {
        if (event.repeat || !yes_.visible()) return;
        if (event.code == firstLetter(yes_.text())) {
            event.swallow();
            showRoute();
        } else if (event.code == firstLetter(no_.text())) {
            event.swallow();
            nextRoute();
        }
    }

    static int firstLetter(const std::string& caption) {
        return caption.empty() ? -1 : static_cast<int>(base::upper(base::characterAt(caption, 0)));
    }

    void nextRoute() {
        if (next_ >= runs_.size()) {
            for (Control* control : std::initializer_list<Control*>{&info_, &question_, &yes_, &no_}) control->hide();
            messageBox(admin_.texts.service[19]);
            return admin_.leave(*this);
        }
        current_ = next_++;
        info_.setText(personLine(admin_.texts, runs_[current_]));
        info_.show();
        question_.show();
    }

    void showRoute() {
        const runtime::Place place(admin_.session, "Route:load", path_);
        RouteView view(admin_, runs_[current_], path_);
        view.showModal();
    }

    Label info_;
    Label question_;
    Button yes_;
    Button no_;
    std::string path_;
    std::vector<RouteLogRecord> runs_;
    size_t next_ = 0;
    size_t current_ = 0;
};

}  // namespace

void showRoutes(Admin& admin) {
    showLoaded<RouteReview>(admin, "JaNein:load");
}

}  // namespace admin
