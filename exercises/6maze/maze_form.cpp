#include <algorithm>
#include <cmath>
#include <optional>

#include "base/file.h"
#include "base/number.h"
#include "base/text.h"
#include "exercises/6maze/forms.h"
#include "formats/maze_file.h"
#include "platform/application.h"
#include "platform/clock.h"
#include "platform/font.h"
#include "platform/pointer.h"
#include "platform/timer.h"
#include "runtime/form/saved_pixels.h"
#include "runtime/form/timed_steps.h"
#include "runtime/forms/task_form.h"
#include "runtime/mazes/maze_generator.h"
#include "runtime/run/feedback.h"
#include "runtime/run/person.h"
#include "runtime/run/require.h"
#include "runtime/run/results.h"
#include "runtime/run/texts.h"

namespace maze {
namespace {

using platform::Point;
using runtime::DesignPoint;
using namespace formats::mazecell;

constexpr runtime::TaskLayout layout{
    .form = {.place = "form2", .continueBounds = {540, 450, 70, 28}},
    .taskNumber = {.bounds = {530, 2, 80, 20}, .pointSize = 11.25},
    // Held arrows move the disc on, and Esc, F1 and F2 come while the disc is steered.
    .input = {.autoRepeats = true},
    .sounds = runtime::AnswerSounds::None,
};

constexpr Point pointerHome{320, 240};

int rounded(double value) {
    return static_cast<int>(base::roundHalfEven(value));
}

/// The client steers a disc from the start through the maze to the gap in its far wall.
class MazeForm : public runtime::TaskForm {
public:
    MazeForm(runtime::Session& session, const Parameters& parameters, MazeSize& size)
        : TaskForm(session, layout), p_(parameters), size_(size) {
        seconds_.onTick = [this] { tick(); };
        if (p_.has(Mode::FromFile)) {
            // Checked as the task form loads, so that a missing file is reported as one, under this form's name.
            runtime::checkFile(session, p_.mazeFile, "form2:load");
            file_.emplace(base::readText(p_.mazeFile, session.codePage()));
        }
        logged_ = p_.logged() && !session.phase.practice;
        if (logged_) logPath_ = runtime::fnpersonalpfad(session, *p_.person) + "LAB.DAT";
    }

    ~MazeForm() override {
        platform::setPointerVisible(true);
        // A run that ends during a task closes its record in the log.
        if (recordOpen_) {
            try {
                log(formats::MazeEvent::TaskEnd);
            } catch (...) {
            }
        }
    }

private:
    const std::string& text(Text which) const { return p_.texts[which]; }

    // The log.
    void logLines(const std::vector<std::string>& lines) {
        std::string bytes;
        for (const std::string& line : lines) bytes += line + "\r\n";
        base::appendFile(logPath_, bytes);
    }
    void log(const formats::MazeLogEntry& entry) {
        if (logged_) logLines({formats::mazeLogLine(entry)});
    }
    void logPosition(Point cornerPixel) {
        if (!logged_) return;
        const DesignPoint at = scale().unmap(platform::PointF(cornerPixel));
        log(formats::MazeLogPosition{at.x, at.y});
    }

