#pragma once

#include <array>
#include <optional>

#include "base/random.h"
#include "formats/result_records.h"
#include "runtime/run/ending.h"

namespace tally {

/// What the values without a usual meaning hold in this program's result.
inline constexpr formats::DefinedValue pieceKinds = formats::value10;
inline constexpr formats::DefinedValue goodPiecesRejected = formats::value11;
inline constexpr formats::DefinedValue firstHalfCorrect = formats::value12;
inline constexpr formats::DefinedValue firstHalfGoodPiecesRejected = formats::value27;
inline constexpr formats::DefinedValue faultyPercent = formats::value15;  ///< the share of pieces that may be faulty
inline constexpr formats::DefinedValue runSeconds = formats::value28;

inline constexpr int pieceWidth = 64;
inline constexpr int pieceHeight = 32;
/// Piece types are the columns of the bitmap; those above goodPiece are faulty.
inline constexpr int noPiece = 0;
inline constexpr int goodPiece = 1;

/// What an alternative puts on the belt. Speeds are design pixels per frame, after the speed factor.
struct BeltSettings {
    static constexpr int startLevel = 4;
    static constexpr int topLevel = 13;

    float defectPercent = 0;
    int pieceTypes = 1;
    float speedBase = 0;
    float speedStep = 0;

    float speedAt(int level) const { return speedBase + static_cast<float>(level) * speedStep; }
};

/// How long a run lasts, and the intervals in which it is recorded.
struct Schedule {
    float runDuration = 0;
    double sampleInterval = 0;
    int intervals = 0;

    static Schedule ofRun(int taskCount);
    /// The practice is a whole number of the run's intervals.
    Schedule practice(int practiceTasks) const;
};

struct Counters {
    int piecesSeen = 0;
    int piecesRejected = 0;
    int falseRejects = 0;
    int piecesPassed = 0;
    int missedDefects = 0;

    int errors() const { return falseRejects + missedDefects; }
    int correct() const { return piecesSeen - errors(); }
    /// A fault let through weighs six times as much as a good piece thrown away.
    int points() const { return piecesSeen - 6 * missedDefects - falseRejects; }

    friend bool operator==(const Counters&, const Counters&) = default;
};

/// What the instruments below the belt show.
struct Panel {
    Counters counters;
    int speedLevel = BeltSettings::startLevel;
    int seconds = 0;
    bool rejecting = false;
    int trayPiece = noPiece;

    friend bool operator==(const Panel&, const Panel&) = default;
};

/// One timed run of the belt, advanced frame by frame.
class Conveyor {
public:
    /// A piece enters at slot 0 and is judged in this one.
    static constexpr int checkSlot = 5;
    using Slots = std::array<int, 11>;

    /// Times are seconds on any one clock.
    Conveyor(const BeltSettings& belt, const Schedule& schedule, base::Random& random, double now);

    /// False when the run is over. That is always between two pieces.
    bool FrameStep(double now);
    /// Applies to the next piece that has not been judged yet.
    void reject() { panel_.rejecting = true; }
    void changeSpeed(int levels);

    const Slots& slots() const { return slots_; }
    /// How far the pieces have moved beyond their slots.
    float beltPosition() const { return beltPosition_; }
    const Panel& panel() const { return panel_; }

    formats::TaskCountRecord progress() const;
    /// The task number of the result: the interval after the last.
    int taskNo() const { return schedule_.intervals + 1; }
    void FinishRunStatistics(runtime::Legend& legend) const;

private:
    /// What happens while the belt moves by one slot, each an eighth of the way after the one before.
    enum class Stage { Begin, ShowCounters, MayEnd, Arrive, ClearTray, Approach, Drop, Judge, Done };

    bool stageDue() const;
    void runStage();
    void DropRejectedPiece();
    void judge();
    void moveOn();
    void sample(double now);
    void countSeconds(double now);
    bool timeIsUp() const { return static_cast<int>(lists_.values.size()) >= schedule_.intervals; }

    BeltSettings belt_;
    Schedule schedule_;
    base::Random* random_;

    Slots slots_{};
    float beltPosition_ = 0;
    Stage stage_ = Stage::Begin;
    int typeAtCheck_ = goodPiece;
    Panel panel_;

    Counters counters_;
    Counters atLastSample_;
    Counters atHalf_;
    formats::TaskLists lists_;
    double nextSampleTime_;
    std::optional<double> lastSecond_;
};

}  // namespace tally
