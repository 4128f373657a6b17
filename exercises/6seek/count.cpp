#include "exercises/6seek/count.h"

#include <algorithm>

#include "base/number.h"
#include "base/text.h"
#include "runtime/run/exercise_file.h"
#include "runtime/run/require.h"
#include "runtime/run/session.h"

namespace seek {
namespace {

enum class Text { Question = 1, FieldHeading = 2, RightValue = 3, Deviation = 4, Mean = 5 };

std::string indentedLine(const std::string& line) {
    const size_t comma = line.find(',');
    runtime::require(comma != std::string::npos, "a background line lacks the comma behind its number of blanks");
    const int blanks = base::toInt16(base::val(line.substr(0, comma)));
    runtime::require(blanks >= 0, "a background line's number of blanks is negative");
    return std::string(blanks, ' ') + line.substr(comma + 1);
}

}  // namespace

CountParameters readCountParameters(runtime::Session& session, const Common& common, base::FieldReader& fields) {
    CountParameters parameters{.options = runtime::readOptions<CountOption>(fields)};
    parameters.rows = std::clamp(base::toInt16(fields.number()), 2, 18);
    parameters.columns = std::clamp(base::toInt16(fields.number()), 2, 76);
    parameters.rowSpread = base::toInt16(fields.number());
    parameters.columnSpread = base::toInt16(fields.number());
    parameters.showSeconds = fields.number();
    parameters.maxGap = std::max(base::toInt16(fields.number()), 0);
    fields.number();
    parameters.decimals = common.exerciseNumber == static_cast<int>(Exercise::Shares);
    parameters.question = common.texts[Text::Question];
    parameters.fieldHeading = common.texts[Text::FieldHeading];
    parameters.rightValueText = common.texts[Text::RightValue];
    parameters.deviationText = common.texts[Text::Deviation];
    parameters.meanText = common.texts[Text::Mean];

    const std::vector<std::string> lines = readTextLines(fields);
    runtime::require(!lines.empty() && !base::trim(lines.front()).empty(), "the target characters are missing");
    parameters.targets = base::encode(base::trim(lines.front()), session.codePage());
    for (size_t index = 1; index < lines.size(); ++index) {
        if (base::trim(lines[index]).empty()) continue;
        const std::string line = base::encode(indentedLine(lines[index]), session.codePage());
        runtime::require(!line.empty(), "a background line is empty");
        parameters.backgrounds.push_back(line);
    }
    if (parameters.backgrounds.empty()) parameters.backgrounds.push_back(" ");
    // Every task needs rows and columns, and a counted one room for a target before the last column.
    runtime::require(parameters.rowSpread >= 0 && parameters.rowSpread < parameters.rows &&
                         parameters.columnSpread >= 0 && parameters.columns - parameters.columnSpread >= 2,
                     "the spread leaves no field");
    usePalette(session, common, 0);
    return parameters;
}

CountRules::CountRules(const CountParameters& parameters, base::Random& random)
    : parameters_(parameters), random_(random) {
    target_ = parameters.targets[random_.below(static_cast<int>(parameters.targets.size()))];
}

CountTask CountRules::next() {
    const int rows = base::toInt(parameters_.rows - random_.unit() * parameters_.rowSpread);
    const int columns = base::toInt(parameters_.columns - random_.unit() * parameters_.columnSpread);
    const std::string& background = random_.pick(parameters_.backgrounds);
    CountTask task;
    for (int row = 0; row < rows; ++row) {
        std::string line;
        for (int column = 0; column < columns; ++column) {
            line += background[random_.below(static_cast<int>(background.size()))];
        }
        task.rows.push_back(std::move(line));
    }
    if (parameters_.has(CountOption::Percentage)) {
        placeInBlock(task);
    } else {
        placeInRows(task);
    }
    return task;
}

void CountRules::placeInRows(CountTask& task) {
    const int gapLimit = randomInt(parameters_.maxGap);
    for (std::string& row : task.rows) {
        // Columns from 1; the last is never filled.
        for (int column = base::toInt(gapLimit * random_.unit() + 1); column < static_cast<int>(row.size());
             column += randomInt(gapLimit)) {
            row[column - 1] = target_;
            ++task.rightValue;
        }
    }
}

void CountRules::placeInBlock(CountTask& task) {
    const int rows = static_cast<int>(task.rows.size());
    const int columns = static_cast<int>(task.rows.front().size());
    const int firstRow = randomInt(rows);
    const int firstColumn = parameters_.has(CountOption::RandomStart) ? randomInt(base::toInt(columns / 2.0)) : 1;
    const int lastColumn =
        std::max(base::toInt(random_.unit() * (columns - firstColumn - 1) + firstColumn), firstColumn);
    int count = 0;
    for (int row = firstRow; row <= rows; ++row) {
        for (int column = firstColumn; column <= lastColumn; column += randomInt(parameters_.maxGap)) {
            task.rows[row - 1][column - 1] = target_;
            ++count;
        }
    }
    task.rightValue = count * 100.0 / (rows * columns);
}

}  // namespace seek
