#pragma once

#include <string>
#include <string_view>

#include "base/number.h"
#include "base/text.h"

namespace base {

/// One field as a FieldReader takes it back: a text in quotes (nothing is escaped), a number as its standard text.
template <class Value>
std::string fieldText(const Value& value) {
    if constexpr (std::convertible_to<Value, std::string_view>) {
        return '"' + std::string(value) + '"';
    } else {
        return numberText(value);
    }
}

/// The fields separated by commas, without a line end: fieldLine("g", 3, 0.5) is `"g",3,.5`.
template <class... Values>
std::string fieldLine(const Values&... values) {
    return join({fieldText(values)...}, ",");
}

}  // namespace base
