// The picture files that show what the viewer's header switches do.

#include "base/text.h"
#include "databuild/generator.h"
#include "databuild/pictures/library.h"

namespace databuild {

void generate(Output& output) {
    // Shown twelve at a time: the switch "/s" in the header's first field.
    const PictureSet animals = picturesOfTopic(pictureLibrary(output), "ANIMALS");
    std::vector<std::string> lines = pictureFileLines(PictureSet(animals.begin(), animals.begin() + 24));
    lines.front() = base::replace(lines.front(), " /c", " /s/c");
    output.writeText("vec/VIEWSET.VEC", lines);
}

}  // namespace databuild
