#pragma once

#include <string>
#include <vector>

#include "base/random.h"
#include "exercises/6numeral/draw.h"
#include "exercises/6numeral/parameters.h"
#include "runtime/run/session.h"
#include "runtime/run/tally.h"

namespace numeral {

/// The notations of the rows, as bits: 0 decimal, 1 Roman, 2 binary, 3 octal, 4 hexadecimal, then words in German (6),
/// Turkish (5), English, French, Dutch, Italian, Spanish, Hungarian, Croatian (7 to 13), Norwegian, Portuguese and
/// Polish (14 to 16).
std::vector<int> rowNotations(const Parameters& parameters, base::Random& random);
/// A row's text; binary, octal and hexadecimal digits carry their name.
std::string rowText(long number, int notation);
/// A number near this one, never the same.
long alteredNumber(long number, base::Random& random);

/// The yes/no tasks of one phase: do all rows show the same number?
runtime::Tally playYesNo(runtime::Session& session, const Parameters& parameters, TaskNumbers& numbers);

}  // namespace numeral
