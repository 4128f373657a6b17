#include "exercises/6seek/picture_search.h"

#include "base/number.h"
#include "base/text.h"
#include "runtime/run/require.h"

namespace seek {

int PictureParameters::slotCount() const {
    int slots = lastPicture - firstPicture;
    if (has(PictureOption::Doubled)) slots += 2;
    if (has(PictureOption::Repeats) || has(PictureOption::AskSecond)) slots += 4;
    return slots;
}

PictureParameters readPictureParameters(runtime::Session& session, const Common& common, base::FieldReader& fields) {
    PictureParameters parameters{.options = base::Flags<PictureOption>(common.optionBits)};
    parameters.displayStep = fields.number();
    parameters.secondsPerPoint = fields.number();
    parameters.pause = fields.number();
    parameters.pictureFile = fields.text();
    parameters.firstPicture = base::toInt16(fields.number());
    parameters.lastPicture = base::toInt16(fields.number());
    parameters.shift = fields.number();
    parameters.smallestScale = fields.number();
    parameters.largestScale = fields.number();
    const int positionLine = base::toInt16(fields.number());
    const int questionLine = base::toInt16(fields.number());
    const int paletteLineOffset = base::toInt16(fields.number());
    fields.number();
    parameters.question = common.texts[questionLine];

    // Two different targets, and a button for each picture.
    runtime::require(parameters.pictureCount() >= 2 && parameters.pictureCount() <= 9,
                     "the picture search needs 2 to 9 pictures");
    runtime::require(parameters.firstPicture >= 0, "the first picture is numbered from 0");
    runtime::require(parameters.secondsPerPoint > 0, "the seconds that cost a point must be more than 0");
    const std::vector<std::string> numbers = base::split(common.texts[positionLine], ',');
    for (size_t index = 0; index + 1 < numbers.size(); index += 2) {
        parameters.places.push_back({base::val(numbers[index]), base::val(numbers[index + 1])});
    }
    runtime::require(static_cast<int>(parameters.places.size()) >= parameters.slotCount(),
                     "the place line has fewer places than pictures are drawn");
    const std::string colours = common.texts.fromEnd(paletteLineOffset);
    const std::vector<std::string> indexes = base::split(colours, ',');
    if (indexes.size() > 2) parameters.schemeIndex = base::toInt16(base::val(indexes[2]));
    usePalette(session, common, paletteLineOffset);
    return parameters;
}

PictureTask makePictureTask(const PictureParameters& parameters, base::Random& random) {
    const int count = parameters.pictureCount();
    PictureTask task;
    task.firstTarget = random.below(count);
    do {
        task.secondTarget = random.below(count);
    } while (task.secondTarget == task.firstTarget);
    task.answerSecond = parameters.has(PictureOption::AskSecond);
    const bool leaveOut = parameters.leavesOneOut();
    for (int slot = 1; slot <= parameters.slotCount(); ++slot) {
        int picture = slot - 1;
        if (leaveOut) {
            if (slot >= task.firstTarget + 1) ++picture;
        } else {
            if (slot > count) picture = task.firstTarget;
            if (slot > count + 1) picture = task.secondTarget;
        }
        task.slots.push_back(picture);
        std::swap(task.slots.back(), task.slots[random.below(slot)]);
    }
    return task;
}

}  // namespace seek
