#include <algorithm>
#include <cmath>

#include "base/text.h"
#include "exercises/6witness/forms.h"
#include "fonts/line_font.h"
#include "platform/clock.h"
#include "platform/pointer.h"
#include "platform/sound.h"
#include "platform/timer.h"
#include "runtime/form/exercise_form.h"
#include "runtime/run/errors.h"
#include "runtime/run/results.h"

namespace witness {
namespace {

constexpr int cellWidth = 8;
constexpr int cellHeight = 16;
/// The width of one car of a strip.
constexpr int carWidth = 120;
/// How far right of the street's left end the convoy starts.
constexpr int convoyEntry = 256;

/// The one code page character that lights a lamp, and its twin.
constexpr char lowerBlock = static_cast<char>(220);
constexpr char upperBlock = static_cast<char>(223);

int colourSlot(Ink ink) {
    switch (ink) {
        case Ink::Star:
            return static_cast<int>(Slot::Star);
        case Ink::Sign:
            return static_cast<int>(Slot::Sign);
        case Ink::MarkedSign:
            return static_cast<int>(Slot::MarkedSign);
        case Ink::Inverse:
            return static_cast<int>(Slot::Background);
        case Ink::Foreground:
            break;
    }
    return static_cast<int>(Slot::Foreground);
}

class SceneForm : public runtime::ExerciseForm {
public:
    SceneForm(runtime::Session& session, const Parameters& parameters, const SceneSetup& setup, const Scene& scene,
              Carry& carry)
        : ExerciseForm(session, {.place = "szene:PrepareTask", .neverCancelButton = true}),
          parameters_(parameters),
          setup_(setup),
          scene_(scene),
          carry_(carry) {
        setBackColour(colour(Slot::Background));
        cancel_.onClick = [this] { runtime::writerdatcancel(this->session()); };
        const int taskNo = session.phase.taskNo;
        taskLabel_.setText(base::trim(parameters.texts[Text::TaskNumber]) + " " + std::to_string(taskNo) + "/" +
                           std::to_string(session.phase.taskCount));
        seconds_.onTick = [this] { secondTick(); };
        multi_.onTick = [this] { multiTick(); };
        board_.onTick = [this] { boardTick(); };
        lamps_.onTick = [this] { lampTick(); };
        soundWatch_.onTick = [this] { watchSound(); };
        seconds_.start(1000);
    }

    ~SceneForm() override {
        if (parameters_.soundOn()) platform::stopSound();
        platform::setPointerVisible(true);
    }

private:
    void onActivate() override {
        canvas().fillRect({0, 0, canvas().size().width, canvas().size().height}, colour(Slot::Background));
        initPictures();
        compose();
        countIn_ = 0;
        counting_ = true;
        countLabel_.show();
        seconds_.start(1000);
    }

    platform::Colour ink(int slot) const { return session().palette[slot]; }

    /// Text in the line font on a grid of 8 x 16 cells; a negative colour or background leaves that out.
    void pr(platform::Canvas& target, std::string_view text, int row, int column, int colour, int background) {
        const int x0 = (column - 1) * cellWidth;
        const int y0 = (row - 1) * cellHeight;
        if (background >= 0) {
            target.fillRect({x0, y0, std::max(cellWidth * static_cast<int>(text.size()), 1), cellHeight},
                            ink(background));
        }
        if (colour < 0) return;
        for (size_t i = 0; i < text.size(); ++i) {
            fonts::DOSChr(target, {x0 + static_cast<int>(i) * cellWidth, y0}, static_cast<unsigned char>(text[i]),
                          ink(colour), fonts::streetSceneFont);
        }
    }

    void pr(platform::Canvas& target, std::string_view text, int row, int column, Slot colour) {
        pr(target, text, row, column, static_cast<int>(colour), 0);
    }

    /// Copies a part of an off-screen picture onto the screen, at a design place and size. What lies beyond the
    /// picture is left out, along with its share of the place.
    void show(const platform::Canvas& from, int sx, int sy, int w, int h, int x, int y, int width, int height) {
        const int fitW = std::min(w, from.size().width - sx);
        const int fitH = std::min(h, from.size().height - sy);
        if (fitW <= 0 || fitH <= 0) return;
        const double toW = width * static_cast<double>(fitW) / w;
        const double toH = height * static_cast<double>(fitH) / h;
        const platform::PointF cornerPixel = sketch().at({static_cast<double>(x), static_cast<double>(y)});
        const platform::PointF oppositePixel = sketch().at({x + toW, y + toH});
        const int left = static_cast<int>(std::lround(cornerPixel.x));
        const int top = static_cast<int>(std::lround(cornerPixel.y));
        const platform::Rect to{left, top, static_cast<int>(std::lround(oppositePixel.x)) - left,
                                static_cast<int>(std::lround(oppositePixel.y)) - top};
        canvas().stretch(from, {sx, sy, fitW, fitH}, to);
    }

