#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "exercises/6numeral/parameters.h"
#include "runtime/run/session.h"

namespace numeral {

/// The explorer's positions: 0 to 1000000, then three showcase numbers.
long shownAt(long position);
/// The explorer's buttons: -1, +1, -100, +100. Returns the new position, or nothing where the button changes nothing.
std::optional<long> stepped(long position, int step);
/// A number typed into the finder, or the text that the box is corrected to.
struct FinderVerdict {
    std::optional<long> position;
    std::string correction;
};
FinderVerdict judgeFinderInput(std::string_view text);

/// Shows one number in every notation, without tasks or score; every way out writes the cancel record.
[[noreturn]] void runExplorer(runtime::Session& session, const Parameters& parameters);

}  // namespace numeral
