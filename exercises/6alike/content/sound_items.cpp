// The sound comparison's content: spoken names of things, their pictures as a picture file and as bitmaps, and the
// item lists that pair a spoken name with a picture or a printed word. Half of the pairs fit.

#include <string>
#include <vector>

#include "databuild/drawing/bitmap.h"
#include "databuild/generator.h"
#include "databuild/pictures/library.h"
#include "databuild/sound.h"

namespace databuild {
namespace {

/// Things whose names are short and plain to hear, and whose pictures are easy to name.
const std::vector<std::string> names{
    "cat",    "dog",    "horse",   "cow",      "pig",    "sheep", "rabbit", "mouse",  "elephant", "lion",
    "bear",   "apple",  "banana",  "cherries", "grapes", "lemon", "carrot", "bread",  "cheese",   "egg",
    "car",    "bus",    "bicycle", "ship",     "house",  "key",   "candle", "book",   "umbrella", "scissors",
    "guitar", "bell",   "tree",    "flower",   "sun",    "moon",  "star",   "cloud",  "fish",     "hat",
    "goat",   "monkey", "tiger",   "duck",     "owl",    "frog",  "pear",   "orange", "tomato",   "potato",
};

struct Language {
    std::string code;
    std::string voice;
    std::string header;
};

/// The pairs: each thing once with its own name, and once with the name of the thing after it.
std::vector<std::string> itemLines(const PictureSet& set, const Language& language, bool bitmaps, int count) {
    // The sound folder's code stands for a folder that ends with its separator.
    std::vector<std::string> lines{"/p=@wsalike\\" + language.code + "\\*.wav," + language.header};
    const int size = static_cast<int>(set.size());
    for (int n = 0; n < count; ++n) {
        const int shown = n / 2 % size;
        const bool fits = n % 2 == 0;
        const int heard = fits ? shown : (shown + 7) % size;
        const std::string picture =
            bitmaps ? "alike\\" + set[static_cast<size_t>(shown)].name.english + ".bmp" : std::to_string(shown + 1);
        const std::string& word = set[static_cast<size_t>(shown)].name.in(language.code);
        lines.push_back(std::to_string(1 + n % 9) + "," + set[static_cast<size_t>(heard)].name.english + "," + picture +
                        "," + word + "," + (fits ? "1" : "0"));
    }
    lines.push_back("***");
    return lines;
}

}  // namespace

/// In prompt.cpp.
void writePrompt(Output& output);

void generate(Output& output) {
    writePrompt(output);
    const PictureSet set = picturesNamed(pictureLibrary(output), names);
    output.writeText("vec/ALIKE.VEC", pictureFileLines(set));
    for (const LibraryPicture& picture : set) {
        writeBitmap(output, "bmp/alike/" + picture.name.english + ".bmp",
                    illustration(picture, {300, 240}, {250, 244, 226}));
    }
    for (const Language& language :
         {Language{"USA", "en-us", "spoken names"}, Language{"D", "de", "gesprochene Namen"}}) {
        for (const LibraryPicture& picture : set) {
            writeSound(output, "wav/alike/" + language.code + "/" + picture.name.english + ".wav",
                       speak(picture.name.in(language.code), language.voice, 130));
        }
        output.writeText("ll/" + language.code + "/ALIKES", itemLines(set, language, false, 100));
        output.writeText("ll/" + language.code + "/ALIKEP", itemLines(set, language, true, 100));
    }
}

}  // namespace databuild