    void presentTask() override {
        const runtime::Phase& phase = session().phase;
        feedback_.hide();
        wipe(colour(Slot::Background));
        if (file_) {
            maze_ = file_->next();
            // A maze of the file starts where its main path begins.
            startRow_ = std::max(1, maze_.startRow());
            mirrored_ = p_.has(Mode::Mirrored);
        } else {
            const runtime::GeneratedMaze made = runtime::generateMaze(
                {.width = size_.columns,
                 .height = size_.rows,
                 .startRow = p_.startRow(),
                 .randomMirror = p_.has(Mode::RandomMirror)},
                session().random, [] { return static_cast<std::int64_t>(platform::now() * 1000); });
            maze_ = made.grid;
            startRow_ = made.startRow;
            mirrored_ = p_.has(Mode::RandomMirror) ? made.mirrored : p_.has(Mode::Mirrored);
        }
        const int w = maze_.width;
        const int h = maze_.height;
        cw_ = rounded(640.0 / (w + 1));
        ch_ = rounded(480.0 / (h + 2));
        const int r0 = rounded(std::min(cw_, ch_) * 0.22);
        if (logged_) {
            if (phase.taskNo == 1 && !p_.has(Mode::LogAppend)) base::writeFile(logPath_, "");
            const formats::PersonData& person = *p_.person;
            logLines(formats::mazeLogStart({.name = person.name,
                                            .age = person.age(),
                                            .sex = person.sex(),
                                            .date = runtime::fndt(),
                                            .time = runtime::currentDateTime().timeText(),
                                            .alternative = session().commandLine.alternativeNumber,
                                            .runModeWord = session().settings.runModeFlags.word(),
                                            .inputLetter = p_.mouse ? "M" : "T",
                                            .taskNo = phase.taskNo},
                                           maze_, mirrored_, p_.logPalette, r0, session().codePage()));
            recordOpen_ = true;
        }
        drawMaze();
        radiusPixels_ = std::max(1, scale().mapSize({r0, 0}).width);
        trailPixels_ = rounded(2.0 * radiusPixels_ / 3);
        startXPixel_ = pixelX(mirrored_ ? rounded((w - 0.8) * cw_) : rounded(1.2 * cw_));
        startYPixel_ = pixelY(rounded((startRow_ + 0.4) * ch_));
        goalXPixel_ = pixelX(mirrored_ ? rounded(0.8 * cw_) : rounded((w - 0.2) * cw_));
        discXPixel_ = startXPixel_;
        discYPixel_ = startYPixel_;
        under_.save(canvas(), discBox());
        drawDisc();
        logPosition({discXPixel_, discYPixel_});

        secondsLabel_.setText(" 0" + text(Text::SecondsUnit));
        secondsLabel_.show();
        showOperating();
        platform::setPointerVisible(false);
        platform::warpPointer(pointerHome);
        taskHelps_ = 0;
        solved_ = true;
        helpShowing_ = false;
        taskStart_ = platform::now();
        seconds_.start(1000);
        startAnswer();
    }

    /// The screen column or line of a design one, where the disc counts its steps.
    int pixelX(int x) { return sketch().at({static_cast<double>(x), 0}).rounded().x; }
    int pixelY(int y) { return sketch().at({0, static_cast<double>(y)}).rounded().y; }
    platform::Rect discBox() const {
        return platform::Rect::at({discXPixel_, discYPixel_}, {2 * radiusPixels_ + 1, 2 * radiusPixels_ + 1});
    }
    void drawDisc() {
        canvas().circle(platform::PointF(Point{discXPixel_ + radiusPixels_, discYPixel_ + radiusPixels_}),
                        radiusPixels_, colour(Slot::Disc), colour(Slot::Disc));
    }

    /// A design x of the maze as shown.
    int shownX(int x) const { return mirrored_ ? (maze_.width + 1) * cw_ - x : x; }

    void drawMaze() {
        const platform::Colour wall = colour(Slot::Wall);
        const auto line = [&](int x1, int y1, int x2, int y2) {
            const platform::PointF a = sketch().at({1.0 * shownX(x1), 1.0 * y1});
            const platform::PointF b = sketch().at({1.0 * shownX(x2), 1.0 * y2});
            canvas().line(platform::PointF(a.rounded()), platform::PointF(b.rounded()), wall);
            canvas().point(platform::PointF(b.rounded()), wall);
        };
        for (int c = 1; c <= maze_.width; ++c) {
            for (int k = 1; k <= maze_.height; ++k) {
                const int code = maze_.at(c, k);
                if (code & westWall) line(c * cw_, k * ch_, c * cw_, (k + 1) * ch_);
                if (code & northWall) line(c * cw_, k * ch_, (c + 1) * cw_, k * ch_);
            }
        }
    }

    void drawSolution() {
        const platform::Colour ink = colour(Slot::Disc);
        for (int c = 1; c < maze_.width; ++c) {
            for (int k = 1; k < maze_.height; ++k) {
                if (!(maze_.at(c, k) & mainPath)) continue;
                const int left = mirrored_ ? maze_.width - c : c;
                const platform::PointF a =
                    sketch().at({1.0 * rounded((left + 0.2) * cw_), 1.0 * rounded((k + 0.2) * ch_)});
                const platform::PointF b =
                    sketch().at({1.0 * rounded((left + 0.8) * cw_), 1.0 * rounded((k + 0.8) * ch_)});
                canvas().line(platform::PointF(a.rounded()), platform::PointF(b.rounded()), ink);
                canvas().point(platform::PointF(b.rounded()), ink);
            }
        }
    }

