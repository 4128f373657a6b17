#include "exercises/6chain/group_list.h"

#include <algorithm>

#include "base/text.h"
#include "platform/font.h"
#include "runtime/run/scale.h"

namespace chain {
namespace {

/// The instruction's font on the design grid, measured ten times as large: whole pixels of the small size would
/// add up to a visible error over a line of blanks.
constexpr int precision = 10;
const platform::Font font{.pointSize = 12 * precision};
constexpr int rightEdge = 620 * precision;
constexpr int memberGap = 10 * precision;

/// How far the text reaches, trailing blanks included.
int widthOf(const std::string& text) {
    return platform::textWidth(font, text + "|") - platform::textWidth(font, "|");
}

/// The text with the blanks after it that make it reach closest to `width`.
std::string padded(std::string text, int width) {
    while (widthOf(text + ' ') <= width) text += ' ';
    if (2 * (width - widthOf(text)) > widthOf(text + ' ') - widthOf(text)) text += ' ';
    return text;
}

}  // namespace

std::vector<std::string> groupLines(const std::vector<Group>& groups, int first, int last) {
    int nameWidth = 0;
    for (int group = first; group <= last; ++group) {
        nameWidth = std::max(nameWidth, widthOf(" " + groups.at(group).name));
    }
    const std::string lead = padded("", nameWidth + memberGap);
    // Apart from the instruction by an empty line.
    std::vector<std::string> lines{""};
    for (int group = first; group <= last; ++group) {
        const Group& shown = groups.at(group);
        const std::string name = " " + shown.name;
        std::string line = padded(name, nameWidth + memberGap);
        bool empty = true;
        for (size_t index = 0; index < shown.members.size(); ++index) {
            const bool lastMember = index + 1 == shown.members.size();
            const std::string member = base::trim(shown.members[index]) + (lastMember ? "." : ",");
            if (!empty && widthOf(line + " " + member) > rightEdge) {
                lines.push_back(line);
                line = lead;
                empty = true;
            }
            line += (empty ? "" : " ") + member;
            empty = false;
        }
        lines.push_back(line);
    }
    return lines;
}

}  // namespace chain
