// The picture sets that only this program uses.

#include "base/file.h"
#include "base/text.h"
#include "databuild/generator.h"
#include "databuild/pictures/library.h"

namespace databuild {
namespace {

using Lines = std::vector<std::string>;

/// A topic of the library for naming. Any two of its pictures can meet in a grid, so no name may fit a second one.
struct NamingSet {
    std::string topic;
    /// "flower" also names the tulip, and a taxi is a car.
    Lines leftOut;
    /// From other topics, to keep the set large enough.
    Lines added = {};
};

void writeNamingSets(Output& output, const PictureSet& library) {
    const NamingSet sets[] = {
        {"ANIMALS", {"gorilla", "panda", "koala", "wolf", "leopard", "whale", "chick", "shark", "lizard", "shrimp"}},
        {"FOOD", {"peach", "candy", "champagne"}},
        {"HOUSE", {"picture", "cell phone", "keyboard"}},
        {"THINGS", {"blouse", "top hat", "shoe", "sunglasses", "diamond", "arm"}, {"key"}},
        {"TRAVEL",
         {"taxi", "police car", "race car", "moped", "sailboat", "motorboat", "hospital", "temple"},
         {"tent", "backpack", "parasol", "Ferris wheel", "camera"}},
        {"LEISURE", {"football", "horn", "circus"}},
        {"NATURE",
         {"tree", "flower", "bouquet", "leaf", "rain", "thunderstorm", "volcano", "island", "desert", "sunrise"},
         {"bee", "ladybug", "ant", "butterfly", "caterpillar", "frog", "fox", "owl", "squirrel", "deer"}},
    };
    for (const NamingSet& set : sets) {
        PictureSet pictures = picturesOfTopic(library, set.topic);
        for (const LibraryPicture& unwanted : picturesNamed(pictures, set.leftOut)) {
            std::erase_if(pictures, [&](const LibraryPicture& each) { return each.emoji == unwanted.emoji; });
        }
        for (const LibraryPicture& picture : picturesNamed(library, set.added)) pictures.push_back(picture);

        output.writeText("vec/" + set.topic + "1.VEC", pictureFileLines(pictures));
        for (const char* language : {"USA", "D"}) {
            output.writeText(base::format("ll/%s/%s1.ITM", language, set.topic.c_str()),
                             itemFileLines(pictures, language));
        }
    }
}

/// uses.txt has a picture's English name and what the thing is for in both languages.
void writeUses(Output& output, const PictureSet& library) {
    Lines names;
    std::vector<Term> uses;
    for (const std::string& line : base::splitLines(base::readFile(output.source("uses.txt").string()))) {
        const Lines cells = base::split(line, '|');
        names.push_back(base::trim(cells.at(0)));
        uses.push_back({base::trim(cells.at(1)), base::trim(cells.at(2))});
    }
    const PictureSet pictures = picturesNamed(library, names);
    output.writeText("vec/USES.VEC", pictureFileLines(pictures));
    for (const auto& [language, foreign] : {std::pair{"USA", "D"}, {"D", "USA"}}) {
        Lines items{std::to_string(pictures.size())};
        for (size_t index = 0; index < pictures.size(); ++index) {
            const Term& name = pictures[index].name;
            items.push_back("*" + base::join({name.in(language), uses[index].in(language), name.in(foreign)}, ","));
        }
        output.writeText(base::format("ll/%s/USES.ITM", language), items);
    }
}

/// The bits are those of MARKKIND.LST. Only things whose kind nobody would dispute are taken.
void writeKinds(Output& output, const PictureSet& library) {
    enum { Animal = 1, Crop = 2, Vehicle = 4, Clothing = 8, Instrument = 16, Tool = 32, Flies = 64, OnRoad = 128 };
    const std::pair<int, Lines> groups[] = {
        {Animal, {"cat", "dog", "cow", "pig", "elephant", "turtle", "fish", "frog"}},
        {Animal | Flies, {"owl", "dove", "bee", "butterfly"}},
        {Crop, {"apple", "pear", "banana", "cherries", "strawberry", "lemon", "tomato", "carrot", "corn"}},
        {Vehicle | OnRoad, {"car", "bus", "truck", "tractor", "bicycle", "motorcycle"}},
        {Vehicle | Flies, {"airplane", "helicopter"}},
        {Vehicle, {"ship", "sailboat"}},
        {Clothing, {"T-shirt", "pants", "dress", "blouse", "shoe", "boot", "sneaker"}},
        {Instrument, {"guitar", "violin", "trumpet", "saxophone", "drum", "horn"}},
        {Tool, {"hammer", "wrench", "pickaxe", "scissors", "paintbrush"}},
    };
    Lines names;
    Lines closings;
    for (const auto& [code, members] : groups) {
        for (const std::string& name : members) {
            names.push_back(name);
            closings.push_back(std::to_string(code) + "," + name);
        }
    }
    output.writeText("vec/KINDS.VEC", pictureFileLines(picturesNamed(library, names), closings));
}

/// Every combination of shape, colour, size and dot. The bits are those of MARK1.LST.
void writeShapes(Output& output) {
    constexpr int firstColourBit = 3, largeBit = 7, smallBit = 8, dotBit = 9;
    // Large and small. A triangle is lowered so that it sits in the middle of its cell.
    constexpr const char* outlines[][2] = {
        {"K36,", "K18,"}, {"V4,46,0,0,", "V4,23,0,0,"}, {"B11,270,V3,46,0,0,", "B6,270,V3,24,0,0,"}};
    constexpr int fills[] = {4, 3, 13, 8};

    PictureSet pictures;
    Lines closings;
    for (int index = 0; index < 3 * 4 * 2 * 2; ++index) {
        const int shape = index % 3;
        const int colour = index / 3 % 4;
        const bool small = index / 12 % 2 == 1;
        const bool dot = index >= 24;
        pictures.emplace_back().commands = {
            base::format("C15,%sF%d,%s", outlines[shape][small], fills[colour], dot ? "K5,F15," : "")};
        closings.push_back(std::to_string(1 << shape | 1 << (firstColourBit + colour) |
                                          1 << (small ? smallBit : largeBit) | dot << dotBit));
    }
    output.writeText("vec/SHAPES.VEC", pictureFileLines(pictures, closings));
}

}  // namespace

void generate(Output& output) {
    const PictureSet library = pictureLibrary(output);
    writeNamingSets(output, library);
    writeUses(output, library);
    writeKinds(output, library);
    writeShapes(output);
}

}  // namespace databuild
