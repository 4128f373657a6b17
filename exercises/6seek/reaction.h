#pragma once

#include <string>
#include <vector>

#include "base/flags.h"
#include "base/random.h"
#include "exercises/6seek/parameters.h"
#include "runtime/run/level_window.h"

namespace runtime {
class Legend;
}

namespace seek {

/// The bits of the key reaction's option word.
enum class ReactionOption {
    WaitForTarget = 0,  ///< a target waits for its reaction, however long its display time
    ReactionEndsItem = 1,
    Chance025 = 2,  ///< bits 2 to 6 add 0.025, 0.05, 0.1, 0.2 and 0.4 to the target's chance
    Chance05 = 3,
    Chance1 = 4,
    Chance2 = 5,
    Chance4 = 6,
    MouseGrid = 7,  ///< clear here
    HitSound = 8,
    ErrorSound = 9,
    HitText = 10,
    ErrorText = 11,
    EraseFeedback = 12,  ///< a second after it was printed
    OkWordOnly = 13,     ///< after a hit, "OK" in place of the time; also asks for the hit text
};

/// One alternative of the key reaction. Its line holds the option word, the seconds that an error costs, the
/// reaction keys, the base and the variable display time and the colour list's place from the end of the texts; the
/// items follow, the target first.
struct ReactionParameters {
    base::Flags<ReactionOption> options;
    int penaltySeconds = 0;
    /// Upper case; Enter is the character 13.
    std::string reactionKeys;
    double baseSeconds = 0;
    /// 0 or more: a random extra of up to so many seconds. Below 0: its opposite, shared out over the run.
    double variableSeconds = 0;
    /// OEM codes; the first is the target.
    std::vector<std::string> items;
    std::string errorText;

    bool has(ReactionOption option) const { return options.has(option); }
    double targetChance() const;
};

ReactionParameters readReactionParameters(runtime::Session& session, const Common& common, base::FieldReader& fields);

/// The level of display time of an adaptive run, from 1 (slowest) to 9, and the results that move it.
class ReactionLevel {
public:
    static constexpr int startLevel = 3;

    int level() const { return window_.level(); }
    /// An error on another item.
    void error() { window_.push(false); }
    /// The outcome of a target: a hit, or a miss (which has been counted as an error already).
    void target(bool hit) { window_.note(hit); }
    /// The extra display time at this level: from the base once over at level 1 down to nothing at level 9.
    double extraSeconds(double baseSeconds) const { return baseSeconds - (level() - 1) * baseSeconds / 8; }

private:
    /// Three outcomes; it starts as if three had been right.
    runtime::LevelWindow window_{"111", startLevel};
};

/// Draws the items: none follows itself, so the target never comes twice in a row.
class ItemStream {
public:
    ItemStream(const ReactionParameters& parameters, base::Random& random) : parameters_(parameters), random_(random) {}

    /// The index of the next item, 0 for the target.
    int next();
    /// The display time of the next item, `targetsBefore` targets into the run.
    double displaySeconds(int targetsBefore, const ReactionLevel* level);

private:
    const ReactionParameters& parameters_;
    base::Random& random_;
    int shown_ = 1;
};

/// The values of a run whose errors each cost the penalty's seconds: the sums of the whole run and of its first half,
/// which holds what happened until the target after the middle of the run was drawn.
struct PenaltyAccount {
    double seconds = 0;
    long long errors = 0;
    std::optional<double> halfSeconds;
    std::optional<long long> halfErrors;

    /// After each time or error, with the targets drawn so far.
    void noteHalf(int targetsDrawn, int taskCount);
    void storeIn(runtime::Legend& legend, int taskCount, int penaltySeconds) const;
};

}  // namespace seek
