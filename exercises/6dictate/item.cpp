#include "exercises/6dictate/item.h"

#include "base/text.h"
#include "runtime/run/errors.h"
#include "runtime/run/texts.h"

namespace dictate {
namespace {

constexpr std::string_view synonymMark = "#SYN";
constexpr int maxSynonymLines = 20;

/// A line with what joins it to the next: a blank, or nothing where it ends in the middle of a word.
std::string withJoint(const std::string& line) {
    runtime::require(base::length(line) >= 2, "a line of the text has fewer than two characters");
    const bool hyphenated = line.ends_with('-') && !line.ends_with(" -");
    return hyphenated ? line.substr(0, line.size() - 1) : line + ' ';
}

}  // namespace

int lineLimit(const Parameters& parameters, int taskCount, base::Flags<formats::RunMode> runMode) {
    constexpr int fullLength = 8;
    if (parameters.pictureMode() || parameters.soundMode()) return wholeItem;

    const int dropped = (runMode.has(formats::RunMode::QuarterFewerTasks) ? fullLength / 4 : 0) +
                        (runMode.has(formats::RunMode::HalfFewerTasks) ? fullLength / 2 : 0);
    return dropped > 0 ? fullLength - dropped : taskCount;
}

Item readItem(base::FieldReader& file, int limit) {
    Item item;
    int synonymLines = 0;
    while (limit <= 0 || item.linesRead < limit) {
        const std::string untrimmed = file.line();
        if (runtime::isSectionLine(untrimmed, 1)) break;
        ++item.linesRead;

        const std::string line = base::trim(untrimmed);
        if (!line.starts_with(synonymMark)) {
            item.targetText += withJoint(line);
            continue;
        }
        runtime::require(++synonymLines <= maxSynonymLines, "the text has too many synonym lines");
        for (const std::string& word : base::split(line.substr(synonymMark.size()), ' ')) {
            if (!word.empty()) item.synonyms.push_back(word);
        }
    }
    if (item.targetText.ends_with(' ')) item.targetText.pop_back();
    return item;
}

}  // namespace dictate
