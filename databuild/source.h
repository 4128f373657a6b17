#pragma once

#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

/// What all kinds of content source have in common: lines that know where they stand, and `key = value` sections.
namespace databuild {

struct Place {
    std::string file;
    int line = 0;
};

/// A mistake in a source, worded as a compiler would so that editors can jump to it.
class SourceError : public std::runtime_error {
public:
    SourceError(const Place& place, const std::string& problem);
};

/// A line or a value of a source.
struct SourceText {
    Place place;
    std::string text;

    /// Throws unless the text is a whole number in the range.
    int number(int low, int high) const;
};

using SourceLines = std::vector<SourceText>;

/// Throws unless the text is UTF-8.
SourceLines sourceLines(std::string_view text, const std::string& file);
SourceLines readSource(const std::string& file);
/// Empty or a comment.
bool isIgnored(const SourceText& line);

/// A `[heading]` and the lines below it. What comes before the first heading is a section with an empty heading.
struct Section {
    SourceText heading;
    SourceLines lines;
};

std::vector<Section> splitSections(const SourceLines& lines);

using Values = std::map<std::string, SourceText>;

/// Indented lines continue a value: the lines of a paragraph are joined with a blank, paragraphs with two line feeds.
Values parseValues(const Section& section);

}  // namespace databuild
