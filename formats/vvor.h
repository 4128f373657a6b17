#pragma once

#include <array>
#include <string>
#include <string_view>

#include "base/code_page.h"
#include "formats/rgb.h"
#include "formats/vvor_flags.h"

namespace formats {

/// The directory lines, in file order. Up to Exchange they are folders that end with a separator.
enum class Path {
    Programs,
    TextBase,
    Series,
    Results,
    Tables,
    VectorPictures,
    Bitmaps,
    Sounds,
    PersonCodes,
    Exchange,
    NormsTable,
    AlternativesPattern,
    Editor,
    ReportTarget,
    Spare,
};
inline constexpr int pathCount = 15;

/// The windows of the main program that have a background colour of their own.
enum class ColouredWindow { Main, ExerciseBoard, Alternatives, Themes, Feedback, ValueHistory };

/// "VVOR": the settings of the whole suite, which the main program writes before it starts any other program.
struct VvorSettings {
    static constexpr int wholeScreen = -1;
    static constexpr int controlModifier = 4;
    static constexpr int altModifier = 8;

    /// The play area in pixels.
    int screenWidth = wholeScreen;
    int screenHeight = wholeScreen;
    base::Flags<General> generalFlags;
    int flagWord2 = 0;
    base::Flags<RunMode2> runModeFlags2;
    base::Flags<RunMode> runModeFlags;
    base::Flags<Output> outputFlags;
    int bitsPerPixel = 32;
    VariantMode runModeSelection = VariantMode::InTurn;
    base::Flags<Feedback> feedbackFlags;
    double storedSeed = 0;
    double runSeed = 0;
    std::string backupTarget;
    int cancelKeyModifier = altModifier;
    int cancelKeyScanCode = 45;
    std::array<std::string, pathCount> paths;
    std::string languageCode = "USA";
    std::string menuRestoreKey;
    std::string helpLanguage = "USA";
    base::Flags<Tool> toolFlags;
    std::string outputTag;
    std::string soundBaseDir;
    std::string settingsPassword;
    /// Bit i of word k greys item i of menu k. Words 0 to 7 are in force, 8 to 15 are the standard set.
    std::array<int, 16> menuLockMasks{};
    std::string lockSetName;
    std::string standardLockSetName;
    std::array<Rgb, 6> windowColours{white, white, white, white, white, white};
    std::string sourceFolder;

    /// Values that no program gives a meaning; they are only kept.
    std::array<int, 6> reserved5{};
    int reserved7Count = 0;
    double reserved7Value = 0;
    std::string reserved8;
    std::string reserved9;
    int reserved31 = 0;

    std::string& path(Path which) { return paths[static_cast<size_t>(which)]; }
    const std::string& path(Path which) const { return paths[static_cast<size_t>(which)]; }
    /// The file `name` in one of the folders.
    std::string file(Path folder, std::string_view name) const;
    std::string exchangeFile(std::string_view name) const { return file(Path::Exchange, name); }
    /// The language's text folder, with its closing separator.
    std::string textDir() const;
    /// One of the sounds that all exercises share, such as "tusch.wav".
    std::string sharedSound(std::string_view name) const;
    /// Where reports go that are not printed, and printouts where there is no printer, with its closing separator:
    /// the folder of the report pattern, or "R" in the results folder, in the letter case it has there, when the
    /// pattern names a printer.
    std::string reportsFolder() const;
    /// Where printouts go that a machine without a printer makes, with its closing separator: "printouts" in the
    /// results folder, apart from the report files, whatever program prints.
    std::string printoutsFolder() const;
    Rgb windowColour(ColouredWindow window) const { return windowColours[static_cast<size_t>(window)]; }
    /// The OEM page of the language, in which all text files are stored.
    base::CodePage codePage() const { return base::oemPage(languageCode); }
    bool hasValidBitsPerPixel() const { return bitsPerPixel == 8 || bitsPerPixel == 16 || bitsPerPixel == 32; }

    friend bool operator==(const VvorSettings&, const VvorSettings&) = default;
};

/// Exercises and tools need only the first 29 lines; the main program needs 34 or all 41.
enum class VvorExtent { ForExercises, Whole };
inline constexpr int vvorLines = 41;
/// Without the window colours and the source folder.
inline constexpr int vvorLinesWithoutColours = 34;

/// "COM1:" to "COM9:" and "LPT1:" to "LPT9:", which as the report pattern all stand for the default printer.
bool isPortName(std::string_view name);
/// The name of the folder `name` ("R", "VV") in the results folder, spelt as it is there, or as given where it is not
/// there yet.
std::string resultsFolderName(std::string_view resultsFolder, std::string_view name);
/// The name of the reports' folder "R" in the results folder, spelt as it is there.
std::string reportsFolderName(std::string_view resultsFolder);

std::string vvorPath(std::string_view vvorDirectory);
/// Throws base::Error with the path as its detail: InputPastEnd for a short file, otherwise why it cannot be opened.
VvorSettings ReadVvor(std::string_view vvorDirectory, VvorExtent extent = VvorExtent::Whole);
/// The same into `settings`, line by line: a file that ends too early has given them the lines before its end, such as
/// the folder of the error log.
void ReadVvor(std::string_view vvorDirectory, VvorSettings& settings, VvorExtent extent = VvorExtent::Whole);
void WriteVvor(std::string_view vvorDirectory, const VvorSettings& settings);

/// The same on the file's bytes; `name` is what an error calls them.
VvorSettings parseVvor(std::string bytes, VvorExtent extent = VvorExtent::Whole, std::string name = "VVOR");
void parseVvor(std::string bytes, VvorSettings& settings, VvorExtent extent = VvorExtent::Whole,
               std::string name = "VVOR");
std::string vvorBytes(const VvorSettings& settings);

/// The bytes of a field that is stored either plain in quotes or scrambled without them.
std::string UnquoteOrTransform(std::string_view bytes);

}  // namespace formats