    /// The arrow signs and the key texts under the maze.
    void showOperating() {
        const platform::Colour ink = colour(Slot::Text);
        // The signs and texts follow the seconds, which end where their label's text ends on the screen; each length is
        // rounded on its own.
        const int leftPixel = base::toInt(secondsLabel_.bounds().right() + scale().scaleX(10));
        const int topPixel = pixelY(450);
        const auto line = [&](int x1, int y1, int x2, int y2) {
            const platform::Size from = scale().mapSize({x1, y1});
            const platform::Size to = scale().mapSize({x2, y2});
            canvas().line(platform::PointF(Point{leftPixel + from.width, topPixel + from.height}),
                          platform::PointF(Point{leftPixel + to.width, topPixel + to.height}), ink);
        };
        line(0, 0, 0, 13), line(0, 0, 3, 3), line(0, 0, -3, 3);
        line(6, 0, 6, 13), line(6, 13, 9, 10), line(6, 13, 3, 10);
        line(13, 4, 25, 4), line(25, 4, 22, 1), line(25, 4, 22, 7);
        line(13, 9, 25, 9), line(13, 9, 16, 6), line(13, 9, 16, 12);
        const std::string keys = base::replace(text(Text::ArrowKeys), "/", "");
        const platform::Font font = scale().font(11);
        const int textPixelX = leftPixel + scale().mapSize({30, 0}).width;
        canvas().drawText(platform::PointF(Point{textPixelX, topPixel}), keys, font, ink);
        const int afterPixel = textPixelX + platform::textWidth(font, keys) + scale().mapSize({10, 0}).width;
        operating_.setText((p_.helps ? text(Text::HelpKey) + "   " : std::string()) + text(Text::Operating));
        operating_.setBounds(platform::Rect::at(
            {afterPixel, topPixel}, {std::max(10, pixelX(638) - afterPixel), scale().mapSize({0, 30}).height}));
        operating_.show();
    }

    void tick() {
        secondsLabel_.setText(base::str(rounded(platform::now() - taskStart_)) + text(Text::SecondsUnit));
        log(formats::MazeEvent::Second);
    }

    // Steering.

    void onKey(platform::KeyEvent& key) override {
        namespace k = platform::key;
        if (!answering()) return;
        if (key.code == k::escape) {
            if (helpShowing_) return abortHelp();
            logPosition({discXPixel_, discYPixel_});
            solved_ = false;
            return finish();
        }
        if (helpShowing_) return;
        if (key.code == k::f1) {
            if (p_.helps) help();
            return;
        }
        if (key.code == k::f2) return backToStart();
        int dx = 0;
        int dy = 0;
        switch (key.code) {
            case k::left:
                dx = -radiusPixels_;
                break;
            case k::right:
                dx = radiusPixels_;
                break;
            case k::up:
                dy = -radiusPixels_;
                break;
            case k::down:
                dy = radiusPixels_;
                break;
            default:
                return;
        }
        borders(dx, dy);
        if (dx != 0 || dy != 0) {
            logPosition({discXPixel_, discYPixel_});
            move(dx, dy);
        }
        goalTest();
    }

    void onKeyRelease(platform::KeyEvent& key) override {
        if (key.code == platform::key::f1) f1Held_ = false;
    }

    void onPointerMove(const platform::MouseEvent& mouse) override {
        if (helpShowing_) return;
        int dx = mouse.position.x - pointerHome.x;
        int dy = mouse.position.y - pointerHome.y;
        if (dx == 0 && dy == 0) return;
        platform::warpPointer(pointerHome);
        const int limit = rounded(2.0 * radiusPixels_ / 3);
        dx = std::clamp(dx, -limit, limit);
        dy = std::clamp(dy, -limit, limit);
        borders(dx, dy);
        if (dx != 0 || dy != 0) move(dx, dy);
        goalTest();
    }

