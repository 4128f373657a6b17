#include <cstdlib>
#include <vector>

#include "base/file.h"
#include "base/number.h"
#include "base/path.h"
#include "base/text.h"
#include "formats/flight_files.h"
#include "platform/application.h"
#include "platform/message_box.h"
#include "tools/6admin/admin_form.h"
#include "tools/6admin/menu_form.h"

namespace admin {
namespace {

using namespace platform;

double nearest(double value) {
    return base::roundHalfEven(value);
}

/// Shows the runs of "UFO.DAT" one at a time: the field, and the track of each object up to its hit or miss mark.
class FlightReplay : public AdminForm {
public:
    explicit FlightReplay(Admin& admin) : AdminForm(admin, {623, 0, 16, 14}) { showCancelField(); }

    /// False when there is nothing to show; the user has been told.
    bool load() {
        const std::string path = admin_.personalFolder() + std::string(formats::flightFileName);
        if (!present(path)) return false;
        const runtime::Place place(admin_.session, "Ufos:nextUfo", path);
        file_ = formats::readFlightFile(base::readText(path, admin_.session.codePage()), path);
        path_ = path;
        return true;
    }

private:
    void onActivate() override {
        if (!firstActivation()) return;
        nextRun();
    }
    void onCancel() override { admin_.leave(*this); }
    void keyDown(KeyEvent& event) override {
        if (!event.held.shift && !event.held.ctrl && !event.held.alt && !event.repeat) nextRun();
    }
    void onMouseDown(const MouseEvent&) override { nextRun(); }

    PointF at(double x, double y) const { return admin_.scale().map({x, y}); }

    void nextRun() {
        const runtime::Place place(admin_.session, "Ufos:nextUfo", path_);
        if (next_ >= file_.records.size()) {
            // The runs before the damage have been shown; the damaged one ends the program.
            if (file_.damage) throw *file_.damage;
            messageBox(admin_.texts.service[19]);
            return admin_.leave(*this);
        }
        const formats::FlightRecord& run = file_.records[next_++];
        const Colour background = admin_.tableColour(run.colours[0], path_);
        const Colour ink = admin_.tableColour(run.colours[1], path_);
        const Colour frame = admin_.tableColour(run.colours[2], path_);
        setBackColour(background);
        Canvas& field = canvas();
        // A run without a size has one frame only.
        for (const int inset : run.size > 0 ? std::vector{0, run.size} : std::vector{0})
            field.box(at(inset, inset), at(639 - inset, 479 - inset), frame);

        const formats::FlightRunHeading& heading = run.heading;
        const std::string line = heading.name + " " + heading.date + " " + heading.time + " A" +
                                 std::to_string(heading.alternative) + " GA r=" + base::numberText(run.size) +
                                 " v=" + base::replace(base::FORMATPBDLL("#.##", run.stepSeconds), ",", ".") +
                                 " N=" + base::numberText(heading.taskCount);
        field.drawText(at(8, 0), line, admin_.scale().font(12), ink);

        for (const formats::Flight& flight : run.flights) {
            double x = flight.startX;
            double y = flight.startY;
            for (int step = 0; step < std::abs(flight.steps); ++step) {
                field.point(at(x, y), ink);
                x += flight.dx;
                y += flight.dy;
            }
            if (flight.steps >= 0) {
                drawHit(x, y, ink);
            } else {
                drawMiss(x, y, ink, background);
            }
        }
        showCancelField();
    }

    void drawHit(double x, double y, Colour ink) {
        canvas().point(at(x, y), ink);
        for (const auto& [dx, dy] : {std::pair{0, -5}, {0, 5}, {-5, 0}, {5, 0}, {4, -4}, {4, 4}, {-4, 4}, {-4, -4}})
            canvas().line(at(x, y), at(x + dx, y + dy), ink);
    }

    void drawMiss(double x, double y, Colour ink, Colour background) {
        const runtime::Scale& scale = admin_.scale();
        const double a = nearest(scale.mapX(x));
        const double b = nearest(scale.mapY(y));
        const double c = nearest(scale.scaleX(4));
        canvas().point({a, b}, background);
        const std::vector<PointF> diamond{{a, b - c}, {a - c, b}, {a, b + c}, {a + c, b}, {a, b - c}};
        canvas().polyline(diamond, ink);
    }

    std::string path_;
    formats::FlightFile file_;
    size_t next_ = 0;
};

}  // namespace

void showFlights(Admin& admin) {
    showLoaded<FlightReplay>(admin, "Ufos:load");
}

}  // namespace admin
