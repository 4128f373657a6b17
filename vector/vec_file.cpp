#include "vector/vec_file.h"

#include <cmath>

#include "base/number.h"
#include "base/text.h"

namespace vec {
namespace {

constexpr int countColumns = 3;
constexpr int continuationLines = 9;

// Thinning starts within the first fifth of the surplus, and now and then catches up with an even spacing.
constexpr double thinningStartShare = 0.2;
constexpr double catchUpChance = 0.4;

bool closesObject(std::string_view line) {
    return line.starts_with('*');
}

int objectCount(std::string_view firstLine, const Loader& loader) {
    if (!loader.countEndsAtBlank) return base::toInt16(base::val(firstLine));
    const size_t blank = firstLine.find(' ');
    if (blank == std::string_view::npos && loader.countMayFillLine) return base::toInt16(base::val(firstLine));
    if (blank == std::string_view::npos) throw base::Error(base::ErrorCode::InvalidCall, "picture count");
    return base::toInt16(base::val(firstLine.substr(0, blank)));
}

void skipObjects(base::FieldReader& lines, int count) {
    while (count > 0) {
        if (closesObject(lines.lineView())) --count;
    }
}

/// Reads one picture and its closing line, or what is left of the text.
VecObject readObject(base::FieldReader& lines) {
    std::string commands;
    while (!lines.atEnd()) {
        const std::string_view line = lines.lineView();
        if (closesObject(line)) return {.picture = Picture(commands), .name = std::string(line.substr(1))};
        commands += line;
    }
    return {.picture = Picture(commands), .name = {}};
}

}  // namespace

std::string readHeaderOptions(std::string_view firstLine, base::FieldReader& lines) {
    std::string options = base::mid(firstLine, countColumns);
    if (options.ends_with(';')) {
        options.pop_back();
        for (int line = 0; line < continuationLines; ++line) options += lines.line();
    }
    return options;
}

VecFile fngrafin(base::FieldReader& lines, base::Random& random, const Selection& selection, const Loader& loader) {
    const std::string firstLine = lines.line();
    const int last =
        selection.last == Selection::toEnd ? objectCount(firstLine, loader) - 1 + loader.beyondCount : selection.last;
    VecFile file{.header = readHeaderOptions(firstLine, lines), .objects = {}};

    int first = selection.first;
    int count = last - first + 1;
    double spacing = 0;
    if (const int surplus = last - first - selection.thinTo; selection.thinTo > 0 && surplus > 0) {
        first = base::toInt(first + random.unit() * surplus * thinningStartShare);
        spacing = static_cast<double>(last - first) / selection.thinTo;
        count = selection.thinTo;
    }
    if (count > loader.capacity) throw base::Error(base::ErrorCode::SubscriptOutOfRange, "too many pictures");

    skipObjects(lines, first);
    int skipped = 0;
    for (int index = 0; index < count; ++index) {
        const bool catchUp = (loader.drawsPerPicture || spacing > 0) && random.chance(catchUpChance);
        const int behind = static_cast<int>(std::floor(spacing * (index + 1))) - index - skipped;
        if (catchUp && behind > 0) {
            skipObjects(lines, behind);
            skipped += behind;
        }
        file.objects.push_back(readObject(lines));
        file.objects.back().number = std::max(first, 0) + skipped + index;
    }
    return file;
}

VecFile fngrafin(std::string_view path, base::Random& random, const Selection& selection, const Loader& loader,
                 base::CodePage page) {
    base::FieldReader lines = base::FieldReader::open(path, page);
    return fngrafin(lines, random, selection, loader);
}

}  // namespace vec