    /// Shortens a move so that the disc stops a pixel before any wall.
    void borders(int& dx, int& dy) {
        const platform::Colour wall = colour(Slot::Wall);
        const auto isWall = [&](int x, int y) {
            return canvas().pixel(platform::PointF(Point{x, y})) == std::optional(wall);
        };
        const auto column = [&](int x) {
            for (int y = discYPixel_; y <= discYPixel_ + 2 * radiusPixels_; ++y) {
                if (isWall(x, y)) return true;
            }
            return false;
        };
        const auto row = [&](int y) {
            for (int x = discXPixel_; x <= discXPixel_ + 2 * radiusPixels_; ++x) {
                if (isWall(x, y)) return true;
            }
            return false;
        };
        if (dx > 0) {
            for (int i = 1; i <= dx; ++i) {
                if (column(discXPixel_ + 2 * radiusPixels_ + i)) {
                    dx = i - 1;
                    break;
                }
            }
        } else if (dx < 0) {
            for (int i = -1; i >= dx; --i) {
                if (column(discXPixel_ + i)) {
                    dx = i + 1;
                    break;
                }
            }
        }
        if (dy > 0) {
            for (int i = 1; i <= dy; ++i) {
                if (row(discYPixel_ + 2 * radiusPixels_ + i)) {
                    dy = i - 1;
                    break;
                }
            }
        } else if (dy < 0) {
            for (int i = -1; i >= dy; --i) {
                if (row(discYPixel_ + i)) {
                    dy = i + 1;
                    break;
                }
            }
        }
    }

    void move(int dx, int dy) {
        under_.restore(canvas());
        const Point from{discXPixel_, discYPixel_};
        discXPixel_ += dx;
        discYPixel_ += dy;
        trace(from, {discXPixel_, discYPixel_});
        under_.save(canvas(), discBox());
        drawDisc();
    }

    /// Every pixel on the way is logged and, with the trail, marked.
    void trace(Point from, Point to) {
        const auto visit = [&](Point at) {
            logPosition(at);
            if (p_.has(Mode::Trail)) {
                canvas().circle(platform::PointF(Point{at.x + radiusPixels_, at.y + radiusPixels_}), trailPixels_,
                                colour(Slot::Trail), colour(Slot::Trail));
            }
        };
        const int dx = to.x - from.x;
        const int dy = to.y - from.y;
        const bool xMajor = std::abs(dx) >= std::abs(dy);
        const int major = xMajor ? std::abs(dx) : std::abs(dy);
        const int minor = xMajor ? std::abs(dy) : std::abs(dx);
        const int sx = dx < 0 ? -1 : 1;
        const int sy = dy < 0 ? -1 : 1;
        Point at = from;
        visit(at);
        int error = -major;
        for (int i = 0; i < major; ++i) {
            (xMajor ? at.x : at.y) += xMajor ? sx : sy;
            error += 2 * minor;
            if (error >= 0) {
                (xMajor ? at.y : at.x) += xMajor ? sy : sx;
                error -= 2 * major;
            }
            visit(at);
        }
    }

    void goalTest() {
        if (mirrored_ ? discXPixel_ <= goalXPixel_ : discXPixel_ >= goalXPixel_) finish();
    }

    void backToStart() {
        under_.restore(canvas());
        discXPixel_ = startXPixel_;
        discYPixel_ = startYPixel_;
        under_.save(canvas(), discBox());
        drawDisc();
        log(formats::MazeEvent::BackToStart);
    }

    /// A help shows the way for its seconds, and again while F1 is held, up to the task's helps. The key that
    /// started it returns at once; Escape during a help gives the task up as soon as the way is gone again.
    void help() {
        f1Held_ = true;
        helpShowing_ = true;
        // One more pixel across and two down than the maze, for the walls drawn on its far edges.
        const platform::Size maze = scale().mapSize({cw_ * maze_.width, ch_ * maze_.height});
        helpArea_ = platform::Rect::at(sketch().at({0, 0}).rounded(), {maze.width + 1, maze.height + 2});
        showWay();
    }

    void showWay() {
        if (taskHelps_ >= p_.helpLimit) return endHelp();
        log(formats::MazeEvent::Help);
        ++taskHelps_;
        helpUnder_.save(canvas(), helpArea_);
        drawSolution();
        helpSteps_.then(p_.helpSeconds, [this] {
            helpUnder_.restore(canvas());
            if (f1Held_) return showWay();
            endHelp();
        });
        helpSteps_.start();
    }

    void abortHelp() {
        helpSteps_.stop();
        helpUnder_.restore(canvas());
        endHelp();
        logPosition({discXPixel_, discYPixel_});
        solved_ = false;
        finish();
    }

    void endHelp() { helpShowing_ = false; }

