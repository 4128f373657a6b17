#include "base/currency.h"

#include "base/error.h"
#include "base/number.h"
#include "base/text.h"

namespace base {
namespace {

__extension__ using Wide = __int128;

std::int64_t wholeUnits(double value) {
    const double rounded = roundHalfEven(value * Currency::unitsPerOne);
    constexpr double limit = 9223372036854775808.0;  // 2 to the 63rd
    if (!(rounded >= -limit && rounded < limit)) throw Error(ErrorCode::Overflow);
    return static_cast<std::int64_t>(rounded);
}

Currency checked(Wide units) {
    if (units != static_cast<std::int64_t>(units)) throw Error(ErrorCode::Overflow);
    return Currency::fromUnits(static_cast<std::int64_t>(units));
}

Wide dividedHalfEven(Wide dividend, Wide divisor) {
    if (divisor == 0) throw Error(ErrorCode::DivisionByZero);
    if (divisor < 0) return dividedHalfEven(-dividend, -divisor);
    if (dividend < 0) return -dividedHalfEven(-dividend, divisor);
    const Wide quotient = dividend / divisor;
    const Wide twiceRest = dividend % divisor * 2;
    return quotient + (twiceRest > divisor || (twiceRest == divisor && quotient % 2 == 1));
}

}  // namespace

Currency::Currency(double value) : units_(wholeUnits(value)) {}

Currency operator+(Currency a, Currency b) {
    return checked(Wide{a.units_} + b.units_);
}

Currency operator-(Currency a, Currency b) {
    return checked(Wide{a.units_} - b.units_);
}

Currency operator*(Currency a, Currency b) {
    return checked(dividedHalfEven(Wide{a.units_} * b.units_, Currency::unitsPerOne));
}

Currency operator/(Currency a, Currency b) {
    return checked(dividedHalfEven(Wide{a.units_} * Currency::unitsPerOne, b.units_));
}

std::string str(Currency value) {
    if (value == 0) return " 0";
    const std::string digits = padLeft(trimLeft(std::to_string(value.units()), "-"), 4, '0');
    const std::string fraction = trimRight(right(digits, 4), "0");
    return (value < 0 ? "-" : " ") + left(digits, length(digits) - 4) + (fraction.empty() ? "" : ".") + fraction;
}

}  // namespace base
