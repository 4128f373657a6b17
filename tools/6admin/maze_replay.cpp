#include <cmath>
#include <vector>

#include "base/file.h"
#include "base/number.h"
#include "base/path.h"
#include "base/text.h"
#include "formats/maze_file.h"
#include "platform/application.h"
#include "platform/clock.h"
#include "platform/message_box.h"
#include "platform/sound.h"
#include "platform/timer.h"
#include "tools/6admin/admin_form.h"
#include "tools/6admin/menu_form.h"

namespace admin {
namespace {

using namespace platform;
using formats::MazeEvent;

constexpr double usualFactor = 0.8;
constexpr double factorStep = 0.08;
/// A first position further right than this means the maze was shown mirrored.
constexpr double mirroredFrom = 100;
constexpr int runModeAdapted = 8;
/// How often a replay that waits for a sound looks whether it has ended, in milliseconds.
constexpr double soundLook = 10;

double nearest(double value) {
    return base::roundHalfEven(value);
}

/// Replays the maze runs of "LAB.DAT" one after the other, a recorded second taking 0.8 seconds unless the arrow keys
/// change it.
class MazeReplay : public AdminForm {
public:
    explicit MazeReplay(Admin& admin)
        : AdminForm(admin),
          info_(*this, look({0, 0, 600, 20}, {}, 12)),
          seconds_(*this, look({0, 450, 100, 33}, {}, 12)),
          speedHint_(*this, look({200, 450, 400, 33}, admin.texts.service[17], 9.75)),
          end_(*this, look({300, 450, 200, 33}, admin.texts.service[18], 12)),
          continue_(*this,
                    [&] {
                        Look shown = look({500, 450, 80, 30}, admin.session.texts.continueCaption);
                        shown.border = true;
                        shown.align = Alignment::Centre;
                        shown.middle = true;
                        return shown;
                    }()),
          timer_([this] { replay(); }) {
        end_.hide();
        continue_.hide();
        continue_.onClick = [this] { nextRun(); };
        showCancelField();
    }

    /// False when there is nothing to replay; the user has been told.
    bool load() {
        const std::string path = admin_.personalFolder() + "LAB.DAT";
        if (!present(path)) return false;
        const runtime::Place place(admin_.session, "laby:nextLab", path);
        runs_ = formats::readMazeLog(base::readFile(path), admin_.session.codePage());
        for (const formats::MazeLogRecord& run : runs_) {
            if (run.palette.size() < 5) throw std::runtime_error(path + ": a maze without its colours");
            for (const int index : run.palette) admin_.tableColour(index, path);
        }
        path_ = path;
        return true;
    }

private:
    void onActivate() override {
        if (!firstActivation()) return;
        beep();
        nextRun();
    }

    void onCancel() override {
        timer_.stop();
        admin_.leave(*this);
    }

    void keyDown(KeyEvent& event) override {
        if (event.code == key::left) {
            factor_ += factorStep;
        } else if (event.code == key::right) {
            if (factor_ >= 0) factor_ -= factorStep;
        } else if (continue_.visible() && admin_.isContinueKey(event) && !event.repeat) {
            event.swallow();
            nextRun();
        }
    }

    Colour colour(int fileSlot) const { return admin_.tableColour(run().palette.at(fileSlot), path_); }
    const formats::MazeLogRecord& run() const { return runs_.at(current_); }

    void nextRun() {
        continue_.hide();
        end_.hide();
        seconds_.setText("0 sec");
        if (next_ >= runs_.size()) {
            seconds_.hide();
            info_.hide();
            messageBox(admin_.texts.service[19]);
            return admin_.leave(*this);
        }
        const runtime::Place place(admin_.session, "laby:nextLab", path_);
        current_ = next_++;
        const formats::MazeLogRecord& maze = run();
        const Colour lines = colour(1);
        setBackColour(colour(0));
        for (Label* label : {&seconds_, &speedHint_, &end_, &info_, &continue_}) label->setTextColour(lines);
        info_.setText(base::left(maze.header.name, 36) + " " + maze.header.date + " " + maze.header.time + " A" +
                      std::to_string(maze.header.alternative) +
                      ((maze.header.runModeWord & runModeAdapted) ? " Adp" : "") + " LabNo" +
                      base::str(maze.header.taskNo));
        info_.show();
        speedHint_.show();
        seconds_.show();
        drawMaze();
        showCancelField();

        entry_ = 0;
        secondsShown_ = 0;
        factor_ = usualFactor;
        replayStart_ = now();
        waiting_ = false;
        hearing_ = false;
        replay();
    }

