#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace vec {

/// One field of a picture's command text. Whether it is a command or a number shows only while drawing.
struct Token {
    /// The first character as written; 0 for an empty field.
    char head = 0;
    /// The number behind the first character, for a command.
    double argument = 0;
    /// The number with which the whole field begins.
    double value = 0;
    /// Whether exactly "0" follows the first character, which gives J another meaning.
    bool plainZero = false;
    /// Where the field begins in the command text, from 0, so that an editor can point at it.
    int start = 0;
};

/// A picture's commands. They are cut into tokens once, when first needed: a run draws few of the pictures it loads.
class Picture {
public:
    Picture() : Picture("") {}
    /// Every field ends with a comma. The end mark "*," is added here.
    explicit Picture(std::string_view commands);

    const std::vector<Token>& tokens() const;
    /// The text as it was read, without the end mark: for files that keep other records in the same blocks.
    std::string_view commands() const { return std::string_view(text_).substr(0, text_.size() - endMark.size()); }

private:
    static constexpr std::string_view endMark = "*,";

    std::string text_;
    mutable std::vector<Token> tokens_;
};

}  // namespace vec
