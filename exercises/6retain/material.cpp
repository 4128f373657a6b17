#include "exercises/6retain/material.h"

#include <algorithm>

#include "base/number.h"
#include "exercises/6retain/order.h"
#include "runtime/run/errors.h"
#include "runtime/run/exercise_file.h"
#include "runtime/run/media_files.h"
#include "runtime/run/palette.h"
#include "runtime/run/texts.h"
#include "vector/header_colours.h"

namespace retain {
namespace {

using runtime::require;
using runtime::Session;

constexpr int maxItems = 201;
constexpr int maxStringRows = 8;

/// The area is centred across the screen, and has a third as much room above it as below.
void readPatternArea(base::FieldReader& fields, Material& material) {
    constexpr int maxX = runtime::designWidth - 1, maxY = runtime::designHeight - 1;
    const double width = fields.number();
    const int height = base::toInt16(fields.number());
    const int left = base::toInt16((maxX - width) / 2);
    const int top = base::toInt(base::toInt((maxY - height) / 2.0) / 2.0);
    material.patternTopLeft = {static_cast<double>(left), static_cast<double>(top)};
    material.patternBottomRight = {static_cast<double>(maxX - left), static_cast<double>(top + height)};
}

void readPictureParameters(const Session& session, base::FieldReader& fields, Material& material) {
    vec::Placement& placement = material.picturePlacement;
    placement.scale = session.scale.scaleFontSize(fields.number(), material.parameters.evenPictureScale);
    placement.angle = fields.number();
    placement.fill = fields.integer() != 0;
}

std::vector<std::string> readItemFile(base::FieldReader& source, const Parameters& parameters) {
    source.skipLines(parameters.firstItemLine);
    std::vector<std::string> items;
    for (int number = parameters.firstItemLine; !source.atEnd() && items.size() < maxItems; ++number) {
        const std::string line = source.line();
        if (runtime::isSectionLine(line, 1)) break;
        items.push_back(parameters.has(Mode::FirstFieldOnly) ? runtime::CommaList(line).text() : line);
        if (parameters.lastItemLine > 0 && number >= parameters.lastItemLine) break;
    }
    return items;
}

void readStrings(base::FieldReader& source, int taskCount, Material& material) {
    const int rows = material.parameters.itemCount();
    require(rows >= 1 && rows <= maxStringRows, "A task has 1 to 8 strings");
    material.strings.assign(taskCount, std::vector<std::string>(rows));
    for (std::vector<std::string>& task : material.strings) {
        for (std::string& row : task) row = source.line();
    }
}

void readLineItems(Session& session, base::FieldReader& exerciseFile, Material& material) {
    const Parameters& parameters = material.parameters;
    const std::string& path = parameters.itemFileName;
    const runtime::Place place(session, session.whereabouts.place, path.empty() ? session.whereabouts.file : path);
    base::FieldReader source = path.empty() ? exerciseFile : runtime::openTextFile(session, path);
    const bool patterns = parameters.items() == Items::Patterns;
    if (patterns || !path.empty()) material.colourLine = source.line();

    if (patterns) {
        for (const std::string& line : readItemFile(source, parameters)) material.patterns.emplace_back(line);
    } else if (material.task == Task::Strings) {
        readStrings(source, session.phase.taskCount, material);
    } else if (material.task == Task::Packs) {
        material.words = readItemFile(source, parameters);
    }
}

void readPictures(Session& session, Material& material) {
    const Parameters& parameters = material.parameters;
    material.pictures = runtime::loadPictures(session, parameters.itemFileName,
                                              {.first = parameters.firstItemLine, .last = parameters.lastItemLine});
    if (material.pictures.objects.size() > maxItems) material.pictures.objects.pop_back();
}

/// The task number is grey if the pictures have that colour, and black on a grey background.
int taskNumberSlot(const runtime::Palette& palette) {
    constexpr int lastSlot = 15;
    const platform::Colour black = palette.tableEntry(0), grey = palette.tableEntry(7);
    const platform::Colour wanted = palette[runtime::Palette::background] == grey ? black : grey;
    for (int slot = lastSlot; slot >= 0; --slot) {
        if (palette[slot] == wanted) return slot;
    }
    return lastSlot;
}

void setvecpal(Session& session, Material& material) {
    const int line = material.parameters.colourLineIndex;
    if (line <= 0) {
        session.palette.useIndexes(material.texts.fromEnd(line));
    } else if (vec::hasColours(material.pictures.header)) {
        session.palette.useHeader(material.pictures.header);
    }
    material.slots = {.text = 1, .taskNumber = taskNumberSlot(session.palette)};
}

void usePatternColours(Session& session, Material& material) {
    constexpr platform::Colour nearlyBlack{40, 40, 40};
    material.colourStart = runtime::setupNextItem(session, material.colourLine, material.colourStart);
    session.palette.tableEntry(0) = nearlyBlack;
    session.palette.set(runtime::Palette::background, nearlyBlack);
    material.slots = {.text = 15, .mark = 15, .result = 14, .taskNumber = 12};
}

void setColours(Session& session, Material& material) {
    const Parameters& parameters = material.parameters;
    if (parameters.items() == Items::Pictures) return setvecpal(session, material);
    if (parameters.items() == Items::Patterns) return usePatternColours(session, material);
    session.palette.useIndexes(material.texts.fromEnd(parameters.colourLineIndex));
    if (parameters.has(Mode::Figures)) material.slots = {.text = 15, .mark = 15, .result = 12, .taskNumber = 13};
}

}  // namespace

int Material::itemTotal() const {
    return static_cast<int>(std::max({words.size(), patterns.size(), pictures.objects.size()}));
}

runtime::Pause Material::pause(const Session& session) const {
    using enum runtime::PauseKind;
    const auto watched = task == Task::Strings ? Countdown : WordField;
    return {.kind = parameters.has(Mode::SumsInPause) ? Sums : watched,
            .seconds = parameters.pauseSeconds,
            .text = texts[Text::Pause],
            .closingText = texts[Text::PauseOver],
            .ink = session.palette[slots.text]};
}

Material readMaterial(Session& session, const Parameters& parameters, runtime::ExerciseFile& file) {
    const runtime::Place place(session, "formreta:load", session.whereabouts.file);
    Material material{.parameters = parameters, .task = parameters.task(session.phase.taskCount), .texts = file.texts};
    if (parameters.has(Mode::Patterns)) readPatternArea(file.fields, material);
    if (parameters.has(Mode::Pictures)) readPictureParameters(session, file.fields, material);
    if (parameters.has(Mode::Frames)) {
        material.frames =
            runtime::readFrames(file.fields, parameters.frameRows, parameters.frameColumns, session.random);
    }
    parameters.items() == Items::Pictures ? readPictures(session, material)
                                          : readLineItems(session, file.fields, material);
    setColours(session, material);

    require(material.task != Task::FramesOnly || !material.frames.empty(), "There are neither tasks nor frames");
    require(material.task != Task::Packs || material.itemTotal() >= recallCells, "Packs need at least 12 items");
    require(material.task != Task::Patterns || material.itemTotal() > 0, "There are no patterns");
    return material;
}

}  // namespace retain
