#include <future>

#include "databuild/pictures/library.h"

namespace databuild {
namespace {

PictureSet traced(PictureSet pictures, const PicturePalette& palette) {
    for (LibraryPicture& picture : pictures) picture.commands = tracePicture(picture, palette);
    return pictures;
}

}  // namespace

void generate(Output& output) {
    const PicturePalette palette = picturePalette(output);
    const PictureSet listed = readPictureList();

    // Every program's content waits for this step, so the topics are traced side by side.
    std::vector<std::future<PictureSet>> topics;
    for (const std::string& topic : topicsOf(listed)) {
        topics.push_back(std::async(std::launch::async, traced, picturesOfTopic(listed, topic), palette));
    }

    for (std::future<PictureSet>& pending : topics) {
        const PictureSet set = pending.get();
        const std::string& topic = set.front().topic;
        output.writeText("vec/" + topic + ".VEC", pictureFileLines(set));
        for (const std::string language : {"USA", "D"}) {
            output.writeText("ll/" + language + "/" + topic + ".ITM", itemFileLines(set, language));
        }
    }
}

}  // namespace databuild
