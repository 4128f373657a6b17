#include "databuild/pictures/library.h"

void databuild::generate(Output& output) {
    const PicturePalette palette = picturePalette(output);
    PictureSet pictures = readPictureList();
    for (LibraryPicture& picture : pictures) picture.commands = tracePicture(picture, palette);

    for (const std::string& topic : topicsOf(pictures)) {
        const PictureSet set = picturesOfTopic(pictures, topic);
        output.writeText("vec/" + topic + ".VEC", pictureFileLines(set));
        for (const std::string language : {"USA", "D"}) {
            output.writeText("ll/" + language + "/" + topic + ".ITM", itemFileLines(set, language));
        }
    }
}
