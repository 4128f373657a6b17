#include "fonts/stroke_font.h"

#include <map>

#include "base/file.h"
#include "base/number.h"
#include "base/text.h"
#include "databuild/generator.h"
#include "databuild/source.h"

namespace databuild {
namespace {

using platform::Point;

constexpr const char* hersheyFile = "/usr/share/hershey-fonts/rowmans.jhf";

/// Strokes around the character's middle, whose origin lies `left` before it.
struct Glyph {
    int left = 0;
    int advance = 0;
    std::vector<fonts::Stroke> strokes;
};

using Glyphs = std::map<std::string, Glyph>;

/// After 8 columns of numbers, a line holds pairs of letters counted from R: the two edges, then the points.
Glyph parseHershey(std::string_view line) {
    constexpr int baseline = 9;
    const auto pairAt = [&](size_t at) { return Point{line.at(at) - 'R', line.at(at + 1) - 'R'}; };
    const Point edges = pairAt(8);
    Glyph glyph{.left = -edges.x, .advance = edges.y - edges.x, .strokes = {}};
    bool penDown = false;
    for (size_t at = 10; at < line.size(); at += 2) {
        const bool lift = line[at] == ' ';
        if (!lift) glyph.strokes.push_back({{pairAt(at).x, baseline - pairAt(at).y}, penDown});
        penDown = !lift;
    }
    return glyph;
}

Point parsePoint(const std::string& text) {
    return {base::leadingInt(text), base::leadingInt(text.substr(text.find(',') + 1))};
}

void addPart(Glyph& glyph, const SourceText& part, const Glyphs& known) {
    const std::vector<std::string> words = base::split(part.text, ' ');
    if (words[0] == "width") {
        glyph.advance = base::leadingInt(words.at(1));
        glyph.left = glyph.advance / 2;
    } else if (base::contains(words[0], ",")) {
        for (const std::string& word : words) glyph.strokes.push_back({parsePoint(word), &word != &words.front()});
    } else if (const auto other = known.find(words[0]); other != known.end()) {
        if (glyph.advance == 0) glyph = {other->second.left, other->second.advance, glyph.strokes};
        const Point shift = words.size() > 2 ? parsePoint(words[2]) : Point{};
        const double factor = words.size() > 4 ? base::val(words[4]) : 1;
        for (const auto& [to, draws] : other->second.strokes) {
            glyph.strokes.push_back({shift + platform::PointF{to.x * factor, to.y * factor}.rounded(), draws});
        }
    } else {
        throw SourceError(part.place, "unknown glyph " + words[0]);
    }
}

Glyphs readGlyphs(const std::string& file) {
    Glyphs glyphs;
    for (char32_t character = ' '; const std::string& line : base::splitLines(base::readFile(hersheyFile))) {
        glyphs[base::toUtf8(character++)] = parseHershey(line);
    }
    for (const SourceText& line : readSource(file)) {
        if (isIgnored(line)) continue;
        const size_t equals = line.text.find(" = ");
        if (equals == std::string::npos) throw SourceError(line.place, "name = parts expected");
        std::string name = line.text.substr(0, equals);
        if (name.starts_with("U+")) name = base::toUtf8(static_cast<char32_t>(std::stoul(name.substr(2), nullptr, 16)));
        Glyph glyph;
        for (const std::string& part : base::split(line.text.substr(equals + 3), ';')) {
            addPart(glyph, {line.place, base::trim(part)}, glyphs);
        }
        glyphs[name] = glyph;
    }
    return glyphs;
}

}  // namespace

void generate(Output& output) {
    const Glyphs glyphs = readGlyphs(output.source("glyphs.txt").string());
    fonts::StrokeGlyphs font;
    for (size_t code = ' '; code < font.size(); ++code) {
        const std::string name = base::decode(std::string(1, static_cast<char>(code)), base::CodePage::Oem850);
        if (!glyphs.contains(name)) throw std::runtime_error("glyphs.txt lacks " + name);
        const Glyph& glyph = glyphs.at(name);
        for (const auto& [to, draws] : glyph.strokes) font[code].push_back({to + Point{glyph.left, 0}, draws});
        font[code].push_back({{glyph.advance, 0}, false});
    }
    output.writeBytes("vec/char", fonts::strokeFileBytes(font));
}

}  // namespace databuild
