#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "exercises/6gallery/sequence.h"

namespace gallery {

/// The names that the client has given to the pictures, and those recalled later.
class Archive {
public:
    enum class Verdict { Accepted, Empty, Taken };

    /// Some of the given names, among them the wanted one.
    struct Choice {
        std::vector<std::string> names;
        int rightRow = 0;
    };

    /// Names are kept trimmed and in capitals, and no two are the same.
    Verdict giveName(int item, std::string_view typed);
    const std::string& nameOf(int item) const { return given_.at(item); }

    /// At most twelve rows.
    Choice choiceFor(int item, const Order& order, base::Random& random) const;
    /// Notes the answer of the next task and says whether it is the item's name.
    bool recall(int item, std::string_view answer);
    const std::vector<std::string>& recalledNames() const { return recalled_; }
    /// Whether each of them was right.
    const std::vector<bool>& verdicts() const { return verdicts_; }

private:
    std::map<int, std::string> given_;
    std::vector<std::string> recalled_;
    std::vector<bool> verdicts_;
};

/// The rows of the list in a run of that many tasks.
int choiceRows(int taskCount);

}  // namespace gallery
