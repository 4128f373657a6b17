#include <cctype>
#include <charconv>
#include <cmath>
#include <numbers>
#include <stdexcept>

#include "base/file.h"
#include "base/number.h"
#include "base/path.h"
#include "databuild/pictures/artwork.h"

namespace databuild {
namespace {

using platform::PointF;

constexpr const char* gemFolder = "/usr/share/rubygems-integration/all/gems/";
constexpr int curveSteps = 16;
constexpr int ellipseSteps = 96;

/// Takes numbers and command letters from path data, where separators are optional.
class Scanner {
public:
    explicit Scanner(std::string_view text) : text_(text) {}

    bool atEnd() {
        while (!text_.empty() && (std::isspace(text_.front()) || text_.front() == ',')) text_.remove_prefix(1);
        return text_.empty();
    }
    /// The next command letter, or `current` when more numbers follow.
    char command(char current) {
        if (atEnd() || !std::isalpha(text_.front())) return current;
        const char letter = text_.front();
        text_.remove_prefix(1);
        return letter;
    }
    double number() {
        atEnd();
        double value = 0;
        const auto [end, error] = std::from_chars(text_.begin(), text_.end(), value);
        if (error != std::errc()) throw std::runtime_error("number expected in SVG at: " + std::string(text_));
        text_ = {end, text_.end()};
        return value;
    }
    PointF point() { return {number(), number()}; }

private:
    std::string_view text_;
};

void addCurve(Outline& outline, PointF first, PointF second, PointF end) {
    const PointF start = outline.back();
    for (int step = 1; step <= curveSteps; ++step) {
        const double t = static_cast<double>(step) / curveSteps;
        const auto blend = [&](double PointF::*axis) {
            const double s = 1 - t;
            return s * s * s * start.*axis + 3 * s * t * (s * first.*axis + t * second.*axis) + t * t * t * end.*axis;
        };
        outline.emplace_back(blend(&PointF::x), blend(&PointF::y));
    }
}

std::vector<Outline> pathOutlines(std::string_view data) {
    std::vector<Outline> outlines{{PointF{}}};
    Scanner scanner(data);
    PointF mirroredHandle;
    for (char command = 0; !scanner.atEnd();) {
        command = scanner.command(command);
        Outline& outline = outlines.back();
        const PointF here = outline.back();
        const PointF origin = std::islower(command) ? here : PointF{};
        const int letter = std::toupper(command);
        if (letter == 'C' || letter == 'S') {
            const PointF first = letter == 'C' ? origin + scanner.point() : here + mirroredHandle;
            const PointF second = origin + scanner.point();
            addCurve(outline, first, second, origin + scanner.point());
            mirroredHandle = outline.back() - second;
            continue;
        }
        mirroredHandle = {};
        switch (letter) {
            case 'M':
                outlines.push_back({origin + scanner.point()});
                command = command == 'm' ? 'l' : 'L';
                break;
            case 'L':
                outline.push_back(origin + scanner.point());
                break;
            case 'H':
                outline.emplace_back(origin.x + scanner.number(), here.y);
                break;
            case 'V':
                outline.emplace_back(here.x, origin.y + scanner.number());
                break;
            case 'Z':
                outlines.push_back({outline.front()});
                command = 0;
                break;
            default:
                throw std::runtime_error("unsupported SVG path: " + std::string(data));
        }
    }
    std::erase_if(outlines, [](const Outline& outline) { return outline.size() < 2; });
    return outlines;
}

std::string_view attribute(std::string_view tag, const std::string& name) {
    const std::string start = name + "=\"";
    for (size_t at = tag.find(start); at != std::string_view::npos; at = tag.find(start, at + 1)) {
        if (at == 0 || !std::isspace(tag[at - 1])) continue;
        const std::string_view rest = tag.substr(at + start.size());
        return rest.substr(0, rest.find('"'));
    }
    return {};
}

Outline ellipseOutline(std::string_view tag, const char* radiusX, const char* radiusY) {
    const auto number = [&](const char* name) { return base::leadingNumber(attribute(tag, name)); };
    Outline outline;
    for (int step = 0; step < ellipseSteps; ++step) {
        const double angle = 2 * std::numbers::pi * step / ellipseSteps;
        outline.emplace_back(number("cx") + number(radiusX) * std::cos(angle),
                             number("cy") + number(radiusY) * std::sin(angle));
    }
    return outline;
}

std::vector<Outline> outlinesOf(std::string_view tag) {
    if (tag.starts_with("path")) return pathOutlines(attribute(tag, "d"));
    if (tag.starts_with("circle")) return {ellipseOutline(tag, "r", "r")};
    if (tag.starts_with("ellipse")) return {ellipseOutline(tag, "rx", "ry")};
    return {};
}

/// What an element inherits from the groups around it.
struct Style {
    std::string_view fill = "#000";
    std::string_view stroke;
    double strokeWidth = 1;
    double opacity = 1;
    /// The innermost first.
    std::vector<std::string_view> matrices;

