#include <cmath>
#include <optional>

#include "base/error.h"
#include "base/number.h"
#include "base/path.h"
#include "base/text.h"
#include "exercises/6jigsaw/forms.h"
#include "platform/clock.h"
#include "platform/timer.h"
#include "runtime/form/buttons.h"
#include "runtime/forms/task_form.h"
#include "runtime/run/require.h"
#include "runtime/run/texts.h"

namespace jigsaw {
namespace {

using platform::Rect;

constexpr runtime::TaskLayout layout{
    .form = {.place = "form2:feedback", .pointSize = 14.25, .continueBounds = {500, 435, 80, 30}},
    .taskNumber = {.bounds = {535, 3, 80, 33},
                   .pointSize = 14.25,
                   .slot = static_cast<int>(Slot::Text),
                   .practiceSeparator = " "},
    .ok =
        runtime::OkButtonStyle{.bounds = runtime::DesignRect{520, 435, 81, 33}, .pointSize = 12, .enterPresses = true},
    .firstHalf = runtime::FirstHalf::RoundedDown,
};

/// The picture and the largest part of the design grid that it may take, in design pixels.
constexpr double widest = 420;
constexpr double tallest = 380;

/// Two clicks swap two cells; OK or Enter judges whether the picture is whole. F1 shows the solved picture for a
/// while, and a time limit may end the task.
class PuzzleForm : public runtime::TaskForm {
public:
    PuzzleForm(runtime::Session& session, const Material& material) : TaskForm(session, layout), material_(material) {
        okButton().onClick = [this] { judge(); };
        help_.onClick = [this] { showHelp(); };
        back_.onClick = [this] { endHelp(); };
    }

private:
    const Parameters& parameters() const { return material_.parameters; }

    /// The picture of this task: in the practice those after the counted run's. A folder with too few pictures lends
    /// a random one, which the list of items then names.
    const Picture& picture() {
        const runtime::Phase& phase = session().phase;
        const int index = phase.practice ? material_.countedTasks + phase.taskNo : phase.taskNo;
        const auto& pictures = material_.pictures;
        if (parameters().folderMode() && index > std::ssize(pictures)) {
            return pictures[static_cast<int>(std::ssize(pictures) * session().random.unit())];
        }
        return pictures.at(index - 1);
    }

    void presentTask() override {
        const Picture& shown = picture();
        number_ = shown.number;
        load(shown.name);
        placeGrid();
        pieces_ = shuffledPieces(grid_.cells(), session().random);

        wipe();
        help_.setVisible(material_.helpAllowed);
        back_.hide();
        feedback_.hide();
        selected_.reset();
        helpOn_ = false;
        helps_ = 0;
        paintAll();
        startAnswer();
        taskStart_ = platform::now();
        if (parameters().taskTimeout > 0) timeLimit_.start(1000);
    }

    void load(const std::string& name) {
        const runtime::Place place(session(), "True");
        const std::string path = session().file(formats::Path::Bitmaps, name);
        runtime::checkFile(session(), path);
        auto loaded = platform::Canvas::load(base::resolvePath(path), colour(Slot::Background));
        if (!loaded) throw base::Error(base::ErrorCode::InvalidPicture, path);
        picture_ = std::move(*loaded);
    }

    /// The picture keeps its shape at the scale of the play area, made smaller where it would be wider or taller than
    /// the space it may take; the grid stands in the middle of the play area.
    void placeGrid() {
        const runtime::Scale& scale = this->scale();
        const int width = picture_.width();
        const int height = picture_.height();
        const double plain = scale.scaleX(1);
        const double byWidth = plain * width > scale.scaleX(widest) ? scale.scaleX(widest) / width : plain;
        const double byHeight = plain * height > scale.scaleY(tallest) ? scale.scaleY(tallest) / height : plain;
        const float zoom = static_cast<float>(std::min(byWidth, byHeight));
        leftPixel_ = base::toInt(scale.mapX(runtime::designWidth / 2) - zoom * width / 2);
        const double shownHeightPixels = zoom * height;
        topPixel_ =
            base::toInt(shownHeightPixels > scale.scaleY(384) ? scale.mapY(2)
                                                              : scale.mapY(192) - base::toInt(shownHeightPixels) / 2);
        grid_ = cutInto(width, height, parameters().pieceCount);
        cellWidthPixels_ = base::toInt(zoom * grid_.cellWidth);
        cellHeightPixels_ = base::toInt(zoom * grid_.cellHeight);
    }

    Rect cellOnScreen(int cell) const {
        return {leftPixel_ + cell % grid_.columns * cellWidthPixels_,
                topPixel_ + cell / grid_.columns * cellHeightPixels_, cellWidthPixels_, cellHeightPixels_};
    }

    void paintCell(int cell, int piece) {
        const Rect from{piece % grid_.columns * grid_.cellWidth, piece / grid_.columns * grid_.cellHeight,
                        grid_.cellWidth, grid_.cellHeight};
        canvas().stretch(picture_, from, cellOnScreen(cell), {.smooth = true});
    }

    void paintAll(bool solved = false) {
        for (int cell = 0; cell < grid_.cells(); ++cell) paintCell(cell, solved ? cell : pieces_[cell]);
        if (!solved && selected_) frameCell(*selected_);
    }

