#include "exercises/6chain/parameters.h"

#include <algorithm>
#include <set>

#include "base/code_page.h"
#include "base/number.h"
#include "base/text.h"
#include "formats/text_file.h"
#include "runtime/run/exercise_file.h"
#include "runtime/run/media_files.h"
#include "runtime/run/palette.h"
#include "runtime/run/require.h"

namespace chain {
namespace {

/// The block of texts holds at most this many fields, from index 0.
constexpr int textCapacity = 13;
constexpr int kindBits = 31;
/// Characters that can stand as items.
constexpr int firstPrintable = 32;
constexpr int lastCharacter = 255;

bool endsList(std::string_view line) {
    return line.starts_with("***");
}

/// Lines up to the one that begins "***", from index 1.
std::vector<std::string> readLines(base::FieldReader& lines) {
    std::vector<std::string> items{""};
    for (std::string line = lines.line(); !endsList(line); line = lines.line()) {
        runtime::require(std::ssize(items) <= sequenceLength, "A list holds at most 200 items");
        items.push_back(std::move(line));
    }
    return items;
}

/// A group ends at a line that begins with "*"; one with fewer than four members gives its place to the next, unless
/// it is the last.
std::vector<Group> readGroups(base::FieldReader& lines) {
    std::vector<Group> groups;
    Group group;
    for (;;) {
        group.name = lines.line();
        std::string line;
        for (line = lines.line(); !line.starts_with('*'); line = lines.line()) {
            if (std::ssize(group.members) < maxMembers) group.members.push_back(line);
        }
        const bool last = endsList(line) || std::ssize(groups) == maxGroups - 1;
        if (group.members.size() >= 4 || last) groups.push_back(group);
        if (last) return groups;
        group = {};
    }
}

std::vector<int> colourIndexes(std::string_view line) {
    std::vector<int> indexes;
    for (const std::string& field : base::split(line, ',')) indexes.push_back(base::toInt16(base::val(field)));
    indexes.resize(colourEntries);
    return indexes;
}

int distinctMembers(const Group& group) {
    return static_cast<int>(std::set(group.members.begin(), group.members.end()).size());
}

}  // namespace

Kind kindOf(int modeWord) {
    const int kind = modeWord & kindBits;
    for (const Kind known : {Kind::Texts, Kind::Characters, Kind::Pictures, Kind::Lamps, Kind::Groups, Kind::Dates}) {
        if (kind == static_cast<int>(known)) return known;
    }
    throw std::runtime_error(base::format("The option word's lowest five bits give no kind of items (%d)", kind));
}

Acknowledgement acknowledgementOf(const base::Flags<Option>& options, Kind kind,
                                  const base::Flags<formats::Feedback>& settings) {
    using formats::Feedback;
    // Lamps are not drawn again.
    const bool colours = kind != Kind::Lamps;
    Acknowledgement given{.rightSound = options.has(Option::RightSound),
                          .wrongSound = options.has(Option::WrongSound),
                          .rightColour = colours && options.has(Option::RightColour),
                          .wrongColour = colours && options.has(Option::WrongColour)};
    if (options.has(Option::KeepFeedback)) return given;
    given.rightSound = given.rightSound && settings.has(Feedback::SuccessSound);
    given.rightColour = given.rightColour && settings.has(Feedback::Praise);
    given.wrongSound = given.wrongSound && settings.has(Feedback::WarningSound);
    given.wrongColour = given.wrongColour && settings.hasAny({Feedback::ErrorText, Feedback::Solution});
    return given;
}

void readMaterial(base::FieldReader& lines, Parameters& parameters, base::CodePage ansi) {
    switch (parameters.kind) {
        case Kind::Texts:
            parameters.items = readLines(lines);
            break;
        case Kind::Lamps:
            parameters.items = readLines(lines);
            parameters.itemMax = static_cast<int>(parameters.items.size()) - 1;
            break;
        case Kind::Characters: {
            const int first = base::toInt16(lines.number());
            const int last = base::toInt16(lines.number());
            runtime::require(first >= firstPrintable && last <= lastCharacter && last - first < sequenceLength,
                             "Characters run from a code of at least 32 to one of at most 255 and number at most 200");
            parameters.items = {""};
            for (int code = first; code <= last; ++code) {
                parameters.items.push_back(base::toUtf8(base::decodeByte(static_cast<unsigned char>(code), ansi)));
            }
            break;
        }
        case Kind::Pictures:
            parameters.pictureRange.first = base::toInt16(lines.number());
            parameters.pictureRange.last = base::toInt16(lines.number());
            parameters.pictureRange.size = lines.number();
            parameters.pictureRange.angle = lines.number();
            parameters.pictureRange.fill = base::toInt16(lines.number()) != 0;
            break;
        case Kind::Groups:
            parameters.groups = readGroups(lines);
            break;
        case Kind::Dates: {
            const std::string format = lines.text();
            std::string pad = lines.text();
            parameters.dates.format = base::setDateFormat(format, std::move(pad));
            parameters.dates.startOffset = base::toInt16(lines.number());
            parameters.dates.randomRange = base::toInt16(lines.number());
            break;
        }
    }
}

void checkMaterial(const Parameters& parameters) {
    using runtime::require;
    const int itemMax = parameters.itemMax;
    switch (parameters.kind) {
        case Kind::Texts:
        case Kind::Characters:
        case Kind::Pictures: {
            // An item that follows another neither continues the rule nor repeats it, and the last one can be barred
            // two values besides, so three items are the fewest that always leave a choice.
            require(itemMax >= 3, "The sequence needs at least 3 items (value 7)");
            // Pictures are drawn from the second one loaded.
            const int available = parameters.kind == Kind::Pictures ? parameters.pictures.lastIndex()
                                                                    : static_cast<int>(parameters.items.size()) - 1;
            require(itemMax <= available,
                    base::format("The sequence asks for %d items but the material has only %d", itemMax, available));
            break;
        }
        case Kind::Lamps:
            // A jump passes over 1 to all but one of the others.
            require(itemMax >= 3, "Lamps need at least 3 patterns");
            break;
        case Kind::Groups:
            require(itemMax >= 2 && itemMax <= std::ssize(parameters.groups),
                    base::format("Between 2 groups and the %d read must be in use (value 7)",
                                 static_cast<int>(parameters.groups.size())));
            for (const Group& group : parameters.groups) {
                require(distinctMembers(group) >= 3,
                        "The group \"" + group.name + "\" has fewer than 3 different members");
            }
            break;
        case Kind::Dates:
            break;
    }
}

Parameters readParameters(runtime::Session& session, base::FieldReader& rest) {
    auto [texts, fields] = runtime::openExerciseFile(session, {.capacity = textCapacity});
    Parameters parameters{.texts = std::move(texts)};
    parameters.modeWord = base::toInt16(formats::fntonum(fields.text()));
    parameters.options = base::Flags<Option>(parameters.modeWord);
    parameters.kind = kindOf(parameters.modeWord);
    parameters.probability = fields.number();
    parameters.step = base::toInt16(fields.number());
    parameters.showTime = fields.number();
    parameters.inputTime = fields.number();
    parameters.allowedKeys = base::replace(base::upper(fields.text()), "ENTER", "\r");
    parameters.itemMax = fields.integer();
    parameters.pictureFile = base::trim(fields.text());
    parameters.itemFile = base::trim(fields.text());
    parameters.colourSetNo = base::toInt16(fields.number());

    const std::string& colourLine = parameters.texts.fromEnd(parameters.colourSetNo);
    session.palette.useIndexes(colourLine);
    parameters.colourSet = colourIndexes(colourLine);
    parameters.acknowledgement = acknowledgementOf(parameters.options, parameters.kind, session.settings.feedbackFlags);
    rest = std::move(fields);
    return parameters;
}

void loadMaterial(runtime::Session& session, Parameters& parameters, base::FieldReader& rest) {
    const base::CodePage ansi = base::ansiPage(session.codePage());
    if (parameters.itemFile.empty()) {
        readMaterial(rest, parameters, ansi);
    } else {
        base::FieldReader items = runtime::openTextFile(session, session.textFile(parameters.itemFile));
        items.line();
        readMaterial(items, parameters, ansi);
    }
    if (parameters.kind == Kind::Pictures) {
        const std::string path = session.file(formats::Path::VectorPictures, parameters.pictureFile);
        parameters.pictures = runtime::loadPictures(
            session, path, {.first = parameters.pictureRange.first, .last = parameters.pictureRange.last});
    }
    checkMaterial(parameters);
}

}  // namespace chain