    void initPictures() {
        const platform::Colour dark = colour(Slot::Background);
        for (platform::Canvas* picture :
             {&still_, &cars_[0], &cars_[1], &cars_[2], &cars_[3], &lower_, &upper_, &lowerSide_, &upperSide_, &blink_,
              &boards_[0], &boards_[1], &slogans_[0], &slogans_[1], &saying_}) {
            picture->fillRect({0, 0, picture->size().width, picture->size().height}, dark);
        }
        for (int set = 0; set < 2; ++set) {
            const SceneHead* head = setup_.head;
            const Item& strip = head->items[firstStripItem + set];
            for (int k = 0; k < 4 && k < static_cast<int>(strip.lines.size()); ++k) {
                if (k > 0) pr(cars_[2 * set], strip.lines[k], k + 1, 1, Slot::Foreground);
                pr(cars_[2 * set + 1], strip.lines[k], k + 1, 1, k == 0 ? Slot::CarTop : Slot::Foreground);
            }
        }
        for (int column = 1; column <= 21; column += 2) {
            pr(lower_, std::string{lowerBlock, ' '}, 1, column, Slot::Frame);
            pr(upper_, std::string{upperBlock, ' '}, 1, column, Slot::Frame);
        }
        for (int row = 1; row <= 5; ++row) {
            pr(lowerSide_, std::string(1, lowerBlock), row, 1, Slot::Frame);
            pr(upperSide_, std::string(1, upperBlock), row, 1, Slot::Frame);
        }
    }

    void compose() {
        for (const Stamp& stamp : scene_.stamps) {
            const bool inverse = stamp.ink == Ink::Inverse;
            pr(still_, stamp.text, stamp.row, stamp.column, colourSlot(stamp.ink),
               inverse ? static_cast<int>(Slot::Foreground) : 0);
        }
        const SceneRecord& r = scene_.record;
        pr(blink_, r.text(50 + scene_.choice[static_cast<int>(Question::BlinkingSign)]), 1, 1, Slot::Sign);
        if (r.cell(Placement::Billboard).present()) {
            const auto ad = [&](platform::Canvas& board, SceneText heading, int item, Slot colour) {
                const std::string& text = base::at(scene_.item(item).lines, scene_.choice[item]);
                pr(board, r.text(heading), 1, 1, colour);
                pr(board, text.substr(0, 16), 2, 1, colour);
                if (text.size() > 16) pr(board, text.substr(16), 3, 1, colour);
            };
            ad(boards_[0], SceneText::FirstHeading, static_cast<int>(Question::FirstAd), Slot::Board);
            ad(boards_[1], SceneText::SecondHeading, static_cast<int>(Question::SecondAd), Slot::AdText);
        }
        if (r.cell(Placement::Slogan).present()) {
            pr(slogans_[0], scene_.sloganA, 1, 1, Slot::AdText);
            pr(slogans_[1], scene_.sloganB, 1, 1, Slot::AdText);
        }
        if (r.cell(Placement::Saying).present()) pr(saying_, window(0), 1, 1, Slot::AdText);
    }

    std::string window(int from) const {
        const int width = scene_.record.cell(Placement::Windows).row;
        if (from >= static_cast<int>(scene_.sayingText.size())) return {};
        return scene_.sayingText.substr(from, width);
    }

    void secondTick() {
        if (counting_) {
            ++countIn_;
            if (countIn_ > 3) {
                counting_ = false;
                startScene();
            } else {
                countLabel_.setText(std::to_string(countIn_));
            }
            return;
        }
        if (platform::now() - sceneStart_ > parameters_.sceneSeconds) close();
    }

