#include "formats/start_files.h"

#include "base/error.h"
#include "base/path.h"
#include "base/text.h"

namespace formats {
namespace {

void takeLanguageCodes(VvorSettings& settings) {
    settings.languageCode = base::upper(settings.languageCode);
    settings.helpLanguage = base::upper(base::trim(settings.helpLanguage));
}

}  // namespace

void ReadMainProgramVvor(std::string_view vvorDirectory, VvorSettings& settings) {
    ReadVvor(vvorDirectory, settings, VvorExtent::Whole);
    takeLanguageCodes(settings);
}

void parseMainProgramVvor(std::string bytes, VvorSettings& settings, std::string name) {
    parseVvor(std::move(bytes), settings, VvorExtent::Whole, std::move(name));
    takeLanguageCodes(settings);
}

std::string menuFilePath(const VvorSettings& settings, std::string_view languageCode) {
    return settings.exchangeFile("VKON5" + std::string(languageCode));
}

std::string languageTextsPath(const VvorSettings& settings) {
    return settings.textDir() + "WTXT5";
}

std::string exerciseTablePath(const VvorSettings& settings) {
    return settings.file(Path::Tables, settings.languageCode == "PL" ? "table2.dbf" : "table.dbf");
}

std::vector<std::string> mainProgramStartFiles(const VvorSettings& settings) {
    return {menuFilePath(settings, settings.languageCode), languageTextsPath(settings), exerciseTablePath(settings)};
}

bool mainProgramStartsFrom(std::string bytes, std::string_view folder) {
    VvorSettings settings;
    try {
        parseMainProgramVvor(std::move(bytes), settings);
    } catch (const base::Error&) {
        return false;
    }
    for (const std::string& file : mainProgramStartFiles(settings)) {
        if (!base::fileExists(base::isFullPath(file) ? file : base::joinPath(folder, file))) return false;
    }
    return true;
}

}  // namespace formats
