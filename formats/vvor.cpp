#include "formats/vvor.h"

#include <algorithm>
#include <span>

#include "base/error.h"
#include "base/field_writer.h"
#include "base/file.h"
#include "base/path.h"
#include "base/scramble.h"
#include "base/text.h"
#include "formats/text_file.h"

namespace formats {
namespace {

constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";
constexpr size_t longestScrambledText = 98;
constexpr int linesBeforeLanguage = 24;

std::string scrambled(std::string_view bytes) {
    return base::VLMCR(bytes.substr(0, longestScrambledText));
}

/// A folder name may hold characters that the code page lacks. Such a text is stored as UTF-8 behind a byte-order mark.
std::string encodeLossless(std::string_view text, base::CodePage page) {
    return base::canEncode(text, page) ? base::encode(text, page) : std::string(byteOrderMark).append(text);
}

std::string decodeLossless(std::string_view bytes, base::CodePage page) {
    if (bytes.starts_with(byteOrderMark)) return std::string(bytes.substr(byteOrderMark.size()));
    return base::decode(bytes, page);
}

/// The lines of the file, each in the form in which its kind is stored.
class Lines {
public:
    Lines(std::string bytes, std::string name) : reader_(std::move(bytes), std::move(name)) {
        base::FieldReader ahead = reader_;
        try {
            ahead.skipLines(linesBeforeLanguage);
            page_ = base::oemPage(unquoted(base::trim(ahead.line())));
        } catch (const base::Error&) {
            // A file without a language line ends before it is needed; the lines before it are still taken.
        }
    }

    bool atEnd() const { return reader_.atEnd(); }
    Tokens values() { return Tokens(reader_.line()); }
    std::string oemText() { return decodeLossless(trimmed(), page_); }
    std::string quotableOemText() { return unquoted(oemText()); }
    std::string ansiText() { return decodeLossless(unquoted(trimmed()), base::ansiPage(page_)); }
    std::string password() { return decodeLossless(scrambled(reader_.line()), page_); }

    void integers(std::span<int> targets) {
        Tokens line = values();
        for (int& target : targets) target = line.integer();
    }

private:
    std::string trimmed() { return base::trim(reader_.line(), " \t"); }

