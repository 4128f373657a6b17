#include "databuild/data_folder.h"

#include <algorithm>
#include <array>

#include "base/file.h"
#include "base/text.h"
#include "databuild/layout.h"
#include "databuild/table_source.h"
#include "databuild/text_source.h"
#include "formats/language.h"

namespace databuild {
namespace {

namespace fs = std::filesystem;

constexpr std::array copiedEndings{".html", ".css", ".svg", ".png", ".sh"};

/// The path set-up tool starts a new data folder from these untouched copies.
constexpr std::array<std::pair<std::string_view, const char*>, 4> pristineCopies{{{"vvor", "VVOR.OK"},
                                                                                  {"results/gw.dbf", "dbf/gw.ler"},
                                                                                  {"results/ew.dbf", "dbf/ew.ler"},
                                                                                  {"results/sw.dbf", "dbf/sw.ler"}}};

bool belongsToOtherStep(const fs::path& relative) {
    return relative == "catalogue.txt" || relative == "CMakeLists.txt" || *relative.begin() == "content" ||
           relative.extension() == ".speech" || relative.filename().string().starts_with('.');
}

void buildFile(const fs::path& source, std::string name, int exerciseCount, Output& output) {
    std::string bytes;
    if (source.extension() == ".table") {
        name = fs::path(name).replace_extension();
        bytes = buildTable(readSource(source));
    } else if (std::ranges::count(copiedEndings, source.extension().string()) > 0) {
        bytes = base::readFile(source.string());
    } else {
        bytes = encodeText(readSource(source), pageOf(name), exerciseCount);
    }
    for (const auto& [original, copy] : pristineCopies) {
        if (base::lower(name) == original) output.writeBytes(copy, bytes);
    }
    output.writeBytes(name, std::move(bytes));
}

}  // namespace

std::string installedName(const fs::path& dataFolder, const fs::path& source) {
    const fs::path relative = source.lexically_relative(dataFolder);
    const std::string first = *relative.begin();
    if (relative.has_parent_path()) {
        if (first == "top") return relative.lexically_relative("top");
        if (std::ranges::count(formats::languageCodes, first) > 0) return "ll" / relative;
        if (std::ranges::count(installedFolders, first) > 0) return relative;
    }
    throw SourceError({source, 1}, "a source belongs in top/, a language's folder or a folder of the installation");
}

void buildDataFolder(const fs::path& dataFolder, int exerciseCount, Output& output) {
    for (const fs::path& relative : filesBelow(dataFolder)) {
        if (belongsToOtherStep(relative)) continue;
        const fs::path source = dataFolder / relative;
        buildFile(source, installedName(dataFolder, source), exerciseCount, output);
    }
}

}  // namespace databuild
