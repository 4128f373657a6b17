// The rows of photographs whose names are to be typed. The exercise file DICTA lists the names in the same order.

#include "databuild/drawing/bitmap.h"

namespace databuild {
namespace {

void writeRow(Output& output, const std::string& name, const std::vector<std::string_view>& photographs) {
    // Twice the size on the design grid, so that large screens need not blow the picture up much. No wider than
    // 2.5 times its height: on a 4:3 screen a wider row would reach the cancel button in the top right corner.
    constexpr platform::Size size{1200, 480};
    constexpr int margin = 16;
    platform::Canvas row(size);
    const int cellWidth = size.width / static_cast<int>(photographs.size());
    int left = 0;
    for (const std::string_view subject : photographs) {
        row.copy(photograph(subject, {cellWidth - 2 * margin, size.height - 6 * margin}), {left + margin, 3 * margin});
        left += cellWidth;
    }
    row.frameRect(row.bounds(), {platform::colours::grey, 3});
    writeBitmap(output, "bmp/dictate/" + name + ".bmp", row);
}

}  // namespace

void generate(Output& output) {
    writeRow(output, "farm", {"animals/mammals/equines/horse", "animals/mammals/pig", "animals/mammals/bovines/sheep"});
    writeRow(output, "fruit",
             {"food/fruit/Strawberry2", "food/fruit/lemon", "food/fruit/Cherry_Stella", "food/fruit/grapes"});
    writeRow(output, "wild",
             {"animals/mammals/elephant", "animals/mammals/giraffe", "animals/mammals/equines/zebra",
              "animals/mammals/cats/tiger_sumatran", "animals/mammals/bears/european-bear"});
    writeRow(output, "things",
             {"household/tools/hammer", "hobbies/music/string/guitar_classical", "clothes/t_glove",
              "clothes/hats/blue_fedora", "hobbies/music/brass/trumpet", "clothes/button"});
}

}  // namespace databuild
