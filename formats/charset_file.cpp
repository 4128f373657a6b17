#include "formats/charset_file.h"

#include "base/file.h"
#include "base/number.h"
#include "base/text.h"

namespace formats {

int ReadCharset(std::string_view path, std::string_view languageCode) {
    for (const std::string& line : base::readLines(path, base::CodePage::Oem850)) {
        const std::vector<std::string> fields = base::split(line, ',');
        if (fields.size() > 1 && base::equalsIgnoringCase(fields[0], languageCode)) return base::leadingInt(fields[1]);
    }
    return 0;
}

}  // namespace formats
