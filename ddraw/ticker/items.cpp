#include "ddraw/ticker/items.h"

#include <algorithm>

#include "base/number.h"
#include "base/text.h"
#include "ddraw/framework/random.h"
#include "formats/text_file.h"

namespace ticker {
namespace {

constexpr int mostVariants = 26;
constexpr int wholeFileLimit = 200;

std::vector<std::string> acceptedAnswers(std::string_view answerLine) {
    formats::Tokens fields(answerLine, ",");
    fields.text();
    std::vector<std::string> answers;
    while (!fields.atEnd()) {
        const std::string field = base::trim(fields.text());
        if (field.starts_with('*')) break;
        answers.push_back(base::upper(field));
    }
    return answers;
}

std::vector<Item> readAllItems(base::FieldReader& reader) {
    std::vector<Item> items;
    std::vector<std::string> lines;
    while (!reader.atEnd()) {
        std::string line = reader.line();
        if (line.starts_with("***")) break;
        if (line.starts_with('*')) {
            items.push_back({static_cast<int>(items.size()) + 1, std::exchange(lines, {}), acceptedAnswers(line)});
        } else {
            lines.push_back(std::move(line));
        }
    }
    return items;
}

}  // namespace

std::string Item::text(std::string_view separator) const {
    std::string joined;
    for (const std::string& line : lines) joined.append(line).append(separator);
    return joined;
}

bool Item::accepts(std::string_view answer, int minPrefix) const {
    const std::string typed = base::upper(base::trim(answer));
    const bool beginningCounts = minPrefix > 0 && base::length(typed) >= minPrefix;
    return !typed.empty() && std::ranges::any_of(answers, [&](const std::string& accepted) {
        return beginningCounts ? accepted.starts_with(typed) : accepted == typed;
    });
}

ItemFile::ItemFile(base::FieldReader reader, ItemRange range, base::Random& random) : range_(range) {
    const std::string header = reader.atEnd() ? "" : reader.line();
    items_ = readAllItems(reader);
    useWholeFile_ = base::contains(header, "/skip");
    if (useWholeFile_) range_.skipCount = range_.maxItems = 0;
    if (range_.skipCount < 0) range_.skipCount = static_cast<int>(-ddraw::RandomFraction(random) * range_.skipCount);
    available_ = std::max(base::leadingInt(header), 0) - range_.skipCount;
}

int ItemFile::variantCount() const {
    return std::clamp(available_ / std::max(range_.taskCount, 1), 1, mostVariants);
}

std::vector<Item> ItemFile::ReadItems(int variant, bool shuffle, base::Random& random) const {
    const int startOffset = useWholeFile_ ? 0 : available_ / variantCount() * (variant - 1);
    int limit = std::max(range_.taskCount, useWholeFile_ ? wholeFileLimit : 0);
    if (range_.maxItems > 0) limit = std::min(limit, range_.maxItems);

    const int total = static_cast<int>(items_.size());
    const int first = std::min(range_.skipCount + startOffset, total);
    const int count = std::min(limit, total - first);
    std::vector<Item> chosen(items_.begin() + first, items_.begin() + first + count);
    for (int i = 0; shuffle && i < count; ++i) std::swap(chosen[i], chosen[ddraw::randomInt(random, count) - 1]);
    chosen.resize(std::clamp(range_.taskCount, 0, count));
    return chosen;
}

}  // namespace ticker
