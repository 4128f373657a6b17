#include "exercises/6gallery/archive.h"

#include <algorithm>

#include "base/text.h"

namespace gallery {

Archive::Verdict Archive::giveName(int item, std::string_view typed) {
    const std::string name = base::upper(base::trim(typed));
    if (name.empty()) return Verdict::Empty;
    if (std::ranges::any_of(given_, [&](const auto& given) { return given.second == name; })) return Verdict::Taken;
    given_[item] = name;
    return Verdict::Accepted;
}

Archive::Choice Archive::choiceFor(int item, const Order& order, base::Random& random) const {
    std::vector<std::string> names;
    for (const int each : order) {
        const int earlier = static_cast<int>(names.size());
        names.push_back(nameOf(each));
        if (earlier >= 2) std::swap(names.back(), names[random.below(earlier)]);
    }
    const int rows = choiceRows(static_cast<int>(order.size()));
    names.resize(rows);

    int rightRow = static_cast<int>(std::ranges::find(names, nameOf(item)) - names.begin());
    if (rightRow == rows) {
        rightRow = random.below(rows);
        names[rightRow] = nameOf(item);
    }
    return {std::move(names), rightRow};
}

bool Archive::recall(int item, std::string_view answer) {
    recalled_.push_back(base::trim(answer));
    verdicts_.push_back(base::upper(recalled_.back()) == nameOf(item));
    return verdicts_.back();
}

int choiceRows(int taskCount) {
    return std::min(taskCount, 12);
}

}  // namespace gallery
