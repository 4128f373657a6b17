#include "base/elided.h"

#include <vector>

namespace base {

std::string elideStart(std::string_view text, const std::function<bool(std::string_view line)>& fits,
                       std::string_view mark, std::string_view before, std::string_view after, KeptEnd kept) {
    const auto line = [&](std::string_view shown, bool marked) {
        std::string whole(before);
        if (marked) whole += mark;
        return (whole += shown) += after;
    };
    if (std::string whole = line(text, false); fits(whole)) return whole;

    // Where each letter begins: a byte that continues a UTF-8 sequence begins none.
    std::vector<std::size_t> starts;
    for (std::size_t at = 0; at < text.size(); ++at) {
        if ((static_cast<unsigned char>(text[at]) & 0xC0) != 0x80) starts.push_back(at);
    }
    const std::size_t fewestLeft = kept == KeptEnd::LastLetter ? 1 : 0;
    if (starts.size() <= fewestLeft) return line(text, false);
    // The fewer letters are kept, the narrower the line, so the first that can be kept is sought by halves; the width
    // of a pair of letters can differ from the sum of their widths, so the one found is measured once more.
    const std::size_t most = starts.size() - fewestLeft;
    const auto from = [&](std::size_t letter) {
        return letter < starts.size() ? text.substr(starts[letter]) : std::string_view();
    };
    std::size_t low = 0;
    std::size_t high = most;
    while (low < high) {
        const std::size_t middle = (low + high) / 2;
        if (fits(line(from(middle), true))) {
            high = middle;
        } else {
            low = middle + 1;
        }
    }
    while (low < most && !fits(line(from(low), true))) ++low;
    return line(from(low), true);
}

}  // namespace base
