#include "databuild/pictures/library.h"

#include <algorithm>
#include <set>

#include "base/file.h"
#include "base/text.h"
#include "databuild/pictures/layers.h"
#include "databuild/source.h"
#include "formats/palette_file.h"

namespace databuild {
namespace {

/// What the exercises' labels show.
constexpr int longestName = 14;

std::vector<std::string> cellsOf(const SourceText& line, size_t least) {
    std::vector<std::string> cells = base::split(line.text, '|');
    if (cells.size() < least) throw SourceError(line.place, base::format("%zu cells expected", least));
    for (std::string& cell : cells) cell = base::trim(cell);
    return cells;
}

ColourChoices parseChoices(const Place& place, const std::string& text) {
    ColourChoices choices;
    for (const std::string& choice : base::split(text, ' ')) {
        if (choice == "lines") {
            choices.lines = true;
            continue;
        }
        if (choice.find('=') != 6) throw SourceError(place, "lines or rrggbb=slot expected");
        const auto colour = platform::Colour::fromPixel(static_cast<std::uint32_t>(std::stoul(choice, nullptr, 16)));
        choices.slots[colour.pixel()] =
            static_cast<std::uint8_t>(SourceText{place, choice.substr(7)}.number(1, outlineSlot - 1));
    }
    return choices;
}

void checkName(const Place& place, const std::string& name, std::set<std::string>& used) {
    if (base::length(name) > longestName) throw SourceError(place, name + " is too long");
    if (!used.insert(name).second) throw SourceError(place, name + " names two pictures");
}

/// The blank ends a count of three digits for the readers that look for one.
std::string headerLine(const PictureSet& pictures) {
    std::string line = base::padRight(std::to_string(pictures.size()), 3) + " /c";
    for (const int index : pictureColours) line += "," + std::to_string(index);
    return line;
}

}  // namespace

PictureSet readPictureList() {
    PictureSet pictures;
    std::set<std::string> englishNames;
    std::set<std::string> germanNames;
    for (const Section& section : splitSections(readSource(VELMORA_PICTURE_LIST))) {
        for (const SourceText& line : section.lines) {
            if (isIgnored(line)) continue;
            const std::vector<std::string> heading = cellsOf(section.heading, 3);
            const std::vector<std::string> cells = cellsOf(line, 3);
            checkName(line.place, cells[1], englishNames);
            checkName(line.place, cells[2], germanNames);
            pictures.push_back({.topic = heading[0],
                                .kind = {heading[1], heading[2]},
                                .name = {cells[1], cells[2]},
                                .emoji = cells[0],
                                .colours = cells.size() > 3 ? parseChoices(line.place, cells[3]) : ColourChoices{},
                                .commands = {}});
        }
    }
    return pictures;
}

std::vector<std::string> tracePicture(const LibraryPicture& picture, const PicturePalette& palette) {
    constexpr int side = pictureUnits * cellsPerUnit;
    const auto painted = paint(emojiArtwork(picture.emoji), {side, side}, 2 * cellsPerUnit);
    return commandLines(traceLayers(recolour(painted, palette, picture.colours)));
}

PicturePalette picturePalette(const Output& output) {
    const auto table = formats::readpal64(output.built(formats::palette64Name).string());
    PicturePalette palette;
    std::ranges::transform(pictureColours, palette.begin(), [&](int index) {
        return platform::Colour(table[index].red, table[index].green, table[index].blue);
    });
    return palette;
}

PictureSet pictureLibrary(const Output& output) {
    const PictureSet listed = readPictureList();
    PictureSet pictures;
    for (const std::string& topic : topicsOf(listed)) {
        const auto lines = base::readLines(output.built("vec/" + topic + ".VEC").string(), base::CodePage::Oem850);
        size_t next = 1;
        for (LibraryPicture& picture : picturesOfTopic(listed, topic)) {
            for (; !lines.at(next).starts_with('*'); ++next) picture.commands.push_back(lines[next]);
            ++next;
            pictures.push_back(std::move(picture));
        }
    }
    return pictures;
}

PictureSet picturesOfTopic(const PictureSet& pictures, std::string_view topic) {
    PictureSet found;
    std::ranges::copy_if(pictures, std::back_inserter(found), [&](const auto& each) { return each.topic == topic; });
    if (found.empty()) throw std::runtime_error("no pictures of the topic " + std::string(topic));
    return found;
}

PictureSet picturesNamed(const PictureSet& pictures, const std::vector<std::string>& names) {
    PictureSet found;
    for (const std::string& name : names) {
        const auto match = std::ranges::find_if(pictures, [&](const auto& each) { return each.name.english == name; });
        if (match == pictures.end()) throw std::runtime_error("no picture is named " + name);
        found.push_back(*match);
    }
    return found;
}

std::vector<std::string> topicsOf(const PictureSet& pictures) {
    std::vector<std::string> topics;
    for (const LibraryPicture& picture : pictures) {
        if (std::ranges::count(topics, picture.topic) == 0) topics.push_back(picture.topic);
    }
    return topics;
}

std::vector<std::string> pictureFileLines(const PictureSet& pictures, const std::vector<std::string>& closings) {
    std::vector<std::string> lines{headerLine(pictures)};
    for (size_t index = 0; const LibraryPicture& picture : pictures) {
        lines.insert(lines.end(), picture.commands.begin(), picture.commands.end());
        lines.push_back("*" + (closings.empty() ? picture.name.english : closings.at(index++)));
    }
    return lines;
}

std::vector<std::string> itemFileLines(const PictureSet& pictures, std::string_view language) {
    std::vector<std::string> lines{headerLine(pictures)};
    for (const LibraryPicture& picture : pictures) {
        lines.push_back("*" + picture.name.in(language) + "," + picture.kind.in(language));
    }
    return lines;
}

platform::Canvas illustration(const LibraryPicture& picture, platform::Size size, platform::Colour background) {
    constexpr int oversampling = 4;
    platform::Canvas large(size.width * oversampling, size.height * oversampling, background);
    const auto painted = paint(emojiArtwork(picture.emoji), large.size(), 2 * oversampling);
    std::uint32_t* pixel = large.editPixels(large.bounds());
    painted.forEach([&](platform::Point cell) { *pixel++ = painted[cell] != 0 ? painted[cell] : background.pixel(); });
    return large.scaled(size, true);
}

}  // namespace databuild
