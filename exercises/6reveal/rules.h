#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "base/random.h"
#include "exercises/6reveal/parameters.h"
#include "formats/palette_bitmap.h"
#include "formats/result_records.h"
#include "platform/canvas.h"
#include "runtime/scale.h"

namespace reveal {

/// Whether a typed answer, trimmed and in capitals, names the item: whole, or by as many leading letters as the
/// alternative allows (all of the answer as the start of a name, or with `fixedLength` just that many letters).
bool nameMatches(const std::string& answer, const std::vector<std::string>& names, double minPrefixLength,
                 bool fixedLength);

/// The hint letters that a negative prefix length puts into the answer box.
std::string hintLetters(const std::string& solution, double minPrefixLength);

/// Where a picture of that size is drawn: at the design scale, or smaller to fit 420 x 380 design pixels, with its
/// proportions kept. The screen's centring is not added.
platform::Rect fitPicture(const runtime::Scale& scale, platform::Size picture, int left, int top);

/// A picture that is revealed through its colour table. Entry 255 always starts with the background.
class Reveal {
public:
    static constexpr int colours = formats::paletteBitmapColours;

    Reveal(formats::PaletteBitmap picture, platform::Colour background);

    /// The starting picture with every (255 / revealRate)-th colour.
    void addColoursStart(double revealRate);
    /// The starting picture in random colours; entry 0 keeps its own, and 255 the background.
    void falseColoursStart(base::Random& random);
    /// Help step `step` of `steps` gives back index step - 1 and every (steps - step + 1)-th above it.
    void helpStep(int step, int steps);
    /// Every colour hidden.
    void hideAll();
    /// Gives one entry its own colour.
    void show(int index);
    /// The entries from 0 to 254 that no step has revealed yet.
    std::vector<int> unrevealed() const;

    const formats::PaletteBitmap& picture() const { return picture_; }
    /// The picture as the table now shows it.
    platform::Canvas canvas() const;

private:
    formats::BitmapColour hidden() const;

    formats::PaletteBitmap picture_;
    std::array<formats::BitmapColour, colours> own_;
    platform::Colour background_;
    /// 0 hidden, 1 revealed.
    std::array<int, colours> state_{};
};

/// Which way the continuous reveal runs.
struct RevealOrder {
    int first = 0;
    int last = 255;
    int step = 1;
};
RevealOrder revealOrder(const Parameters& parameters, base::Random& random);

/// One task as the scoring takes it.
struct ScoredTask {
    bool right = false;
    int attempts = 0;
    /// Per cent revealed or played, or the seconds of the answer.
    double measure = 0;
    int helps = 0;
};

/// The result values that the run sets; the others keep their sentinels.
struct RunValues {
    std::optional<double> score, firstHalfScore, secondHalfScore, meanMeasure, firstHalfMean, secondHalfMean;
    int right = 0;
    int wrong = 0;
    std::optional<int> firstHalfWrong;
    int helps = 0;
    std::optional<int> helpsFirstHalf, helpsSecondHalf, helpLimit, startColours;
    std::optional<double> meanListLength;
    bool measured = false;
};

/// The two ways of scoring: by the share revealed or played, or by right answers and time.
class Scoring {
public:
    Scoring(const Parameters& parameters, int taskCount);

    /// Task `task` (from 1) has ended. Returns its entry of the list of values.
    int add(int task, const ScoredTask& scored);
    void noteHelp() { ++helpCount_; }
    void noteList(int rows) {
        ++listShows_;
        listRows_ += rows;
    }
    int halfTasks() const { return halfTasks_; }
    RunValues finish() const;

private:
    const Parameters& parameters_;
    int taskCount_;
    int halfTasks_;
    RunValues values_;
    double measureSum_ = 0;
    double halfSum_ = 0;
    int helpCount_ = 0;
    int listShows_ = 0;
    double listRows_ = 0;
};

/// The percentage that so many colours of 254 reveal.
double revealedShare(int colours);

}  // namespace reveal
