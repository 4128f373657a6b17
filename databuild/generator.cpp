#include "databuild/generator.h"

#include "base/text.h"
#include "databuild/text_source.h"

namespace databuild {

Output::Output(std::filesystem::path contentTree, std::filesystem::path sourceFolder)
    : contentTree_(std::move(contentTree)), sourceFolder_(std::move(sourceFolder)) {}

void Output::writeBytes(const std::string& name, std::string bytes) {
    if (name.empty() || name.starts_with('/') || base::contains(name, "..") || base::contains(name, "\\")) {
        throw std::runtime_error('"' + name + "\" is not a path in the installation, such as vec/NAME");
    }
    if (!files_.emplace(name, std::move(bytes)).second) throw std::runtime_error(name + " is written twice");
}

void Output::writeText(const std::string& name, std::string_view text) {
    writeBytes(name, encodeText(sourceLines(text, name), pageOf(name)));
}

void Output::writeText(const std::string& name, const std::vector<std::string>& lines) {
    writeText(name, base::joinLines(lines));
}

}  // namespace databuild
