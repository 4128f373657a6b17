#include "exercises/6sums/explained_list.h"

#include <utility>

#include "base/error.h"
#include "base/number.h"
#include "base/text.h"
#include "runtime/run/texts.h"

namespace sums {
namespace {

using runtime::isSectionLine;
using Lines = std::vector<std::string>;

/// Reads entries, and notices where a list inside the exercise file runs into the next alternative or the legend.
class EntryReader {
public:
    EntryReader(base::FieldReader& list, int entryCount) : list_(list), due_(entryCount) {}

    std::optional<ExplainedTask> next() {
        if (due_-- <= 0 && isSectionLine(closingLine_, 3)) return std::nullopt;
        std::string pictureFlag;
        while (pictureFlag.empty() && !list_.atEnd()) pictureFlag = list_.text();
        if (pictureFlag.empty() || isSectionLine(pictureFlag, 3) || pictureFlag.starts_with("///")) return std::nullopt;
        return readEntry(base::val(pictureFlag) != 0);
    }

private:
    enum class Closing { Required, Optional };

    ExplainedTask readEntry(bool hasPicture) {
        ExplainedTask task;
        if (hasPicture) task.illustration = readIllustration(base::toInt16(list_.number()));
        Lines lines = readSection();
        for (std::string& line : lines) line = base::trim(line);
        task.text = base::join(lines, "\n");
        task.solution = list_.number();
        if (hasPicture) {
            task.explainingPicture = readIllustration(task.illustration->scale);
            task.explanation = base::join(readSection(), "");
        } else {
            task.explanation = base::join(readSection(Closing::Optional), "\n");
        }
        return task;
    }

    Illustration readIllustration(int scale) {
        const runtime::DesignPoint at{static_cast<double>(base::toInt16(list_.number())),
                                      static_cast<double>(base::toInt16(list_.number()))};
        return {vec::Picture(base::join(readSection(), "")), at, scale};
    }

    Lines readSection(Closing closing = Closing::Required) {
        Lines lines;
        while (closing == Closing::Required || !list_.atEnd()) {
            closingLine_ = list_.line();
            if (isSectionLine(closingLine_, 1)) break;
            lines.push_back(closingLine_);
        }
        return lines;
    }

    base::FieldReader& list_;
    int due_;
    std::string closingLine_;
};

}  // namespace

std::vector<ExplainedTask> readExplainedList(base::FieldReader& list, int entryCount) {
    EntryReader reader(list, entryCount);
    std::vector<ExplainedTask> tasks;
    while (auto task = reader.next()) tasks.push_back(std::move(*task));
    if (std::ssize(tasks) < entryCount) throw base::Error(base::ErrorCode::InputPastEnd);
    return tasks;
}

}  // namespace sums
