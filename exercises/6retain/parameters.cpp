#include "exercises/6retain/parameters.h"

#include <algorithm>

#include "base/number.h"
#include "base/text.h"
#include "runtime/run/errors.h"
#include "runtime/run/exercise_file.h"
#include "runtime/run/media_files.h"

namespace retain {
namespace {

std::string itemPath(runtime::Session& session, const Parameters& parameters, std::string name) {
    name = base::trim(name);
    if (name.empty()) return name;
    if (parameters.has(Mode::Pictures)) name = runtime::fnxfile(session, name);
    if (name.find_first_of("\\/:") != name.npos) return name;
    const bool drawn = parameters.modeWord.hasAny({Mode::Pictures, Mode::Patterns});
    return drawn ? session.file(formats::Path::VectorPictures, name) : session.textFile(name);
}

}  // namespace

int Parameters::itemCount() const {
    return base::toInt16(itemCountValue);
}

int Parameters::packSize() const {
    return std::clamp(itemCount(), 1, 6);
}

Items Parameters::items() const {
    if (has(Mode::Pictures)) return Items::Pictures;
    if (has(Mode::Patterns)) return Items::Patterns;
    return modeWord.hasAny({Mode::Figures, Mode::FirstFieldOnly, Mode::NoTexts}) ? Items::None : Items::Texts;
}

Task Parameters::task(int taskCount) const {
    if (taskCount <= 0) return Task::FramesOnly;
    if (packMode()) {
        runtime::require(items() != Items::None, "The option word names nothing to make packs of");
        return Task::Packs;
    }
    if (has(Mode::Figures)) return Task::Figures;
    if (items() == Items::Patterns) return Task::Patterns;
    runtime::require(items() == Items::Texts, "The option word fits no kind of task");
    return Task::Strings;
}

Parameters readParameters(runtime::Session& session, base::FieldReader& fields) {
    constexpr double longestShow = 65;
    Parameters read;
    read.modeWord = runtime::readOptions<Mode>(fields);
    read.modeWord2 = runtime::readOptions<WordMode>(fields);
    fields.skipFields(1);
    read.colourLineIndex = fields.integer();

    read.itemCountValue = fields.number();
    read.frameRows = fields.integer();
    read.frameColumns = fields.integer();
    read.showSeconds = std::min(fields.number(), longestShow);
    read.pauseSeconds = fields.number();
    const std::string name = fields.text();
    read.firstItemLine = base::toInt16(fields.number());
    read.lastItemLine = base::toInt16(fields.number());

    runtime::require(read.showSeconds >= 0, "The presentation time is negative");
    read.evenPictureScale = runtime::needsEvenScale(name);
    read.itemFileName = itemPath(session, read, name);
    if (read.firstItemLine < 0) read.firstItemLine = session.random.below(-read.firstItemLine);
    if (read.packMode()) read.modeWord.set(Mode::Packs);
    return read;
}

}  // namespace retain