    bool mirrored() const {
        for (const formats::MazeLogEntry& entry : run().entries) {
            if (const auto* at = std::get_if<formats::MazeLogPosition>(&entry)) return at->x > mirroredFrom;
            if (std::get<MazeEvent>(entry) == MazeEvent::TaskEnd) break;
        }
        return false;
    }

    PointF at(double x, double y) const { return admin_.scale().map({x, y}); }

    void drawMaze() {
        const formats::MazeGrid& maze = run().maze;
        const int cellW = static_cast<int>(nearest(640.0 / (maze.width + 1)));
        const int cellH = static_cast<int>(nearest(480.0 / (maze.height + 2)));
        const bool startRight = mirrored();
        const Colour wall = colour(1);
        Canvas& board = canvas();
        for (int i = 1; i <= maze.width; ++i) {
            for (int j = 1; j <= maze.height; ++j) {
                const int cell = maze.at(i, j);
                if (cell & formats::mazecell::westWall) {
                    board.line(at(i * cellW, j * cellH), at(i * cellW, (j + 1) * cellH), wall);
                    board.point(at(i * cellW, (j + 1) * cellH), wall);
                }
                if (cell & formats::mazecell::northWall) {
                    const int from = startRight ? i - 1 : i;
                    board.line(at(from * cellW, j * cellH), at((from + 1) * cellW, j * cellH), wall);
                    board.point(at((from + 1) * cellW, j * cellH), wall);
                }
            }
        }
        const Colour target = colour(2);
        const double radius = admin_.scale().scaleY(nearest(cellW * 0.3));
        // The last column and row only carry the outer walls.
        for (int i = 1; i < maze.width; ++i) {
            for (int j = 1; j < maze.height; ++j) {
                const int column = startRight ? maze.width - i + 1 : i;
                if (!(maze.at(column, j) & formats::mazecell::mainPath)) continue;
                const double x = startRight ? (column - 0.5) * cellW : (column + 0.5) * cellW;
                board.circle(at(nearest(x), nearest((j + 0.5) * cellH)), radius, target, target);
            }
        }
    }

    /// Replays the events up to the next recorded second that is not due yet.
    void replay() {
        const formats::MazeLogRecord& maze = run();
        const Colour ring = colour(4);
        const Colour inside = colour(2);
        const double offset = maze.discRadius;
        const double radius = admin_.scale().scaleY(nearest(maze.discRadius * 2 / 3.0));
        while (entry_ < maze.entries.size()) {
            const formats::MazeLogEntry& entry = maze.entries[entry_];
            if (const auto* position = std::get_if<formats::MazeLogPosition>(&entry)) {
                const PointF centre = at(nearest(position->x) + offset, nearest(position->y) + offset);
                canvas().circle(centre, radius, ring, ring);
                canvas().circle(centre, 0.8 * radius, ring, inside);
                ++entry_;
                continue;
            }
            switch (std::get<MazeEvent>(entry)) {
                case MazeEvent::TaskEnd:
                    return finish();
                case MazeEvent::Second:
                    if (!waiting_) {
                        ++secondsShown_;
                        seconds_.setText(base::str(secondsShown_) + " sec");
                        waiting_ = true;
                    }
                    if (const double left = secondsShown_ * factor_ - (now() - replayStart_); left > 0) {
                        // A changed speed counts at the next look, so look often.
                        return timer_.startOnce(std::min(left * 1000, 50.0));
                    }
                    waiting_ = false;
                    break;
                case MazeEvent::BackToStart:
                    // Twice, the second after the first has ended.
                    if (!hearing_) {
                        playSound(admin_.session.settings.sharedSound("bang1.wav"));
                        hearing_ = true;
                    }
                    if (soundPlaying()) return timer_.startOnce(soundLook);
                    hearing_ = false;
                    playSound(admin_.session.settings.sharedSound("bang1.wav"));
                    break;
                case MazeEvent::Help:
                    playSound(admin_.session.settings.sharedSound("bang1.wav"));
                    break;
            }
            ++entry_;
        }
        finish();
    }

    void finish() {
        timer_.stop();
        speedHint_.hide();
        end_.show();
        continue_.show();
        replayStart_ = now();
    }

    Label info_;
    Label seconds_;
    Label speedHint_;
    Label end_;
    Label continue_;
    Timer timer_;
    std::string path_;
    std::vector<formats::MazeLogRecord> runs_;
    size_t next_ = 0;
    size_t current_ = 0;
    size_t entry_ = 0;
    int secondsShown_ = 0;
    double factor_ = usualFactor;
    double replayStart_ = 0;
    bool waiting_ = false;
    bool hearing_ = false;
};

}  // namespace

void showMazes(Admin& admin) {
    showLoaded<MazeReplay>(admin, "laby:load");
}

}  // namespace admin
