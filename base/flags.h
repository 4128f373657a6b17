#pragma once

#include <initializer_list>

namespace base {

/// An option word whose bits are named by an enum of bit numbers. Bits without a name are kept.
template <class Bit>
class Flags {
public:
    constexpr Flags() = default;
    constexpr explicit Flags(int word) : word_(word) {}
    constexpr Flags(std::initializer_list<Bit> bits) {
        for (Bit bit : bits) set(bit);
    }

    constexpr bool has(Bit bit) const { return (word_ & mask(bit)) != 0; }
    constexpr bool hasAny(Flags others) const { return (word_ & others.word_) != 0; }
    constexpr bool hasAll(Flags others) const { return (word_ & others.word_) == others.word_; }
    constexpr void set(Bit bit, bool on = true) { word_ = on ? word_ | mask(bit) : word_ & ~mask(bit); }
    constexpr void clear(Bit bit) { set(bit, false); }
    /// The word as files store it.
    constexpr int word() const { return word_; }

    friend constexpr bool operator==(Flags, Flags) = default;

private:
    static constexpr int mask(Bit bit) { return 1 << static_cast<int>(bit); }

    int word_ = 0;
};

/// For masks whose bits are numbered things rather than options.
constexpr bool isBitSet(int word, int bit) {
    return bit >= 0 && bit < 32 && (word >> bit & 1) != 0;
}

}  // namespace base
