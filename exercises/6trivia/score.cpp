#include "exercises/6trivia/score.h"

#include <cmath>

namespace trivia {

double readingScore(int right, double seconds, int secondsPerPoint, double helpPoints) {
    return 100 + 20 * right - std::floor(seconds / secondsPerPoint) + helpPoints;
}

}  // namespace trivia
