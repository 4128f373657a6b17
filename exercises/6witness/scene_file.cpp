#include "exercises/6witness/scene_file.h"

#include <algorithm>

#include "base/text.h"
#include "runtime/run/require.h"

namespace witness {
namespace {

using runtime::require;

Item readItem(base::FieldReader& file) {
    const int count = file.integer();
    require(count >= 0 && count <= mostAlternatives, "An item has at most 16 alternatives");
    Item item;
    for (int k = 0; k <= count; ++k) item.lines.push_back(file.line());
    return item;
}

}  // namespace

SceneHead readSceneHead(base::FieldReader& file) {
    SceneHead head;
    base::FieldReader counts(file.line() + ",");
    head.sections = counts.integer();
    const int headItems = head.headItems = counts.integer();
    const int stripItems = counts.integer();
    require(
        headItems >= 0 && headItems <= askedItems + 10 && stripItems >= 0 && firstStripItem + stripItems <= lastItem,
        "Too many items in the scene file");
    head.shapeUpper = file.text();
    head.shapeLower = file.text();
    head.shapeAlt = file.text();
    for (int i = 1; i <= headItems; ++i) head.items[i] = readItem(file);
    for (int i = firstStripItem; i <= firstStripItem + stripItems; ++i) head.items[i] = readItem(file);
    return head;
}

std::string expandPictureLine(std::string_view line) {
    std::string expanded;
    for (const char c : line) {
        switch (c) {
            case 1:
                expanded += "        ";
                break;
            case 2:
                expanded += "   ";
                break;
            case 5:
                expanded += std::string(8, static_cast<char>(196));
                break;
            default:
                expanded += c;
        }
    }
    return expanded;
}

SceneRecord readSceneRecord(base::FieldReader& file, int headItemCount) {
    SceneRecord record;
    for (int i = 1; i <= placements; ++i) {
        record.cells[i].row = file.integer();
        record.cells[i].column = file.integer();
    }
    const int extra = file.integer();
    require(extra >= 0 && headItemCount + extra <= firstStripItem - 1, "Too many items in a scene");
    for (int k = 0; k < extra; ++k) record.extraItems.push_back(readItem(file));
    for (int& question : record.questions) {
        question = file.integer();
        require(question >= 1 && question <= askedItems, "A scene asks about items 1 to 20");
    }
    for (std::string& text : record.texts) text = file.line();
    // A longer picture is read to its end all the same, so that the next record starts where it should.
    for (std::string line = file.line(); !line.starts_with('*'); line = file.line()) {
        if (static_cast<int>(record.picture.size()) < sceneRows) record.picture.push_back(expandPictureLine(line));
    }
    return record;
}

std::vector<Saying> readSayings(base::FieldReader& file, int taskCount, const std::function<int(int blocks)>& block) {
    const int usable = file.integer() - 1;
    const int blocks = std::min(usable / std::max(taskCount, 1), 26);
    require(blocks >= 1, "The sayings file is too short for the task count");
    const int chosen = block(blocks);
    require(chosen >= 0 && chosen < blocks, "No such block of sayings");
    file.skipLines(usable / blocks * chosen * 4);
    std::vector<Saying> sayings;
    for (int i = 0; i < taskCount + spareSayings; ++i) {
        file.integer();
        Saying saying{.author = file.line()};
        const std::string first = file.line();
        saying.text = first + " " + file.line();
        sayings.push_back(std::move(saying));
    }
    return sayings;
}

}  // namespace witness
