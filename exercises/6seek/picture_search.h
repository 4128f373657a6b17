#pragma once

#include <string>
#include <vector>

#include "base/flags.h"
#include "base/random.h"
#include "exercises/6seek/parameters.h"
#include "runtime/form/sketch.h"

namespace seek {

/// The bits of the picture search's option word.
enum class PictureOption {
    PictureSearch = 0,  ///< set here
    Doubled = 1,        ///< the first target is drawn twice
    Repeats = 2,        ///< the first target twice and the second three times
    AskSecond = 3,      ///< as Repeats, and the second target is the answer
    Frame = 10,
    Fill = 11,
    Tilt = 12,
    AdaptiveTime = 13,  ///< the pictures disappear after a time that adapts to the results
};

/// One alternative of the picture search. Its line holds the option word, the seconds of display time per level,
/// the seconds that cost a point, the pause after an answer, the picture file and its first and last picture, the
/// random shift of each place, the smallest and largest scale (a negative smallest: one for each picture), the texts
/// of the places and of the question, the colour list's place from the end of the texts and a number that is not used.
struct PictureParameters {
    base::Flags<PictureOption> options;
    double displayStep = 0;
    double secondsPerPoint = 0;
    double pause = 0;
    std::string pictureFile;
    int firstPicture = 0;
    int lastPicture = 0;
    double shift = 0;
    double smallestScale = 0;
    double largestScale = 0;
    std::vector<runtime::DesignPoint> places;
    std::string question;
    /// The colour list's third index, which may choose a scheme for the pictures.
    int schemeIndex = 0;

    bool has(PictureOption option) const { return options.has(option); }
    int pictureCount() const { return lastPicture - firstPicture + 1; }
    bool leavesOneOut() const {
        return !has(PictureOption::Doubled) && !has(PictureOption::Repeats) && !has(PictureOption::AskSecond);
    }
    int slotCount() const;
};

PictureParameters readPictureParameters(runtime::Session& session, const Common& common, base::FieldReader& fields);

/// One task: which picture each slot shows, and the two targets, from 0 among the pictures in use.
struct PictureTask {
    std::vector<int> slots;
    int firstTarget = 0;
    int secondTarget = 0;
    /// The picture whose letter is the answer.
    int answer() const { return answerSecond ? secondTarget : firstTarget; }
    bool answerSecond = false;
};

PictureTask makePictureTask(const PictureParameters& parameters, base::Random& random);

}  // namespace seek
