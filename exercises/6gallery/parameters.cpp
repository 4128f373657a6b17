#include "exercises/6gallery/parameters.h"

#include <algorithm>

#include "base/number.h"
#include "base/text.h"
#include "runtime/run/exercise_file.h"

namespace gallery {
namespace {

double readSeconds(base::FieldReader& fields) {
    constexpr double longest = 65;
    return std::min(fields.number(), longest);
}

Kind kindOf(base::Flags<Option> options) {
    using enum Option;
    if (!options.hasAny({Blocks, Orbits, Vectors, Bitmaps, NoWords})) return Kind::Words;
    if (options.hasAll({Blocks, Orbits})) return Kind::Orbits;
    if (options.has(Vectors)) return Kind::Vectors;
    if (options.has(Bitmaps)) return Kind::Bitmaps;
    return options.has(Blocks) ? Kind::Blocks : Kind::Nothing;
}

Mode modeOf(base::Flags<Option> options) {
    if (options.has(Option::Archive)) return Mode::Archive;
    if (options.has(Option::RandomSequence)) return Mode::RandomSequence;
    return options.has(Option::NoLevels) ? Mode::Plain : Mode::Levels;
}

void readCommonLines(base::FieldReader& fields, Parameters& read) {
    read.options = runtime::readOptions<Option>(fields);
    fields.skipFields(2);
    read.paletteLine = fields.integer();

    read.newRate = fields.number();
    read.frameRows = fields.integer();
    read.frameColumns = fields.integer();
    read.showTime = readSeconds(fields);
    read.pauseTime = readSeconds(fields);
    read.itemFile = base::trim(fields.text());
    read.firstItem = base::toInt16(fields.number());
    read.lastItem = base::toInt16(fields.number());
}

void readLinesOfKindAndMode(base::FieldReader& fields, Parameters& read) {
    if (read.has(Option::Blocks)) {
        read.areaWidth = fields.number();
        read.areaHeight = base::toInt16(fields.number());
    }
    if (read.has(Option::Vectors)) {
        read.vecScale = fields.number();
        read.vecAngle = fields.number();
        read.vecFill = fields.integer() != 0;
    }
    if (read.has(Option::Archive)) {
        read.nameLength = fields.integer();
        read.demoTime = readSeconds(fields);
        read.pauseMode = fields.integer();
        read.orderFlags = runtime::readOptions<OrderFlag>(fields);
    }
    if (read.has(Option::Bitmaps)) fields.skipFields(2);
}

}  // namespace

int Parameters::level() const {
    return mode == Mode::Levels ? base::toInt(std::clamp(newRate, 1.0, 6.0)) - 1 : 0;
}

Parameters readParameters(base::FieldReader& fields, base::Random& random) {
    Parameters read;
    readCommonLines(fields, read);
    readLinesOfKindAndMode(fields, read);

    read.kind = kindOf(read.options);
    read.mode = modeOf(read.options);
    if (read.firstItem < 0) read.firstItem = random.below(-read.firstItem);
    if (read.mode == Mode::Levels || (read.kind == Kind::Blocks && read.mode != Mode::Archive)) {
        read.orderFlags.set(OrderFlag::Shuffle);
    }
    return read;
}

Area pictureArea(const Parameters& parameters, bool besideList) {
    constexpr int edge = 8;
    const int left = besideList ? edge : base::toInt16((639 - parameters.areaWidth) / 2);
    const int right = besideList ? edge + base::toInt16(parameters.areaWidth) : 639 - left;
    const int centredTop = base::toInt((479 - parameters.areaHeight) / 2.0);
    const int top = base::toInt(centredTop / 2.0);
    return {{static_cast<double>(left), static_cast<double>(top)},
            {static_cast<double>(right), static_cast<double>(top + parameters.areaHeight)}};
}

}  // namespace gallery
