#include "exercises/6dictate/parameters.h"

#include "base/number.h"
#include "formats/text_file.h"

namespace dictate {
namespace {

/// Unlike most exercises' option words, this one has 32 bits.
int optionWord(const std::string& text) {
    const formats::BitLiteral literal = formats::parseBitLiteral(text);
    return literal.present ? literal.value : base::toInt(base::val(text));
}

}  // namespace

Parameters readParameters(base::FieldReader& file) {
    Parameters parameters;
    parameters.options = base::Flags<Option>(optionWord(file.text()));
    file.skipFields(1);
    parameters.itemPicture = file.text();
    parameters.itemSound = file.text();
    parameters.practiceSound = file.text();
    file.skipFields(2);
    parameters.colourLineOffset = file.integer();
    return parameters;
}

}  // namespace dictate
