// The pictures, patterns, strings and recordings that only this program uses.

#include <algorithm>
#include <stdexcept>

#include "base/file.h"
#include "base/random.h"
#include "base/text.h"
#include "databuild/pictures/library.h"
#include "databuild/sound.h"

namespace databuild {
namespace {

using Lines = std::vector<std::string>;

void writePictures(Output& output) {
    const PictureSet library = pictureLibrary(output);
    PictureSet pictures;
    for (const char* topic : {"ANIMALS", "FOOD", "HOUSE", "LEISURE"}) {
        std::ranges::copy(picturesOfTopic(library, topic), std::back_inserter(pictures));
    }
    output.writeText("vec/RETAIN.VEC", pictureFileLines(pictures));
}

/// Upright stripes, in which the slot `first` takes the set bits of the mask.
std::string stripes(int first, int second, int mask) {
    std::string row;
    for (int plane = 0; plane < 4; ++plane) {
        row += std::to_string((first >> plane & 1 ? mask : 0) | (second >> plane & 1 ? 255 - mask : 0)) + ",";
    }
    return row + row + "1,";
}

/// Tiles are small, so patterns differ in their colours and the width of their stripes. Neighbours share a colour.
void writePatterns(Output& output) {
    constexpr int slots = 7;
    Lines lines{"Patterns,6,-,6,60,58,57,62,61,59,60,58,57,62,61"};
    for (const int mask : {0xF0, 0xFC, 0xC0}) {
        for (int first = 0; first < slots; ++first) {
            for (int second = first + 1; second < slots; ++second) lines.push_back(stripes(first, second, mask));
        }
    }
    // White on black: stripes, bars, diagonals, squares, a grid and dots.
    for (const char* rows : {"240,240,240,240,240,240,240,240", "255,255,0,0,255,255,0,0", "136,68,34,17,136,68,34,17",
                             "17,34,68,136,17,34,68,136", "240,240,15,15,240,240,15,15",
                             "255,128,128,128,255,128,128,128", "0,0,0,0,0,56,56,56"}) {
        lines.push_back(std::string(rows) + ",4,");
    }
    output.writeText("vec/RETAIN.PAT", lines);
}

/// The rows of one task. Each differs from an earlier one in a single sign or in the order of two, so that no row
/// stands out as the one that the others were made from.
Lines similarStrings(const Lines& signs, int length, size_t rows, base::Random& random, std::string_view between) {
    Lines first = signs;
    random.shuffle(first);
    first.resize(length);
    std::vector<Lines> made{first};
    while (made.size() < rows) {
        Lines row = random.pick(made);
        const int place = random.below(length);
        if (place > 0 && random.chance(0.4)) {
            std::swap(row[place - 1], row[place]);
        } else {
            row[place] = random.pick(signs);
        }
        if (std::ranges::find(made, row) == made.end()) made.push_back(row);
    }
    random.shuffle(made);
    Lines strings;
    for (const Lines& row : made) strings.push_back(base::join(row, between));
    return strings;
}

void writeStrings(Output& output, const std::string& name, std::string_view signs, int length, size_t rows,
                  std::string_view between = "") {
    constexpr int tasks = 20;
    base::Random random(length);
    Lines lines{base::format("%d tasks of %zu rows", tasks, rows)};
    for (int task = 0; task < tasks; ++task) {
        std::ranges::copy(similarStrings(base::characters(signs), length, rows, random, between),
                          std::back_inserter(lines));
    }
    for (const std::string folder : {"ll/USA/", "ll/D/"}) output.writeText(folder + name, lines);
}

/// The words behind the head line. One that is part of another would be recalled along with it, so that is refused.
Lines checkedWords(const Output& output, const std::string& file) {
    Lines words = base::readLines(output.built(file).string(), base::CodePage::Oem850);
    words.erase(words.begin());
    for (const std::string& word : words) {
        const auto holds = [&](const std::string& other) {
            return base::contains(base::upper(other), base::upper(word));
        };
        if (std::ranges::count_if(words, holds) > 1) throw std::runtime_error(file + ": another word contains " + word);
    }
    return words;
}

void writeRecordings(Output& output, const std::string& language, const std::string& voice) {
    constexpr int wordsPerMinute = 120;
    checkedWords(output, "ll/" + language + "/RETIDEAS.LST");
    int line = 0;
    for (const std::string& word : checkedWords(output, "ll/" + language + "/RETTHING.LST")) {
        writeSound(output, base::format("wav/retain/%s/%03d.wav", language.c_str(), ++line),
                   speak(word, voice, wordsPerMinute));
    }
}

}  // namespace

void generate(Output& output) {
    writePictures(output);
    writePatterns(output);
    writeStrings(output, "RETDIGIT.LST", "0123456789", 4, 5);
    writeStrings(output, "RETCHARS.LST", "BCDFGHKLMNPRSTVWXZ", 6, 7);
    // Line signs reach the edges of their cells, so that side by side they would join into one figure.
    writeStrings(output, "RETSIGNS.LST", "┤╣║╗╝┐└┴┬├┼╚╔╩╦╠╬┘┌", 3, 8, " ");
    writeRecordings(output, "USA", "en-us");
    writeRecordings(output, "D", "de");
}

}  // namespace databuild