    void frameCell(int cell) {
        const Rect at = cellOnScreen(cell);
        const platform::PointF corner(at.topLeft());
        const platform::PointF opposite{double(at.right() - 1), double(at.bottom() - 1)};
        for (int inset = 0; inset < 3; ++inset) {
            const platform::Colour colour = inset == 1 ? platform::Colour{1, 0, 0} : platform::colours::white;
            canvas().box({corner.x + inset, corner.y + inset}, {opposite.x - inset, opposite.y - inset}, colour);
        }
    }

    void onMousePress(const platform::MouseEvent& mouse) override {
        if (helpOn_) return;
        const platform::Point pixel = mouse.position;
        const int rightPixel = leftPixel_ + grid_.columns * cellWidthPixels_;
        const int bottomPixel = topPixel_ + grid_.rows * cellHeightPixels_ - 1;
        if (!(leftPixel_ < pixel.x && pixel.x < rightPixel && topPixel_ < pixel.y && pixel.y < bottomPixel)) return;
        const int cell =
            (pixel.y - topPixel_) / cellHeightPixels_ * grid_.columns + (pixel.x - leftPixel_) / cellWidthPixels_;
        if (!selected_) {
            selected_ = cell;
            frameCell(cell);
            return;
        }
        const int first = *std::exchange(selected_, std::nullopt);
        std::swap(pieces_[first], pieces_[cell]);
        paintCell(cell, pieces_[cell]);
        paintCell(first, pieces_[first]);
    }

    void showHelp() {
        if (helpOn_ || !answering()) return;
        helpOn_ = true;
        ++helps_;
        help_.hide();
        okButton().hide();
        back_.show();
        paintAll(true);
        if (parameters().helpDuration > 0) {
            helpStart_ = platform::now();
            helpTimer_.start(1000);
        }
    }

    void endHelp() {
        helpTimer_.stop();
        if (!std::exchange(helpOn_, false)) return;
        paintAll();
        okButton().show();
        back_.hide();
        help_.setVisible(material_.helpAllowed && helps_ < parameters().helpLimit);
    }

    void watchHelp() {
        if (platform::now() - helpStart_ > parameters().helpDuration) endHelp();
    }

    void watchTime() {
        if (platform::now() - taskStart_ <= parameters().taskTimeout) return;
        if (helpOn_) {
            helpTimer_.stop();
            helpOn_ = false;
            paintAll();
            back_.hide();
        }
        judge();
    }

    void judge() {
        if (!answering() || helpOn_) return;
        timeLimit_.stop();
        help_.hide();
        const bool solved = isSolved(pieces_);
        const runtime::Session& run = session();
        std::string text;
        if (solved) {
            if (run.has(formats::Feedback::Praise)) text = run.texts.praiseLine;
        } else if (run.has(formats::Feedback::ErrorText) || run.has(formats::Feedback::Solution)) {
            text = run.texts.errorLine;
        }
        const double seconds =
            answer({.right = solved, .item = number_, .helps = helps_, .helpMark = runtime::digitChar(helps_, true)});
        if (run.has(formats::Feedback::AnswerTime)) {
            feedback_.setText(text + " " + base::trim(run.texts.timeLead) + secondsText(seconds) +
                              base::trim(run.texts.timeUnit));
            feedback_.show();
        }
        // The next task comes at the first whole second after the pause.
        if (parameters().feedbackPause > 0) continueAfter(std::floor(parameters().feedbackPause) + 1);
    }

    /// Two decimals, with a 0 before the point of a value below 1, and a blank on each side.
    static std::string secondsText(double seconds) {
        std::string text = base::trim(base::str(base::ROUNDX(seconds, 2)));
        if (text.starts_with('.')) text = "0" + text;
        return " " + text + " ";
    }

    const Material& material_;
    platform::Canvas picture_;
    Grid grid_;
    int leftPixel_ = 0;
    int topPixel_ = 0;
    int cellWidthPixels_ = 1;
    int cellHeightPixels_ = 1;
    std::vector<int> pieces_;
    std::optional<int> selected_;
    int number_ = 0;
    int helps_ = 0;
    bool helpOn_ = false;
    double taskStart_ = 0;
    double helpStart_ = 0;
    platform::Timer timeLimit_{[this] { watchTime(); }};
    platform::Timer helpTimer_{[this] { watchHelp(); }};

    runtime::LabelButton help_{
        *this, scaled({.bounds = {420, 435, 81, 33}, .text = "F1", .font = {.pointSize = 12}, .visible = false})};
    platform::Label back_{*this, scaled({.bounds = {450, 435, 140, 30},
                                         .text = session().texts.backCaption + "<ESC>",
                                         .font = {.pointSize = 12},
                                         .textColour = colour(Slot::Text),
                                         .align = platform::Alignment::Centre,
                                         .middle = true,
                                         .border = true,
                                         .visible = false})};
    platform::Label feedback_{*this, scaled({.bounds = {100, 440, 400, 33},
                                             .textColour = colour(Slot::Text),
                                             .align = platform::Alignment::Centre,
                                             .visible = false})};
    runtime::ButtonKey helpKey_{*this, help_, platform::key::f1};
    runtime::ButtonKey escapeKey_{*this, back_, platform::key::escape};
    runtime::CaptionKey backKey_{*this, back_};
};

}  // namespace

runtime::Tally playPuzzles(runtime::Session& session, const Material& material) {
    return PuzzleForm(session, material).play();
}

}  // namespace jigsaw