    base::FieldReader reader_;
    base::CodePage page_ = base::oemPage(VvorSettings{}.languageCode);
};

void readFirstLine(Tokens line, VvorSettings& settings) {
    settings.screenWidth = line.integer();
    settings.screenHeight = line.integer();
    settings.generalFlags = base::Flags<General>(line.integer());
    settings.flagWord2 = line.integer();
    settings.runModeFlags2 = base::Flags<RunMode2>(line.integer());
    settings.runModeFlags = base::Flags<RunMode>(line.integer());
    settings.outputFlags = base::Flags<Output>(line.integer());
    settings.bitsPerPixel = line.integer();
    settings.runModeSelection = static_cast<VariantMode>(line.integer());
    settings.feedbackFlags = base::Flags<Feedback>(line.integer());
}

void readExerciseLines(Lines& lines, VvorSettings& settings) {
    readFirstLine(lines.values(), settings);
    settings.storedSeed = lines.values().number();
    settings.runSeed = lines.values().number();
    settings.backupTarget = lines.ansiText();
    lines.integers(settings.reserved5);
    Tokens cancelKey = lines.values();
    settings.cancelKeyModifier = cancelKey.integer();
    settings.cancelKeyScanCode = cancelKey.integer();
    Tokens reserved = lines.values();
    settings.reserved7Count = reserved.integer();
    settings.reserved7Value = reserved.number();
    settings.reserved8 = lines.ansiText();
    settings.reserved9 = lines.ansiText();
    for (std::string& path : settings.paths) path = lines.oemText();
    settings.languageCode = lines.ansiText();
    settings.menuRestoreKey = lines.ansiText();
    std::vector<std::string> helpAndTools = base::split(lines.ansiText(), ',');
    helpAndTools.resize(3);
    settings.helpLanguage = unquoted(helpAndTools[1]);
    settings.toolFlags = base::Flags<Tool>(base::leadingInt(helpAndTools[2]));
    settings.outputTag = lines.quotableOemText();
    settings.soundBaseDir = lines.quotableOemText();
}

void readMainProgramLines(Lines& lines, VvorSettings& settings) {
    settings.settingsPassword = lines.password();
    settings.reserved31 = lines.values().integer();
    lines.integers(settings.menuLockMasks);
    settings.lockSetName = lines.quotableOemText();
    settings.standardLockSetName = lines.quotableOemText();
    if (lines.atEnd()) return;
    for (Rgb& colour : settings.windowColours) {
        Tokens line = lines.values();
        for (std::uint8_t* part : {&colour.red, &colour.green, &colour.blue}) *part = line.integer();
    }
    settings.sourceFolder = lines.oemText();
}

std::string commaList(std::span<const int> values) {
    std::vector<std::string> texts;
    for (const int value : values) texts.push_back(std::to_string(value));
    return base::join(texts, ",");
}

}  // namespace

std::string VvorSettings::file(Path folder, std::string_view name) const {
    return base::joinPath(path(folder), name);
}

std::string VvorSettings::reportsFolder() const {
    const std::string& pattern = path(Path::ReportTarget);
    const std::string folder = isPortName(pattern) ? "" : base::folderOf(pattern);
    if (!folder.empty()) return base::withSeparator(folder);
    return file(Path::Results, reportsFolderName(path(Path::Results)) + "\\");
}

std::string resultsFolderName(std::string_view resultsFolder, std::string_view name) {
    // A data folder makes its folders in lower case: a path that names one in capitals would name one that a file
    // system that tells the cases apart does not find.
    const std::vector<std::string> made = base::listFolders(resultsFolder, name);
    return made.empty() || std::ranges::find(made, name) != made.end() ? std::string(name) : made.front();
}

std::string reportsFolderName(std::string_view resultsFolder) {
    return resultsFolderName(resultsFolder, "R");
}

std::string VvorSettings::printoutsFolder() const {
    return file(Path::Results, "printouts\\");
}

bool isPortName(std::string_view name) {
    const std::string port = base::upper(name);
    return port.size() == 5 && (port.starts_with("COM") || port.starts_with("LPT")) && port[3] >= '1' &&
           port[3] <= '9' && port[4] == ':';
}

std::string VvorSettings::textDir() const {
    return file(Path::TextBase, languageCode + '\\');
}

std::string VvorSettings::sharedSound(std::string_view name) const {
    return base::joinPath(soundBaseDir, "all\\").append(name);
}

std::string vvorPath(std::string_view vvorDirectory) {
    return base::joinPath(vvorDirectory, "VVOR");
}

VvorSettings ReadVvor(std::string_view vvorDirectory, VvorExtent extent) {
    VvorSettings settings;
    ReadVvor(vvorDirectory, settings, extent);
    return settings;
}

void ReadVvor(std::string_view vvorDirectory, VvorSettings& settings, VvorExtent extent) {
    const std::string path = vvorPath(vvorDirectory);
    parseVvor(base::readFile(path), settings, extent, path);
}

void WriteVvor(std::string_view vvorDirectory, const VvorSettings& settings) {
    base::writeFile(vvorPath(vvorDirectory), vvorBytes(settings));
}

VvorSettings parseVvor(std::string bytes, VvorExtent extent, std::string name) {
    VvorSettings settings;
    parseVvor(std::move(bytes), settings, extent, std::move(name));
    return settings;
}

void parseVvor(std::string bytes, VvorSettings& settings, VvorExtent extent, std::string name) {
    Lines lines(std::move(bytes), std::move(name));
    readExerciseLines(lines, settings);
    if (extent == VvorExtent::Whole) readMainProgramLines(lines, settings);
}

std::string vvorBytes(const VvorSettings& s) {
    const auto oem = [&](std::string_view text) { return encodeLossless(text, s.codePage()); };
    const auto ansi = [&](std::string_view text) { return encodeLossless(text, base::ansiPage(s.codePage())); };
    std::vector<std::string> lines{
        base::fieldLine(s.screenWidth, s.screenHeight, s.generalFlags.word(), s.flagWord2, s.runModeFlags2.word(),
                        s.runModeFlags.word(), s.outputFlags.word(), s.bitsPerPixel,
                        static_cast<int>(s.runModeSelection), s.feedbackFlags.word()),
        base::format("%11.4f", s.storedSeed),
        base::format("%11.4f", s.runSeed),
        base::fieldText(ansi(s.backupTarget)),
        commaList(s.reserved5),
        base::fieldLine(s.cancelKeyModifier, s.cancelKeyScanCode),
        base::format("%d,%f", s.reserved7Count, s.reserved7Value),
        base::fieldText(ansi(s.reserved8)),
        base::fieldText(ansi(s.reserved9)),
    };
    for (const std::string& path : s.paths) lines.push_back(oem(path));
    lines.insert(lines.end(), {ansi(s.languageCode), ansi(s.menuRestoreKey),
                               "0," + ansi(s.helpLanguage) + ',' + std::to_string(s.toolFlags.word()), oem(s.outputTag),
                               oem(s.soundBaseDir), scrambled(oem(s.settingsPassword)), std::to_string(s.reserved31),
                               commaList(s.menuLockMasks), oem(s.lockSetName), oem(s.standardLockSetName)});
    for (const Rgb colour : s.windowColours) lines.push_back(base::fieldLine(colour.red, colour.green, colour.blue));
    lines.push_back(oem(s.sourceFolder));
    return base::joinLines(lines);
}

std::string UnquoteOrTransform(std::string_view bytes) {
    return bytes.starts_with('"') && bytes.ends_with('"') ? base::replace(bytes, "\"", "") : scrambled(bytes);
}

}  // namespace formats