    void startScene() {
        platform::setPointerVisible(false);
        cancel_.hide();
        taskLabel_.hide();
        countLabel_.hide();
        show(still_, 0, 0, 640, 480, 0, 0, 640, 480);
        const SceneRecord& r = scene_.record;
        if (parameters_.soundOn()) {
            next_.clear();
            const auto file = [&](Sound sound) {
                return sound == Sound::Siren ? std::string("sirene.wav")
                                             : "melo" + std::to_string(randomInt(session().random, 4)) + ".wav";
            };
            if (scene_.sounds.first != Sound::None) {
                const std::string first = file(scene_.sounds.first);
                if (scene_.sounds.then != Sound::None) next_ = file(scene_.sounds.then);
                playWave(first);
            }
        }
        if (r.cell(Placement::Slogan).present()) {
            const std::string& shown = carry_.sloganIndex == 0 ? scene_.sloganA : scene_.sloganB;
            const int w = std::min(cellWidth * static_cast<int>(shown.size()), 200);
            const Cell& at = r.cell(Placement::Slogan);
            show(slogans_[carry_.sloganIndex], 0, 0, w, 16, (at.column - 1) * 8, (at.row - 1) * 16, w, 16);
        }
        blinkOn_ = false;
        carry_.sloganIndex = 0;
        carFrame_ = false;
        convoyDist_ = 8;
        boardIndex_ = 0;
        tickerPos_ = 1;
        if (r.cell(Placement::Billboard).present()) {
            board_.start(2000);
            lamps_.start(10);
            boardTick();
            lampTick();
        }
        if (r.cell(Placement::Convoy).present() || r.cell(Placement::Slogan).present() ||
            r.cell(Placement::Saying).present() || scene_.blinkingSign)
            multi_.start(150);
        sceneStart_ = platform::now();
    }

    void playWave(const std::string& name) {
        const std::string path = session().settings.sharedSound(name);
        runtime::checkOwnFile(session(), path, "szene:startWave");
        platform::playSound(path);
        soundWatch_.start(100);
    }

    /// The second sound follows the first; it ends by itself also without a sound device.
    void watchSound() {
        if (platform::soundPlaying()) return;
        soundWatch_.stop();
        if (next_.empty()) return;
        const std::string next = std::exchange(next_, {});
        playWave(next);
    }

    void multiTick() {
        const SceneRecord& r = scene_.record;
        if (scene_.blinkingSign) {
            const int c = scene_.choice[static_cast<int>(Question::BlinkingSign)];
            const int w = cellWidth * static_cast<int>(r.text(50 + c).size());
            const int x = (r.cell(c).column - 1) * cellWidth;
            const int y = (r.cell(c).row - 1) * cellHeight;
            blinkOn_ = !blinkOn_;
            if (blinkOn_) {
                show(blink_, 0, 0, w, 16, x, y, w, 16);
            } else {
                // A pixel more on either side than the sign covers, so that no edge of it stays behind.
                const platform::PointF cornerPixel = sketch().at({static_cast<double>(x), static_cast<double>(y)});
                const platform::PointF oppositePixel =
                    sketch().at({static_cast<double>(x + w), static_cast<double>(y + 16)});
                canvas().fillRect(platform::Rect::fromEdges(static_cast<int>(std::lround(cornerPixel.x)) - 1,
                                                            static_cast<int>(std::lround(cornerPixel.y)),
                                                            static_cast<int>(std::lround(oppositePixel.x)) + 1,
                                                            static_cast<int>(std::lround(oppositePixel.y)) + 1),
                                  colour(Slot::Background));
            }
        }
        const Cell& saying = r.cell(Placement::Saying);
        const int windowWidth = cellWidth * r.cell(Placement::Windows).row;
        if (saying.present()) {
            show(saying_, 0, 0, windowWidth, 15, (saying.column - 1) * 8, (saying.row - 1) * 16, windowWidth, 16);
        }
        if (r.cell(Placement::Slogan).present() && carry_.lastTickerPos.value_or(0) % 9 == 0) {
            carry_.sloganIndex = 1 - carry_.sloganIndex;
            const std::string& shown = carry_.sloganIndex == 0 ? scene_.sloganA : scene_.sloganB;
            const int w = std::min(cellWidth * static_cast<int>(shown.size()), 200);
            const Cell& at = r.cell(Placement::Slogan);
            show(slogans_[carry_.sloganIndex], 0, 0, w, 16, (at.column - 1) * 8, (at.row - 1) * 16, w, 16);
        }
        if (r.cell(Placement::Convoy).present()) drive();
        if (saying.present()) pr(saying_, window(tickerPos_ - 1), 1, 1, Slot::AdText);
        ++tickerPos_;
        carry_.lastTickerPos = tickerPos_;
    }

