#include "formats/gxx.h"

#include "base/field_reader.h"
#include "base/file.h"
#include "base/text.h"

namespace formats {
namespace {

/// Codes are parts of file names and the same in every language.
constexpr base::CodePage page = base::CodePage::Oem850;

}  // namespace

std::vector<std::string> Gxx::codes(CodeList list) const {
    std::vector<std::string> result;
    for (const std::string& field : base::split(lines[static_cast<size_t>(list)], ',')) {
        if (std::string code = base::upper(base::trim(field)); !code.empty()) result.push_back(std::move(code));
    }
    return result;
}

std::string Gxx::chosen(CodeList list) const {
    const std::vector<std::string> all = codes(list);
    return all.empty() ? std::string() : all.front();
}

void Gxx::setCodes(CodeList list, const std::vector<std::string>& codes) {
    lines[static_cast<size_t>(list)] = base::join(codes, ",") + ',';
}

Gxx readGXX(std::string_view path, CodeList needed) {
    auto reader = base::FieldReader::open(path, page);
    Gxx gxx;
    for (size_t i = 0; i < gxx.lines.size(); ++i) {
        if (i <= static_cast<size_t>(needed) || !reader.atEnd()) gxx.lines[i] = reader.line();
    }
    return gxx;
}

void writeGXX(std::string_view path, const Gxx& gxx) {
    base::writeLines(path, {gxx.lines.begin(), gxx.lines.end()}, page);
}

}  // namespace formats
