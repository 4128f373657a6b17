#pragma once

#include <optional>
#include <vector>

#include "base/random.h"
#include "exercises/6dots/parameters.h"
#include "platform/geometry.h"
#include "runtime/run/answer.h"
#include "runtime/run/tally.h"

namespace runtime {
class Legend;
}

namespace dots {

/// The top of the play area that stays free for the heading, the least gap between two points.
inline constexpr int topMargin = 50;
inline constexpr int leastGap = 5;

/// The widest gap between points at which a fixed layout of `count` points of that radius fits the play area, from
/// the bottom row up; nothing if even a gap of 1 does not.
std::optional<int> layoutSpacing(int count, int radius);

/// Scatters the points in rows from the bottom up, each row from left to right, with random gaps that the spread
/// factor widens, and numbers them: point i then carries label i. Design coordinates.
std::vector<platform::Point> placePoints(const Parameters& parameters, base::Random& random);

/// One task: the clicks of the client, and what they came to.
class Task {
public:
    /// A link drawn between two points, from index `from` to index `to` (both from 0).
    struct Link {
        int from = 0;
        int to = 0;
        /// The second link of a pair, drawn beside the first.
        bool back = false;
    };

    /// What a click did.
    struct Click {
        /// The link it drew, if any.
        std::optional<Link> link;
        /// The point that gets the ring of the last one clicked, if any.
        std::optional<int> ring;
        bool refusedStart = false;
        /// The path has grown as long as it may: the task ends.
        bool full = false;
    };

    struct WrongLink {
        Link link;
        /// A link between neighbours drawn backwards where direction counts: only its arrowhead is wrong.
        bool onlyArrowhead = false;
    };

    struct Verdict {
        std::vector<WrongLink> wrongLinks;
        /// The links between neighbours that were never drawn, by their lower point.
        std::vector<int> missingLinks;
        int startPoint = 0;
        bool started = false;
        int clicks = 0;
        int wrong = 0;
        int startErrors = 0;
        int missing = 0;
        /// Per cent of the points that were clicked right.
        int percent = 0;

        int right() const { return clicks - wrong - startErrors; }
        bool faultless() const { return wrong + startErrors == 0 && missing == 0; }
    };

    Task(int pointCount, base::Flags<Option> options) : count_(pointCount), options_(options) {}

    Click click(int point);
    Verdict verdict() const;

private:
    int count_;
    base::Flags<Option> options_;
    /// The points visited, from the start; a negative entry reached its point by a link back along a pair.
    std::vector<int> path_;
    bool startPending_ = true;
    int current_ = 0;
    int clicks_ = 0;
    int startErrors_ = 0;
};

/// What the tally counts of a task beyond its right and faulty links: the faults are the wrong links and the
/// missing ones, and the right ones are the clicks that were neither wrong nor a wrong start.
inline constexpr runtime::Counter clicked{"clicks"};
inline constexpr runtime::Counter linkedWrongly{"wrong links"};
inline constexpr runtime::Counter wrongStarts{"start errors"};
inline constexpr runtime::Counter linksMissing{"missing links"};

/// The task as the tally and the list of values keep it: the per cent of points clicked right.
runtime::Answer judged(const Task::Verdict& verdict);

/// The score, the seconds per point with the alternative's seconds added for each fault, of the run and of its
/// halves, and the counts of wrong and missing links; the tally stores the rest, a point being an answer.
void storeScore(runtime::Legend& legend, const runtime::Tally& tally, const Parameters& parameters);
/// The lines of the main program's feedback window.
std::vector<std::string> feedbackLines(const runtime::Tally& tally, const Parameters& parameters);

}  // namespace dots
