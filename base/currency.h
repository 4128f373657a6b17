#pragma once

#include <compare>
#include <concepts>
#include <cstdint>
#include <string>

namespace base {

/// A fixed-point number with four decimals, for sums that must compare exactly. Throws Overflow and DivisionByZero.
class Currency {
public:
    static constexpr std::int64_t unitsPerOne = 10000;

    constexpr Currency() = default;
    constexpr Currency(std::integral auto whole) : units_(static_cast<std::int64_t>(whole) * unitsPerOne) {}
    /// Rounds half to even.
    explicit Currency(double value);
    static constexpr Currency fromUnits(std::int64_t units) {
        Currency result;
        result.units_ = units;
        return result;
    }

    constexpr std::int64_t units() const { return units_; }
    constexpr double toDouble() const { return static_cast<double>(units_) / unitsPerOne; }

    friend constexpr auto operator<=>(Currency, Currency) = default;
    friend Currency operator+(Currency a, Currency b);
    friend Currency operator-(Currency a, Currency b);
    friend Currency operator*(Currency a, Currency b);
    friend Currency operator/(Currency a, Currency b);
    Currency operator-() const { return Currency() - *this; }
    Currency& operator+=(Currency other) { return *this = *this + other; }
    Currency& operator-=(Currency other) { return *this = *this - other; }

private:
    std::int64_t units_ = 0;
};

std::string str(Currency value);

}  // namespace base
