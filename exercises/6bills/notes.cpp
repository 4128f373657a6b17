#include "exercises/6bills/notes.h"

#include <algorithm>
#include <cmath>

#include "base/number.h"

namespace bills {
namespace {

constexpr int startLevel = 3;
/// The file's interval is that of level 4.
constexpr double intervalLevel = 4;
/// Two in three tasks of choice mode show an amount that is off by one of the notes.
constexpr double offByANote = 0.66;

}  // namespace

int randomInt(base::Random& random, int n) {
    return static_cast<int>(std::floor(n * random.unit())) + 1;
}

Notes::Notes(const Parameters& parameters, base::Random& random)
    : parameters_(parameters), random_(random), interval_(parameters.noteInterval), maxNotes_(parameters.maxNotes) {}

void Notes::startRun() {
    if (!parameters_.adaptive) return;
    levels_.restart("00", startLevel);
    maxNotes_ = parameters_.maxNotes;
    interval_ = parameters_.noteInterval * intervalLevel / startLevel;
}

Task Notes::nextTask() {
    const std::vector<Note>& notes = parameters_.money.notes;
    const int minNotes = parameters_.minNotes;
    // Where the level has lowered the most notes below the fewest, the draw gives one more than the most: never none.
    const int count = minNotes - 1 + randomInt(random_, maxNotes_ - minNotes + 1);
    int pickedPosition = 0;
    if (random_.unit() < offByANote) pickedPosition = randomInt(random_, count);
    Task task;
    long picked = 0;
    int kind = static_cast<int>(notes.size());
    for (int position = 1; position <= count; ++position) {
        if (kind > 1 && random_.unit() < 0.5) --kind;
        task.kinds.push_back(kind - 1);
        const long value = notes[static_cast<size_t>(kind - 1)].value;
        task.sum += value;
        if (position == pickedPosition) picked = value;
    }
    if (parameters_.choice()) {
        if (random_.unit() < 0.5) picked = -picked;
        task.shownAmount = task.sum + picked;
        task.rightChoice = task.sum > task.shownAmount ? 3 : task.sum < task.shownAmount ? 1 : 2;
    }
    return task;
}

std::string Notes::noteAnswer(bool right, double seconds) {
    if (!parameters_.adaptive) return {};
    const std::string mark = std::to_string(levels_.level());
    // Two right answers raise the level only when the second came quicker than the alternative's time.
    levels_.note(right, static_cast<float>(parameters_.levelUpTime) > static_cast<float>(seconds));
    const int level = levels_.level();
    interval_ = parameters_.noteInterval * intervalLevel / level;
    maxNotes_ = std::max(0, base::toInt(static_cast<float>(level * parameters_.maxNotes) / 9.0f));
    return mark;
}

}  // namespace bills
