#include "exercises/6reason/rules.h"

#include <utility>

#include "base/text.h"
#include "runtime/run/require.h"

namespace reason {

std::vector<std::string> wrapSaying(const std::string& firstPart, const std::string& secondPart,
                                    const std::function<bool(const std::string&)>& fits) {
    std::vector<std::string> lines;
    std::string rest = base::trim(secondPart);
    if (fits(base::trim(firstPart))) {
        lines.push_back(base::trim(firstPart));
    } else {
        rest = base::trim(base::trim(firstPart) + " " + rest);
    }
    std::string line;
    size_t start = 0;
    while (start < rest.size()) {
        size_t end = rest.find(' ', start);
        if (end == std::string::npos) end = rest.size();
        const std::string word = rest.substr(start, end - start);
        start = end + 1;
        if (word.empty()) continue;
        const std::string longer = line.empty() ? word : line + " " + word;
        if (line.empty() || fits(longer)) {
            line = longer;
        } else {
            lines.push_back(std::exchange(line, word));
        }
    }
    if (!line.empty()) lines.push_back(line);
    runtime::require(static_cast<int>(lines.size()) <= mostSayingLines, "a saying needs more than ten lines");
    return lines;
}

void shuffleSayings(std::vector<Saying>& sayings, int taskCount, base::Random& random) {
    for (int task = 0; task < taskCount; ++task) std::swap(sayings[task], sayings[random.below(taskCount)]);
}

std::vector<std::string> sayingChoices(const std::vector<Saying>& sayings, int task, int rightRow,
                                       const runtime::TextBlock& texts) {
    const std::string& own = sayings.at(task).match;
    std::vector<std::string> choices;
    int standIn = static_cast<int>(Text::FirstStandIn);
    for (int row = 0; row < sayingChoiceCount; ++row) {
        if (row == rightRow) {
            choices.push_back(own);
            continue;
        }
        const std::string& other = sayings.at(rightRow + task + row + 2).match;
        choices.push_back(other == own ? texts[standIn++] : other);
    }
    return choices;
}

}  // namespace reason
