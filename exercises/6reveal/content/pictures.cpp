// The pictures to be named, the sounds and their lists.

#include "base/file.h"
#include "base/path.h"
#include "base/text.h"
#include "databuild/drawing/bitmap.h"
#include "databuild/pictures/library.h"
#include "sounds.h"

namespace databuild {
namespace {

using Lines = std::vector<std::string>;

/// Slot 0 of the exercise file's colour line: every picture's background, shown where a colour is still hidden.
constexpr platform::Colour background{250, 246, 232};
constexpr platform::Size pictureSize{320, 300};
/// Pictures of a topic in each list.
constexpr std::size_t perTopic = 45;

struct Item {
    std::string picture;
    Lines usa;
    Lines german;
};

unsigned seedOf(std::string_view name) {
    unsigned seed = 17;
    for (const char c : name) seed = seed * 31 + static_cast<unsigned char>(c);
    return seed;
}

std::string itemLine(const std::string& picture, const Lines& names) {
    std::string line = picture + ",";
    for (const std::string& name : names) line += name + ",";
    return line + "*";
}

void writeList(Output& output, const std::string& name, const std::vector<Item>& items, bool skip = false) {
    Lines usa{std::to_string(items.size()) + (skip ? " /skip" : "")}, german = usa;
    for (const Item& item : items) {
        usa.push_back(itemLine(item.picture, item.usa));
        german.push_back(itemLine(item.picture, item.german));
    }
    usa.push_back("*");
    german.push_back("*");
    output.writeText("ll/USA/" + name, usa);
    output.writeText("ll/D/" + name, german);
}

std::string pictureFile(const std::string& name) {
    return "reveal\\" + name + ".bmp";
}

void writePicture(Output& output, const std::string& name, const platform::Canvas& canvas) {
    writePaletteBitmap(output, "bmp/reveal/" + name + ".bmp", canvas, background, seedOf(name));
}

std::vector<Item> libraryTopic(Output& output, const PictureSet& all, std::string_view topic) {
    PictureSet pictures = picturesOfTopic(all, topic);
    if (pictures.size() > perTopic) pictures.resize(perTopic);
    std::vector<Item> items;
    for (const LibraryPicture& picture : pictures) {
        const std::string name = base::replace(picture.name.english, " ", "_");
        writePicture(output, name, illustration(picture, pictureSize, background));
        items.push_back({pictureFile(name), {picture.name.english}, {picture.name.german}});
    }
    return items;
}

Lines names(std::string_view field) {
    Lines names;
    for (const std::string& name : base::split(field, ',')) names.push_back(base::trim(name));
    return names;
}

std::vector<Item> photographs(Output& output) {
    std::vector<Item> items;
    for (const std::string& line : base::splitLines(base::readFile(output.source("photographs.txt").string()))) {
        if (line.empty() || line.starts_with('#')) continue;
        const Lines fields = base::split(line, '|');
        const std::string subject = base::trim(fields.at(0));
        const std::string name = "photo_" + base::fileNameOf(subject);
        writePicture(output, name, photograph(subject, pictureSize, background));
        items.push_back({pictureFile(name), names(fields.at(1)), names(fields.at(2))});
    }
    return items;
}

/// Every sound has the same picture, which tells nothing of what is heard: a loudspeaker and its waves.
void writeSoundPicture(Output& output) {
    platform::Canvas canvas(pictureSize, background);
    const platform::Colour grey{90, 90, 100}, blue{60, 90, 170};
    canvas.polygon({platform::PointF{90, 120}, {130, 120}, {190, 70}, {190, 230}, {130, 180}, {90, 180}}, grey, grey);
    for (int ring = 0; ring < 3; ++ring) {
        const double radius = 40 + 30 * ring;
        for (int width = 0; width < 8; ++width) {
            canvas.arc({{190, 150}, radius + width, radius + width}, -0.8, 0.8, platform::Pen(blue, 1));
        }
    }
    writePicture(output, "loudspeaker", canvas);
}

}  // namespace

void generate(Output& output) {
    const PictureSet all = pictureLibrary(output);
    const std::vector<Item> animals = libraryTopic(output, all, "ANIMALS");
    writeList(output, "REVANI.LST", animals);
    writeList(output, "REVSKI.LST", animals, true);
    writeList(output, "REVFOO.LST", libraryTopic(output, all, "FOOD"));
    writeList(output, "REVHOU.LST", libraryTopic(output, all, "HOUSE"));
    writeList(output, "REVPHO.LST", photographs(output));

    writeSoundPicture(output);
    Lines usa{std::to_string(revealSounds().size())}, german = usa;
    for (const RevealSound& sound : revealSounds()) {
        for (const std::string language : {"USA", "D"})
            writeSound(output, "wav/" + language + "/reveal/" + sound.file, sound.make());
        usa.push_back("-,reveal\\" + sound.file + "," + itemLine(pictureFile("loudspeaker"), sound.usa));
        german.push_back("-,reveal\\" + sound.file + "," + itemLine(pictureFile("loudspeaker"), sound.german));
    }
    usa.push_back("*");
    german.push_back("*");
    output.writeText("ll/USA/REVSND.LST", usa);
    output.writeText("ll/D/REVSND.LST", german);
}

}  // namespace databuild
