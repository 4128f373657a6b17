#include "formats/command_line.h"

#include "base/flags.h"
#include "base/number.h"
#include "base/text.h"

namespace formats {
namespace {

constexpr int fileNameWidth = 5;
constexpr int mouseBit = 1;

bool parseMouseFlag(std::string_view field) {
    return base::isBitSet(base::leadingInt(field), mouseBit);
}

}  // namespace

ExerciseCommandLine ExerciseCommandLine::parse(std::string_view argument) {
    int column = 0;
    const auto take = [&](int width) {
        column += width;
        return base::mid(argument, column - width, width);
    };
    return {.exerciseFile = base::trimRight(take(fileNameWidth)),
            .exerciseNumber = base::leadingInt(take(2)),
            .alternativeNumber = base::leadingInt(take(2)),
            .mousePresent = parseMouseFlag(take(2)),
            .taskCount = base::leadingInt(take(3)),
            .alternativeOption = base::leadingInt(take(2)),
            .vvorDirectory = base::mid(argument, column)};
}

std::string ExerciseCommandLine::text() const {
    return base::fit(exerciseFile, fileNameWidth) + base::format("%2d%2d", exerciseNumber, alternativeNumber) +
           MouseFlagField(mousePresent) + base::format("%3d%2d", taskCount, alternativeOption) + vvorDirectory;
}

std::string MouseFlagField(bool mousePresent) {
    return mousePresent ? "-2" : "00";
}

std::string argumentText(int argc, const char* const* argv) {
    return argc > 1 ? base::join({argv + 1, argv + argc}, " ") : std::string();
}

}  // namespace formats