    Style within(std::string_view tag) const {
        Style style = *this;
        if (const auto own = attribute(tag, "fill"); !own.empty()) style.fill = own;
        if (const auto own = attribute(tag, "stroke"); !own.empty()) style.stroke = own;
        if (const auto own = attribute(tag, "stroke-width"); !own.empty()) style.strokeWidth = base::leadingNumber(own);
        if (const auto own = attribute(tag, "opacity"); !own.empty()) style.opacity *= base::leadingNumber(own);
        if (const auto own = attribute(tag, "transform"); !own.empty())
            style.matrices.insert(style.matrices.begin(), own);
        return style;
    }
};

void transform(std::vector<Outline>& outlines, std::string_view matrix) {
    Scanner scanner(matrix.substr(matrix.find('(') + 1));
    const PointF across = scanner.point();
    const PointF down = scanner.point();
    const PointF shift = scanner.point();
    for (Outline& outline : outlines) {
        for (PointF& p : outline) p = shift + PointF{across.x * p.x + down.x * p.y, across.y * p.x + down.y * p.y};
    }
}

/// A rectangle around each piece of the lines, long enough to overlap its neighbours.
std::vector<Outline> widened(const std::vector<Outline>& lines, double width) {
    std::vector<Outline> pieces;
    for (const Outline& line : lines) {
        for (size_t index = 1; index < line.size(); ++index) {
            const PointF way = line[index] - line[index - 1];
            const double angle = std::atan2(way.y, way.x);
            const PointF side{-std::sin(angle) * width / 2, std::cos(angle) * width / 2};
            const PointF beyond{side.y / 2, -side.x / 2};
            const PointF from = line[index - 1] - beyond;
            const PointF to = line[index] + beyond;
            pieces.push_back({from + side, to + side, to - side, from - side});
        }
    }
    return pieces;
}

platform::Colour parseColour(std::string_view fill) {
    std::string digits;
    for (const char digit : fill.substr(1)) digits.append(fill.size() == 4 ? 2 : 1, digit);
    return platform::Colour::fromPixel(static_cast<std::uint32_t>(std::stoul(digits, nullptr, 16)));
}

}  // namespace

Artwork parseSvg(std::string_view svg) {
    Artwork artwork;
    std::vector<Style> groups(1);
    for (size_t open = svg.find('<'); open != std::string_view::npos; open = svg.find('<', open + 1)) {
        const std::string_view tag = svg.substr(open + 1, svg.find('>', open) - open - 1);
        const Style style = groups.back().within(tag);
        if (tag == "/g" && groups.size() > 1) groups.pop_back();
        if ((tag == "g" || tag.starts_with("g ")) && !tag.ends_with('/')) groups.push_back(style);

        std::vector<Outline> outlines = outlinesOf(tag);
        if (outlines.empty()) continue;
        for (const std::string_view matrix : style.matrices) transform(outlines, matrix);
        if (style.fill.starts_with('#')) artwork.shapes.push_back({outlines, parseColour(style.fill), style.opacity});
        if (style.stroke.starts_with('#')) {
            artwork.shapes.push_back({widened(outlines, style.strokeWidth), parseColour(style.stroke), style.opacity});
        }
    }
    return artwork;
}

Artwork emojiArtwork(const std::string& code) {
    const std::vector<std::string> versions = base::listFolders(gemFolder, "gemojione-*");
    if (versions.empty()) throw std::runtime_error("the package ruby-gemojione is not installed");
    return parseSvg(base::readFile(gemFolder + versions.back() + "/assets/svg/" + code + ".svg"));
}

}  // namespace databuild
