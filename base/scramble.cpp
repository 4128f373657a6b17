#include "base/scramble.h"

#include <array>

namespace base {
namespace {

constexpr bool takesPart(int byte) {
    return byte > ' ' && byte != '"' && byte != ',' && byte != 0x7F && byte < 0xFE;
}

/// Pairs each byte of the first half of a range with its counterpart in the second half.
constexpr void pairUp(std::array<unsigned char, 256>& partners, int first, int last) {
    std::array<unsigned char, 128> members{};
    int count = 0;
    for (int byte = first; byte <= last; ++byte) {
        partners[byte] = byte;
        if (takesPart(byte)) members[count++] = byte;
    }
    for (int i = 0; i < count; ++i) partners[members[i]] = members[(i + count / 2) % count];
}

// Stored names and passwords depend on this table: it must never change.
constexpr auto partners = [] {
    std::array<unsigned char, 256> table{};
    pairUp(table, 0, 127);
    pairUp(table, 128, 255);
    return table;
}();

}  // namespace

std::string VLMCR(std::string_view bytes) {
    std::string result;
    for (const unsigned char byte : bytes) result += static_cast<char>(partners[byte]);
    return result;
}

}  // namespace base
