#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "databuild/generator.h"
#include "databuild/pictures/recolour.h"
#include "platform/canvas.h"

/// The shared picture library, for generators that make their own sets from it (see docs/pictures.md).
namespace databuild {

/// The width and height, in picture units, of the square around its start point that every picture fits.
inline constexpr int pictureUnits = 100;

/// For each palette slot of the pictures, its index in the 64-colour table.
inline constexpr std::array<int, 16> pictureColours{16, 24, 25, 26, 27, 28, 29, 30, 31, 32, 33, 36, 34, 37, 63, 0};

/// A word in the two shipped languages.
struct Term {
    std::string english;
    std::string german;

    const std::string& in(std::string_view language) const { return language == "D" ? german : english; }
};

struct LibraryPicture {
    /// "FOOD"
    std::string topic;
    /// "fruit"
    Term kind;
    /// "apple"
    Term name;
    std::string emoji;
    ColourChoices colours;
    /// Its lines in a picture file, without the closing one.
    std::vector<std::string> commands;
};

using PictureSet = std::vector<LibraryPicture>;

/// The source list alone: no picture has its commands yet.
PictureSet readPictureList();
/// Makes a picture's commands from its artwork.
std::vector<std::string> tracePicture(const LibraryPicture& picture, const PicturePalette& palette);
/// The colours of the slots, from the built 64-colour table.
PicturePalette picturePalette(const Output& output);

/// All pictures with their commands, topic by topic, from the built shared content.
PictureSet pictureLibrary(const Output& output);
/// These throw when the topic or an English name is unknown.
PictureSet picturesOfTopic(const PictureSet& pictures, std::string_view topic);
PictureSet picturesNamed(const PictureSet& pictures, const std::vector<std::string>& names);
std::vector<std::string> topicsOf(const PictureSet& pictures);

/// The lines of a picture file whose header sets the colours. `closings` is what follows each picture's "*"; without
/// it, the English names.
std::vector<std::string> pictureFileLines(const PictureSet& pictures, const std::vector<std::string>& closings = {});
/// The lines of the item file that goes with it: the count, then "*name,kind" for each picture.
std::vector<std::string> itemFileLines(const PictureSet& pictures, std::string_view language);

/// The picture in all the colours of its artwork and with smooth edges, as large as fits, for a bitmap file.
platform::Canvas illustration(const LibraryPicture& picture, platform::Size size,
                              platform::Colour background = platform::colours::white);

}  // namespace databuild
