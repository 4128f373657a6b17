// The viewer's own pictures: the files that show what the header switches do, and the nine bitmap folders that its
// first pages list.

#include <string>
#include <utility>
#include <vector>

#include "base/text.h"
#include "databuild/drawing/bitmap.h"
#include "databuild/drawing/traffic_signs.h"
#include "databuild/generator.h"
#include "databuild/pictures/library.h"

namespace databuild {
namespace {

/// Shown at the scale of the play area, this fills a good part of the screen without being stretched.
constexpr platform::Size bitmapSize{240, 200};
/// One page of thumbnails on a large screen.
constexpr size_t picturesPerFolder = 20;

std::string fileName(std::string name) {
    return base::replace(base::lower(name), " ", "_") + ".bmp";
}

/// Up to `most` pictures of a topic, taken kind by kind in turn, so that a folder shows the whole topic.
PictureSet selection(const PictureSet& topic, size_t most) {
    std::vector<PictureSet> kinds;
    for (const LibraryPicture& picture : topic) {
        if (kinds.empty() || kinds.back().front().kind.english != picture.kind.english) kinds.emplace_back();
        kinds.back().push_back(picture);
    }
    PictureSet chosen;
    for (size_t round = 0; chosen.size() < most; ++round) {
        const size_t before = chosen.size();
        for (const PictureSet& kind : kinds) {
            if (round < kind.size() && chosen.size() < most) chosen.push_back(kind[round]);
        }
        if (chosen.size() == before) break;
    }
    return chosen;
}

void writeIllustrations(Output& output, const std::string& folder, const PictureSet& pictures) {
    for (const LibraryPicture& picture : pictures) {
        writeBitmap(output, "bmp/" + folder + "/" + fileName(picture.name.english), illustration(picture, bitmapSize));
    }
}

/// Photographs with names of our own: the package's file names are not all words.
void writePhotographs(Output& output, const std::string& folder,
                      const std::vector<std::pair<std::string, std::string>>& subjects) {
    for (const auto& [subject, name] : subjects) {
        writeBitmap(output, "bmp/" + folder + "/" + fileName(name), photograph(subject, bitmapSize));
    }
}

void writeTrafficSigns(Output& output, const std::string& folder) {
    for (const auto& [sign, name] : namedTrafficSigns) {
        platform::Canvas onWhite(trafficSignSize, trafficSignSize);
        onWhite.copy(trafficSign(sign), {0, 0}, {.key = trafficSignClear});
        platform::Canvas picture(bitmapSize);
        const int side = bitmapSize.height - 20;
        picture.stretch(onWhite, {(bitmapSize.width - side) / 2, 10, side, side}, {.smooth = true});
        writeBitmap(output, "bmp/" + folder + "/" + fileName(std::string(name)), picture);
    }
}

/// The folders of the first nine pages, one letter each. The exercises keep their pictures in folders of their own.
void writeBitmapFolders(Output& output) {
    const PictureSet library = pictureLibrary(output);
    const auto topic = [&](std::string_view name, size_t most = picturesPerFolder) {
        return selection(picturesOfTopic(library, name), most);
    };
    // "Sport und Spiel": sport and play.
    writeIllustrations(output, "S", topic("LEISURE"));
    // "Alltag": the things of every day.
    writeIllustrations(output, "A", topic("THINGS"));
    // "Früchte": photographs of fruit and vegetables.
    writePhotographs(output, "F",
                     {{"food/fruit/apple_red", "apple"},
                      {"food/fruit/pear", "pear"},
                      {"food/fruit/banana", "banana"},
                      {"food/fruit/orange", "orange"},
                      {"food/fruit/lemon", "lemon"},
                      {"food/fruit/grapes", "grapes"},
                      {"food/fruit/strawberry", "strawberry"},
                      {"food/fruit/raspberry", "raspberry"},
                      {"food/fruit/pineapple", "pineapple"},
                      {"food/fruit/kiwi", "kiwi"},
                      {"food/fruit/mango", "mango"},
                      {"food/fruit/pomegranate", "pomegranate"},
                      {"food/fruit/apricot", "apricot"},
                      {"food/vegetables/tomato", "tomato"},
                      {"food/vegetables/carrot", "carrot"},
                      {"food/vegetables/potato", "potato"},
                      {"food/vegetables/onion", "onion"},
                      {"food/vegetables/broccoli", "broccoli"},
                      {"food/vegetables/yellowpepper", "pepper"},
                      {"food/vegetables/corn", "corn"}});
    // "Garten": photographs of flowers, trees and other plants.
    writePhotographs(output, "G",
                     {{"plants/flowers/rose", "rose"},
                      {"plants/flowers/daffodil", "daffodil"},
                      {"plants/flowers/iris", "iris"},
                      {"plants/flowers/marigold", "marigold"},
                      {"plants/flowers/anemone_red", "anemone"},
                      {"plants/flowers/red-gazania", "gazania"},
                      {"plants/flowers/yellow-flower", "daisy"},
                      {"plants/flowers/whitestar-petunia", "petunia"},
                      {"plants/flowers/anthoorium", "anthurium"},
                      {"plants/flowers/adeenia", "desert rose"},
                      {"plants/flowers/pigface", "ice plant"},
                      {"plants/trees/pinecone", "pine cone"},
                      {"plants/trees/birch", "birch"},
                      {"plants/trees/holm_oak", "oak"},
                      {"plants/trees/holly_leaves", "holly"},
                      {"plants/trees/liberia-palm", "palm"},
                      {"plants/mushrooms/cep", "mushroom"},
                      {"plants/lavender", "lavender"},
                      {"plants/thyme", "thyme"}});
    // "Lebensmittel": food.
    writeIllustrations(output, "L", topic("FOOD"));
    // "Möbel und Hausrat": the home.
    writeIllustrations(output, "M", topic("HOUSE"));
    // "Tiere": animals.
    writeIllustrations(output, "T", topic("ANIMALS"));
    // "Verkehr": the road signs of the sign forest, and what goes on the roads, the water and in the air.
    writeTrafficSigns(output, "V");
    PictureSet travel = picturesOfTopic(library, "TRAVEL");
    std::erase_if(travel, [](const LibraryPicture& picture) { return picture.kind.english == "building"; });
    writeIllustrations(output, "V", selection(travel, picturesPerFolder - 9));
    // "Wetter": weather, sky and the outdoors.
    writeIllustrations(output, "W", topic("NATURE"));
}

}  // namespace

void generate(Output& output) {
    // Shown twelve at a time: the switch "/s" in the header's first field.
    const PictureSet animals = picturesOfTopic(pictureLibrary(output), "ANIMALS");
    std::vector<std::string> lines = pictureFileLines(PictureSet(animals.begin(), animals.begin() + 24));
    lines.front() = base::replace(lines.front(), " /c", " /s/c");
    output.writeText("vec/VIEWSET.VEC", lines);
    writeBitmapFolders(output);
}

}  // namespace databuild
