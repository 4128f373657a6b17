#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/field_reader.h"

/// The conventions that all of the suite's text files share.
namespace formats {

/// Reads on to behind the next line that begins with at least `stars` asterisks. False if the text ends first.
bool SkipToStarLine(base::FieldReader& reader, int stars);

/// The next line, trimmed, with a pair of quotes in every empty field between two commas. Throws InputPastEnd.
std::string ReadCsvLine(base::FieldReader& reader);
std::string markEmptyFields(std::string line);

/// The runs of characters between separators; an empty field takes no position. Beyond the last: "" and 0.
class Tokens {
public:
    explicit Tokens(std::string_view line, std::string_view separators = ",\"");

    bool atEnd() const { return next_ == tokens_.size(); }
    std::string text();
    int integer();
    double number();
    void skip(size_t count);
    const std::vector<std::string>& all() const { return tokens_; }

private:
    std::vector<std::string> tokens_;
    size_t next_ = 0;
};

/// A bit pattern such as "b101": every character but "1" counts as 0.
struct BitLiteral {
    bool present = false;
    int value = 0;
    int illegalDigits = 0;
};
BitLiteral parseBitLiteral(std::string_view text);

/// An option word of an exercise file: a bit pattern, or a number rounded half to even. Throws Overflow above 16 bits.
int fntonum(std::string_view text);

/// The trimmed name inside `folder`, unless it is empty or a full path already.
std::string makeFullPath(std::string_view name, std::string_view folder);

/// What stands between a text's outer double quotes, or the text itself if it has none.
std::string unquoted(std::string_view text);

}  // namespace formats
