#include "tools/6intake/arguments.h"

#include "base/error.h"
#include "base/path.h"
#include "base/text.h"
#include "formats/person.h"

namespace intake {
namespace {

constexpr int mouseFieldWidth = 2;

/// The folder may hold blanks, so it ends at its closing separator; only one that has none ends at a blank.
size_t folderLength(std::string_view rest) {
    if (rest.starts_with(' ')) return 0;
    for (size_t end = 1; end <= rest.size(); ++end) {
        if (base::isSeparator(rest[end - 1]) && (end == rest.size() || rest[end] == ' ')) return end;
    }
    return std::min(rest.find(' '), rest.size());
}

/// Takes `length` bytes and the blank behind them.
std::string take(std::string& rest, size_t length) {
    std::string word = rest.substr(0, length);
    rest.erase(0, word.size() + 1);
    return word;
}

void requireName(bool acceptable, const std::string& name) {
    if (!acceptable && !name.empty()) throw base::Error(base::ErrorCode::BadFileName, name);
}

}  // namespace

Arguments Arguments::parse(std::string_view text) {
    Arguments arguments;
    std::string rest = base::mid(text, mouseFieldWidth);
    arguments.vvorDirectory = take(rest, folderLength(rest));
    if (rest.empty()) return arguments;
    arguments.modeWord = take(rest, rest.find(' '));
    arguments.outFileName = take(rest, rest.find(' '));
    arguments.personCode = rest;
    return arguments;
}

bool Arguments::entersNewPerson() const {
    return base::upper(modeWord).starts_with('I');
}

bool Arguments::writesPerson() const {
    return base::equalsIgnoringCase(outFileName, formats::personFileName);
}

bool Arguments::writesMedication() const {
    return base::equalsIgnoringCase(outFileName, formats::medicationFileName);
}

void checkArguments(const Arguments& arguments) {
    requireName(base::isPlainName(arguments.modeWord), arguments.modeWord);
    requireName(base::isPlainName(arguments.outFileName), arguments.outFileName);
    requireName(formats::sanitisedPersonCode(arguments.personCode) == arguments.personCode, arguments.personCode);
}

}  // namespace intake
