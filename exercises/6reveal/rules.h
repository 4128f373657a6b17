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
#include "runtime/run/scale.h"
#include "runtime/run/tally.h"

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
};

/// The entry of the list of values of a task: where the share revealed or played is measured, its tries, negative for
/// a task that ended wrong; otherwise 1 for a right answer and 0 for a wrong one.
int listValue(const Parameters& parameters, const ScoredTask& scored);
/// What the tally counts wrong of a task: where the share is measured every wrong try, otherwise a wrong answer.
int wrongOf(const Parameters& parameters, const ScoredTask& scored);

/// The name lists shown, for their mean length.
struct ListShows {
    int shows = 0;
    double rows = 0;

    void note(int listRows) {
        ++shows;
        rows += listRows;
    }
};

/// What the run's legend sets beyond the tally, whose seconds are the tasks' measures: the share revealed or played, or
/// the seconds of the answer.
struct RunValues {
    std::optional<double> score, firstHalfScore, secondHalfScore;
    std::optional<int> helpLimit, startColours;
    std::optional<double> meanListLength;
    bool measured = false;
};

/// The two ways of scoring: by the share revealed or played and the wrong tries, or by right answers. A run too short
/// for halves is all second half.
RunValues scoreRun(const Parameters& parameters, const runtime::Tally& tally, const ListShows& lists);

/// The percentage that so many colours of 254 reveal.
double revealedShare(int colours);

}  // namespace reveal
