#pragma once

#include <string>
#include <string_view>

#include "base/code_page.h"

namespace base {

/// Reads a text front to back as lines or as fields, which end at a comma or a line end. The two can be mixed.
/// Reading beyond the end throws InputPastEnd.
class FieldReader {
public:
    /// `name` is what an error calls the text.
    explicit FieldReader(std::string text, std::string name = {});
    static FieldReader open(std::string_view path, CodePage page);

    bool atEnd() const { return position_ >= text_.size(); }
    /// The rest of the current line, unchanged.
    std::string line();
    /// The same without a copy, for a reader that passes over many lines. It stays valid while the reader lives.
    std::string_view lineView();
    /// A field without its outer blanks, or whatever stands between its quotes.
    std::string text();
    /// A number also ends at a blank. An empty field, or one that is no number, gives 0.
    double number();
    /// A number rounded half to even.
    int integer();

    void skipLines(int count);
    void skipFields(int count);

private:
    void requireMore() const;
    void skipBlanks();
    /// Where the first of `stops` lies from here on, or the end.
    std::size_t nextStop(std::string_view stops) const;
    std::string takeUntil(std::string_view stops);
    void skipDelimiter();
    std::string field(std::string_view stops);

    std::string text_;
    std::string name_;
    size_t position_ = 0;
};

}  // namespace base
