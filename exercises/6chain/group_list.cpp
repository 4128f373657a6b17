#include "exercises/6chain/group_list.h"

#include <algorithm>

#include "base/text.h"
#include "platform/font.h"
#include "runtime/scale.h"

namespace chain {
namespace {

/// The instruction's font on the design grid.
const platform::Font font{.pointSize = 12};
constexpr int rightEdge = 620;
constexpr int memberGap = 5;

/// The blanks whose width comes closest to `width`.
std::string indent(int width) {
    std::string blanks;
    while (platform::textWidth(font, blanks + ' ') <= width) blanks += ' ';
    const int shortBy = width - platform::textWidth(font, blanks);
    if (2 * shortBy > platform::textWidth(font, blanks + ' ') - platform::textWidth(font, blanks)) blanks += ' ';
    return blanks;
}

}  // namespace

std::vector<std::string> groupLines(const std::vector<Group>& groups, int first, int last) {
    int nameWidth = 0;
    for (int group = first; group <= last; ++group) {
        nameWidth = std::max(nameWidth, platform::textWidth(font, " " + groups.at(group).name));
    }
    const std::string lead = indent(nameWidth + memberGap);
    // Apart from the instruction by an empty line.
    std::vector<std::string> lines{""};
    for (int group = first; group <= last; ++group) {
        const Group& shown = groups.at(group);
        const std::string name = " " + shown.name;
        std::string line = name + indent(nameWidth + memberGap - platform::textWidth(font, name));
        bool empty = true;
        for (size_t index = 0; index < shown.members.size(); ++index) {
            const bool lastMember = index + 1 == shown.members.size();
            const std::string member = base::trim(shown.members[index]) + (lastMember ? "." : ",");
            if (!empty && platform::textWidth(font, line + " " + member) > rightEdge) {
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
