#include "tools/linesmith/document.h"

#include <algorithm>
#include <cmath>

#include "base/file.h"
#include "base/number.h"
#include "base/path.h"
#include "base/text.h"
#include "formats/palette_file.h"
#include "vector/header_colours.h"

namespace linesmith {
namespace {

constexpr double designWidth = 640;
constexpr double designHeight = 480;
constexpr int notFoundNumber = 52;

std::vector<std::string> piecesOf(std::string_view text) {
    std::vector<std::string> pieces;
    for (std::string piece : base::split(text, '\n')) {
        if (!piece.empty() && piece.back() == '\r') piece.pop_back();
        pieces.push_back(std::move(piece));
    }
    return pieces;
}

platform::Colour colourOf(const formats::Rgb& rgb) {
    return {rgb.red, rgb.green, rgb.blue};
}

}  // namespace

std::string Document::objectText(int object) const {
    const vec::RawVecObject& held = base::at(file.objects, object);
    std::vector<std::string> lines;
    for (const std::string& line : held.lines) lines.push_back(base::decode(line, page));
    if (held.closed) lines.push_back(base::decode("*" + held.name, page));
    return base::join(lines, "\n");
}

bool Document::takeText(int object, std::string_view text) {
    vec::RawVecObject& held = base::at(file.objects, object);
    vec::RawVecObject taken;
    bool ended = false;
    bool leftOut = false;
    for (const std::string& piece : piecesOf(text)) {
        if (piece.empty()) continue;
        if (ended) {
            leftOut = true;
            continue;
        }
        const std::string bytes = base::encodeStorable(piece, page);
        if (bytes.front() == '*') {
            taken.name = bytes.substr(1);
            ended = true;
        } else {
            taken.lines.push_back(bytes);
        }
    }
    // Without its end line the object would run on into the next one when the file is read again.
    taken.closed = true;
    held = std::move(taken);
    return !leftOut;
}

std::string Document::commands(int object) const {
    return base::join(base::at(file.objects, object).lines, "");
}

bool sameLines(const vec::RawVecFile& one, const vec::RawVecFile& other) {
    const auto sameObject = [](const vec::RawVecObject& a, const vec::RawVecObject& b) {
        return a.lines == b.lines && a.name == b.name && a.closed == b.closed;
    };
    return one.headerLines == other.headerLines && one.trailingLines == other.trailingLines &&
           one.endsWithLineBreak == other.endsWithLineBreak &&
           std::ranges::equal(one.objects, other.objects, sameObject);
}

Document loadDocument(const std::string& path, base::CodePage page) {
    vec::RawLimits limits;
    limits.objects = mostObjects;
    return {.path = path, .file = vec::readRawVecFile(base::readFile(path), limits), .page = page};
}

void saveDocument(const Document& document, const std::string& path) {
    base::writeFile(path, vec::writeRawVecFile(document.file));
}

void saveObject(const Document& document, int object, const std::string& path) {
    base::writeFile(path, vec::writeRawVecObject(document.file, object));
}

bool isTrafficFile(std::string_view path) {
    return base::contains(base::upper(path), "TRAF_");
}

bool showsGrid(std::string_view path, const vec::RawVecFile& file) {
    return base::contains(base::upper(path), "ALFA") || base::contains(file.options(), "/s");
}

double adaptScale(double basic, platform::Size screen, bool trafficFile) {
    const double ratio = std::min(screen.width / designWidth, screen.height / designHeight);
    double scale = base::roundHalfEven(basic) * ratio;
    if (trafficFile) {
        const int whole = base::toInt(scale);
        scale = whole % 2 == 0 ? whole : whole - 1;
    }
    return scale;
}

double viewScale(double basic, platform::Size screen, bool adapted) {
    return adapted ? basic * screen.width / designWidth : basic;
}

Page allObjectsPage(int first, int lastObject, bool grid) {
    const int count = grid ? objectsPerGridPage : 1;
    Page page;
    for (int object = first; object < first + count && object <= lastObject; ++object) page.objects.push_back(object);
    if (grid) {
        const int last = first + objectsPerGridPage > lastObject ? lastObject : first + objectsPerGridPage - 1;
        page.caption = "object " + base::str(first) + " to " + base::str(last);
    } else {
        page.caption = "Object " + base::str(first) + " of " + base::str(lastObject);
    }
    page.caption += "              any key to continue";
    return page;
}

platform::Point gridPlace(int index) {
    return {80 + 120 * (index % 4), 80 + 110 * (index / 4)};
}

const std::vector<std::string>& scaleInformation() {
    static const std::vector<std::string> lines{
        "",
        " Basic scale values for vec files in Velmora.",
        "",
        " file\tbasic scale",
        "",
        " alfa\t12",
        " drag\t4",
        " flags\t4 and 8",
        " formsf\t6 and 8",
        " forms\t8",
        " g_x\t4 and 8",
        " traf_x\t4 and 8",
        "",
        "",
        " adapted scale = basic scale * resolution_y_axis / 480",
        " Exception: traffic signs (traf_*.vec), where adapted scale is even integer value",
        "",
    };
    return lines;
}

std::string windowTitle(const std::optional<std::string>& path, int lastObject) {
    if (!path) return "linesmith";
    return "linesmith " + *path + std::string(8, ' ') + base::str(lastObject + 1) +
           std::string(base::formForCount(lastObject + 1, " Object", " Objects"));
}

std::string errorReport(std::string_view place, const base::Error& error, const std::string& currentFile) {
    std::string text =
        "linesmith\n" + std::string(place) + "\n" + base::str(error.number()) + "\n" + error.description();
    if (error.number() == notFoundNumber) text += "\nbzw. Datei nicht gefunden";
    if (!currentFile.empty()) text += "\nDatei: " + currentFile;
    return text;
}

SaveQuestion saveQuestion(std::string_view languageCode, std::string_view fileName) {
    const std::string name(fileName);
    if (languageCode == "D") return {"\u00c4nderungen in " + name + " speichern?", "&Ja", "&Nein", "Abbrechen"};
    return {"Save changes to " + name + "?", "&Yes", "&No", "Cancel"};
}

Colours Colours::read(const std::string& systemFolder) {
    Colours colours;
    const auto standard = formats::readColourTable(base::joinPath(systemFolder, formats::palette16Name), 16);
    for (size_t slot = 0; slot < standard.size(); ++slot) colours.standard[slot] = colourOf(standard[slot]);
    const auto table = formats::readpal64(base::joinPath(systemFolder, formats::palette64Name));
    for (size_t slot = 0; slot < table.size(); ++slot) colours.table[slot] = colourOf(table[slot]);
    colours.current = colours.standard;
    return colours;
}

void Colours::useHeader(const std::string& options) {
    if (!vec::hasColours(options)) {
        current = standard;
        return;
    }
    vec::readHeaderColours(options).apply(table, current);
}

int caretBefore(std::string_view text, int position) {
    int passed = 0;
    int caret = 0;
    for (const char32_t character : base::codePoints(text)) {
        if (character == '\n' || character == '\r') {
            ++caret;
            continue;
        }
        if (passed == position) return caret;
        ++passed;
        ++caret;
    }
    return caret;
}

}  // namespace linesmith