    void finish() {
        const double seconds = stopAnswer();
        seconds_.stop();
        operating_.hide();
        canvas().fillRect(
            platform::Rect::fromEdges(secondsLabel_.bounds().right(), pixelY(445), pixelX(400), pixelY(480)),
            colour(Slot::Background));
        const std::string helpText = p_.helps ? text(Text::HelpsUsed) + base::str(taskHelps_) + "   " : std::string();
        if (solved_) {
            under_.restore(canvas());
            const int dx = mirrored_ ? -radiusPixels_ : radiusPixels_;
            const Point from{discXPixel_, discYPixel_};
            discXPixel_ += dx;
            trace(from, {discXPixel_, discYPixel_});
            under_.save(canvas(), discBox());
            drawDisc();
            for (int y = discYPixel_; y <= discYPixel_ + 2 * radiusPixels_; y += 2) {
                canvas().line(platform::PointF(Point{discXPixel_, y}),
                              platform::PointF(Point{discXPixel_ + 2 * radiusPixels_ + 1, y}),
                              colour(Slot::Background));
            }
            runtime::playSuccessIfWanted(session());
            feedback_.setText(helpText + text(Text::Solved));
        } else {
            feedback_.setText(helpText + text(Text::GaveUp));
        }
        if (recordOpen_) {
            log(formats::MazeEvent::TaskEnd);
            recordOpen_ = false;
        }
        if (p_.has(Mode::Trail)) drawSolution();
        std::string levelMark;
        if (p_.levels) {
            const int before = size_.level;
            if (seconds > 300 || taskHelps_ > 0 || !solved_) --size_.level;
            if (seconds < 180 && taskHelps_ == 0 && solved_) ++size_.level;
            size_.level = std::clamp(size_.level, 1, 9);
            if (size_.level < before) {
                if (size_.columns > 11) size_.columns -= 2;
                if (size_.rows > 8) size_.rows -= 1;
            } else if (size_.level > before) {
                if (size_.columns < 39) size_.columns += 2;
                if (size_.rows < 20) size_.rows += 1;
            }
            levelMark = base::trim(base::str(size_.level));
        }
        feedback_.show();
        platform::setPointerVisible(true);
        answer({.right = solved_,
                .helps = taskHelps_,
                .helpMark = runtime::digitChar(taskHelps_, true),
                .levelMark = levelMark,
                .seconds = seconds});
    }

    void onContinue() override {
        feedback_.hide();
        nextTask();
    }

    const Parameters& p_;
    MazeSize& size_;
    std::optional<formats::MazeListReader> file_;
    bool logged_ = false;
    std::string logPath_;
    bool recordOpen_ = false;
    formats::MazeGrid maze_;
    int startRow_ = 1;
    bool mirrored_ = false;
    int cw_ = 0;
    int ch_ = 0;
    int radiusPixels_ = 1;
    int trailPixels_ = 1;
    int startXPixel_ = 0;
    int startYPixel_ = 0;
    int goalXPixel_ = 0;
    int discXPixel_ = 0;
    int discYPixel_ = 0;
    runtime::SavedPixels under_;
    int taskHelps_ = 0;
    bool solved_ = true;
    bool helpShowing_ = false;
    platform::Rect helpArea_;
    runtime::SavedPixels helpUnder_;
    bool f1Held_ = false;
    double taskStart_ = 0;
    platform::Timer seconds_;
    platform::Label secondsLabel_{*this, scaled({.bounds = {20, 450, 80, 30},
                                                 .font = {.pointSize = 11.25},
                                                 .textColour = colour(Slot::Text),
                                                 .visible = false})};
    platform::Label feedback_{*this, scaled({.bounds = {100, 450, 430, 30},
                                             .font = {.pointSize = 11.25},
                                             .textColour = colour(Slot::Text),
                                             .visible = false})};
    platform::Label operating_{*this, scaled({.bounds = {256, 450, 380, 30},
                                              .font = {.pointSize = 11.25},
                                              .textColour = colour(Slot::Text),
                                              .visible = false})};
    /// Last, so that a help that still shows stops before the state it uses goes.
    runtime::TimedSteps helpSteps_;
};

}  // namespace

runtime::Tally playTasks(runtime::Session& session, const Parameters& parameters, MazeSize& size) {
    if (parameters.levels) {
        // Each phase begins at level 3, with the maze it came to halved, but at least 17 x 14.
        size.level = 3;
        size.columns = std::max(17, size.columns / 2 + 1);
        size.rows = std::max(14, size.rows / 2 + 1);
    }
    MazeForm form(session, parameters, size);
    return form.play();
}

}  // namespace maze
