#include "exercises/6atlas/map_files.h"

#include <cmath>

#include "base/error.h"
#include "base/number.h"
#include "base/text.h"

namespace atlas {

namespace {

constexpr double radiansPerDegree = 0.017453;
constexpr int mostLabels = 100;

// The error log's line is comma-separated: a comma of the faulty text that the message quotes would split it.
[[noreturn]] void fault(const std::string& what) {
    throw base::Error(base::ErrorCode::InvalidFileFormat, base::replace(what, ",", " "));
}

std::vector<std::string_view> splitFields(std::string_view text, char separator) {
    std::vector<std::string_view> fields;
    std::size_t start = 0;
    for (std::size_t at = text.find(separator); at != std::string_view::npos; at = text.find(separator, start)) {
        fields.push_back(text.substr(start, at - start));
        start = at + 1;
    }
    fields.push_back(text.substr(start));
    return fields;
}

// A whole number field of a header: blanks allowed around it, nothing else.
int wholeField(std::string_view field, const std::string& what) {
    const std::string text = base::trim(field);
    if (text.empty()) return 0;
    std::size_t used = 0;
    try {
        const long value = std::stol(text, &used);
        if (used == text.size() && value >= -32768 && value <= 32767) return static_cast<int>(value);
    } catch (const std::exception&) {
    }
    fault(what + " " + text);
}

double realField(std::string_view field, const std::string& what) {
    const std::string text = base::trim(field);
    if (text.empty()) return 0;
    std::size_t used = 0;
    try {
        const double value = std::stod(text, &used);
        if (used == text.size() && std::isfinite(value)) return value;
    } catch (const std::exception&) {
    }
    fault(what + " " + text);
}

// The number behind an option such as "/-12", read as far as it reads as one.
int optionNumber(std::string_view options, std::string_view option) {
    const std::size_t at = options.find(option);
    if (at == std::string_view::npos) return 0;
    const double value = base::leadingNumber(options.substr(at + option.size()));
    if (std::abs(value) > 640) fault("map shift " + base::numberText(value));
    return base::toInt(value);
}

}  // namespace

MapHeader parseMapHeader(std::string_view text) {
    const std::size_t open = text.find('<');
    const std::size_t close = text.find('>', open == std::string_view::npos ? 0 : open);
    if (open == std::string_view::npos || close == std::string_view::npos) fault("map header without <kind;scale;x;y>");
    std::vector<std::string_view> block = splitFields(text.substr(open + 1, close - open - 1), ';');
    if (block.size() > 4) fault("map header block " + std::string(text.substr(open, close - open + 1)));
    block.resize(4);
    MapHeader header;
    header.kind = wholeField(block[0], "map kind");
    if (header.kind < static_cast<int>(MapKind::Grid)) fault("map kind " + base::numberText(header.kind));
    header.scaleKm = realField(block[1], "scale bar length");
    if (header.scaleKm < 0) fault("scale bar length");
    header.scaleBarX = wholeField(block[2], "scale bar x");
    header.scaleBarY = wholeField(block[3], "scale bar y");

    const std::string_view options = text.substr(close + 1);
    const auto has = [&](std::string_view option) { return options.find(option) != std::string_view::npos; };
    header.twentyNineRows = has("/9");
    header.scaleInColour9 = has("/u");
    header.promptFromRow2 = has("/2");
    header.shiftX = optionNumber(options, "/-");
    header.shiftY = optionNumber(options, "/=");
    header.roadLayer = has("/r");
    header.borderLayer = has("/b");
    header.labelsInRow5 = has("/l");
    header.buttonsHigher = has("/\xC3\xBC") || has("/\xFC");
    return header;
}

Place parsePlaceLine(std::string_view line) {
    std::vector<std::string_view> fields = splitFields(line, ',');
    if (fields.size() < 9) fault("place line with fewer than nine fields: " + std::string(line));
    Place place;
    const double label = base::leadingNumber(fields[0]);
    if (label < 1 || label > mostLabels) fault("label number outside 1 to 100: " + std::string(line));
    place.label = base::toInt(label);
    place.name = fields[1];
    place.text2 = fields[2];
    place.text3 = fields[3];
    place.value4 = fields[4];
    place.value5 = fields[5];
    place.distance = base::leadingNumber(fields[6]);
    place.angle = base::leadingNumber(fields[7]);
    place.extra = fields[8];
    return place;
}

ValueText splitValueText(std::string_view text) {
    if (text.empty()) return {};
    return {.firstPrefix = text.front() == '-', .value = std::string(text.substr(1))};
}

GridPoint polarPoint(double distance, double angle, GridPoint centre) {
    return {.x = base::toInt(distance * std::cos(angle * radiansPerDegree)) + centre.x,
            .y = centre.y - base::toInt(distance * std::sin(angle * radiansPerDegree))};
}

PlaceMarking placeMarking(std::string_view extra, GridPoint centre) {
    PlaceMarking marking;
    if (base::trim(extra) == "-1") {
        marking.cross = true;
        return marking;
    }
    const std::vector<std::string_view> numbers = splitFields(extra, ';');
    const auto number = [&](std::size_t index) {
        return index < numbers.size() ? base::leadingNumber(numbers[index]) : 0;
    };
    if (number(0) > 0) {
        marking.extraPoints.push_back(polarPoint(number(0), number(1), centre));
        if (number(2) > 0) marking.extraPoints.push_back(polarPoint(number(2), number(3), centre));
    }
    return marking;
}

std::vector<std::string> parseLabelList(std::string_view header) {
    if (header.find("/l") == std::string_view::npos) return {};
    const std::vector<std::string_view> fields = splitFields(header, ',');
    const double count = base::leadingNumber(fields.front());
    // The count and the last piece, which has no "," behind it, are no labels.
    if (count < 1 || count > mostLabels || count > static_cast<double>(fields.size()) - 2) fault("label list count");
    std::vector<std::string> labels;
    for (int label = 1; label <= base::toInt(count); ++label) labels.push_back(base::trim(fields[label]));
    return labels;
}

const std::string& placeLabel(const std::vector<std::string>& labels, int number) {
    if (number < 1 || number > static_cast<int>(labels.size())) fault("label number " + base::numberText(number));
    return labels[number - 1];
}

}  // namespace atlas