    void drive() {
        const SceneRecord& r = scene_.record;
        carFrame_ = !carFrame_;
        const int left = (r.cell(Placement::Convoy).column - 1) * cellWidth;
        const int right = left + cellWidth * r.cell(Placement::Widths).row;
        int to = left + convoyEntry - convoyDist_;
        int from = carWidth * scene_.firstCar;
        int width = carWidth * scene_.carCount;
        if (convoyDist_ >= convoyEntry) {
            to = left;
            from += convoyDist_ - convoyEntry;
            width -= convoyDist_ - convoyEntry;
        }
        width = std::min(width, right - to);
        if (width > 0) {
            const platform::Canvas& strip = cars_[(scene_.carSet == 1 ? 0 : 2) + (carFrame_ ? 1 : 0)];
            show(strip, from, 0, width, 64, to, (r.cell(Placement::Convoy).row - 1) * cellHeight, width, 64);
        }
        convoyDist_ += parameters_.convoyStep;
    }

    void boardTick() {
        boardIndex_ = 1 - boardIndex_;
        const Cell& at = scene_.record.cell(Placement::Billboard);
        show(boards_[boardIndex_], 0, 0, 136, 48, (at.column + 1) * 8, (at.row + 1) * 16, 136, 48);
    }

    void lampTick() {
        const Cell& at = scene_.record.cell(Placement::Billboard);
        const int c = at.column;
        const int r = at.row;
        frameFlip_ = !frameFlip_;
        show(lower_, frameFlip_ ? 16 : 8, 0, 152, 16, (c - 1) * 8, (r - 1) * 16, 152, 16);
        const platform::Canvas& side = frameFlip_ ? lowerSide_ : upperSide_;
        show(side, 0, 0, 8, 80, (c - 1) * 8, r * 16, 8, 80);
        show(side, 0, 0, 8, 80, (c + 17) * 8, r * 16, 8, 80);
        show(upper_, frameFlip_ ? 8 : 16, 0, 152, 16, (c - 1) * 8, (r + 5) * 16, 152, 16);
    }

    const Parameters& parameters_;
    const SceneSetup& setup_;
    const Scene& scene_;
    Carry& carry_;

    runtime::CancelButton cancel_{*this, scaled({.bounds = runtime::cancelButtonBounds,
                                                 .visible = session().has(formats::General::CancelButton)})};
    platform::Label countLabel_{*this, scaled({.bounds = {0, 200, 640, 70},
                                               .font = {.pointSize = 24},
                                               .textColour = colour(Slot::Foreground),
                                               .align = platform::Alignment::Centre})};
    platform::Label taskLabel_{*this, scaled({.bounds = {410, 2, 200, 33},
                                              .font = {.pointSize = 12},
                                              .textColour = colour(Slot::Foreground),
                                              .align = platform::Alignment::Right,
                                              .visible = session().has(formats::RunMode::ShowTaskNumber)})};

    platform::Canvas still_{640, 480, platform::colours::black};
    std::array<platform::Canvas, 4> cars_{
        platform::Canvas(640, 64, platform::colours::black), platform::Canvas(640, 64, platform::colours::black),
        platform::Canvas(640, 64, platform::colours::black), platform::Canvas(640, 64, platform::colours::black)};
    platform::Canvas lower_{176, 16, platform::colours::black};
    platform::Canvas upper_{176, 16, platform::colours::black};
    platform::Canvas lowerSide_{8, 80, platform::colours::black};
    platform::Canvas upperSide_{8, 80, platform::colours::black};
    platform::Canvas blink_{180, 16, platform::colours::black};
    std::array<platform::Canvas, 2> boards_{platform::Canvas(136, 48, platform::colours::black),
                                            platform::Canvas(136, 48, platform::colours::black)};
    std::array<platform::Canvas, 2> slogans_{platform::Canvas(200, 16, platform::colours::black),
                                             platform::Canvas(200, 16, platform::colours::black)};
    platform::Canvas saying_{320, 16, platform::colours::black};

    platform::Timer seconds_;
    platform::Timer multi_;
    platform::Timer board_;
    platform::Timer lamps_;
    platform::Timer soundWatch_;

    bool counting_ = false;
    int countIn_ = 0;
    double sceneStart_ = 0;
    std::string next_;
    bool blinkOn_ = false;
    bool carFrame_ = false;
    bool frameFlip_ = false;
    int convoyDist_ = 8;
    int boardIndex_ = 0;
    int tickerPos_ = 1;
};

}  // namespace

void showScene(runtime::Session& session, const Parameters& parameters, const SceneSetup& setup, const Scene& scene,
               Carry& carry) {
    SceneForm(session, parameters, setup, scene, carry).run();
}

}  // namespace witness
