#include "vector/picture.h"

#include <string>

#include "base/number.h"

namespace vec {
namespace {

Token parseToken(std::string_view field) {
    if (field.empty()) return {};
    const std::string_view rest = field.substr(1);
    return {.head = field.front(), .argument = base::val(rest), .value = base::val(field), .plainZero = rest == "0"};
}

}  // namespace

Picture::Picture(std::string_view commands) {
    const std::string text = std::string(commands) + "*,";
    for (std::string_view rest = text; !rest.empty();) {
        const size_t comma = rest.find(',');
        tokens_.push_back(parseToken(rest.substr(0, comma)));
        rest.remove_prefix(comma + 1);
    }
}

}  // namespace vec
