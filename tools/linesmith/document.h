#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/code_page.h"
#include "base/error.h"
#include "platform/colour.h"
#include "platform/geometry.h"
#include "vector/raw_vec_file.h"

/// The picture editor's logic, without windows: the open file, its objects as text, the scales and the captions.
namespace linesmith {

/// The highest object number that the editor can hold.
inline constexpr int mostObjects = 201;

/// A picture file as the editor holds it: the lines as read (OEM bytes), which are written back unchanged but for the
/// objects that were edited.
struct Document {
    std::string path;
    vec::RawVecFile file;
    base::CodePage page = base::CodePage::Oem850;

    /// The header count less one: the last object that can be shown. A file of no objects gives -1.
    int lastObject() const { return static_cast<int>(file.objects.size()) - 1; }
    /// Its command lines and its end line, one to a line ("\n" between them).
    std::string objectText(int object) const;
    /// Takes the text box into the object. Empty lines are left out; the first line that begins with "*" is the end
    /// line and ends the object, so that what follows it can never run into the next object. Returns false when
    /// something stood after the end line and was left out.
    bool takeText(int object, std::string_view text);
    /// The object's command lines joined, as the interpreter reads them.
    std::string commands(int object) const;
};

/// Whether two files hold the same lines, so that writing one where the other was read changes nothing.
bool sameLines(const vec::RawVecFile& one, const vec::RawVecFile& other);

/// Throws base::Error: what cannot be read, a header without a count, more than the editor holds.
Document loadDocument(const std::string& path, base::CodePage page = base::CodePage::Oem850);
/// Replaces the file in one step; on a failure the old file stays whole. Throws base::Error.
void saveDocument(const Document& document, const std::string& path);
/// One object as a file of its own, under the header's options.
void saveObject(const Document& document, int object, const std::string& path);

/// Traffic signs are drawn at even scales.
bool isTrafficFile(std::string_view path);
/// Alphabets and files that ask for it are shown twelve objects a page.
bool showsGrid(std::string_view path, const vec::RawVecFile& file);
/// The scale for a picture designed on a 640 x 480 screen: the basic scale rounded, times the smaller of the two
/// ratios; for traffic signs rounded and made even.
double adaptScale(double basic, platform::Size screen, bool trafficFile);
/// The all-objects view's scale: only the width ratio, nothing rounded.
double viewScale(double basic, platform::Size screen, bool adapted);

/// One page of the all-objects view.
struct Page {
    std::string caption;
    std::vector<int> objects;
};
inline constexpr int objectsPerGridPage = 12;
/// The page that starts with `first`; no objects when `first` is past the last.
Page allObjectsPage(int first, int lastObject, bool grid);
/// Where the objects of a grid page start, in design pixels, by their place on the page.
platform::Point gridPlace(int index);

/// The lines of the scale information window.
const std::vector<std::string>& scaleInformation();

/// The window title for a loaded file and its number of objects; without a file, the program's name alone.
std::string windowTitle(const std::optional<std::string>& path, int lastObject);
/// The report of a failure that ends the program: its place, the error and the file it was working on.
std::string errorReport(std::string_view place, const base::Error& error, const std::string& currentFile);
/// The question before unsaved changes would be dropped, and its answers, in the language of the settings.
struct SaveQuestion {
    std::string text;
    std::string yes;
    std::string no;
    std::string cancel;
};
SaveQuestion saveQuestion(std::string_view languageCode, std::string_view fileName);

inline constexpr std::string_view pictureFaultTitle = "Fehler in Zpaint-Objekt";
inline constexpr std::string_view pictureFault =
    "Unvollständiger Befehl ?\nfehlt die Endemarke ,*,   ?\nfehlt ein Komma?";

/// The colours of pictures: the 16 standard ones, the 64-colour table that headers pick from, and those in force.
struct Colours {
    std::array<platform::Colour, 17> standard{};
    std::array<platform::Colour, 65> table{};
    std::array<platform::Colour, 17> current{};

    /// Reads "stdvga16" and "stdvga64" of the system folder. Throws base::Error.
    static Colours read(const std::string& systemFolder);
    /// The header's own colours, or the standard ones. A changed table entry stays changed. Throws base::Error.
    void useHeader(const std::string& options);
};

/// Where the caret goes in the text box `text` to stand before the command that begins at `position` of the joined
/// command lines: line breaks and empty lines are passed over.
int caretBefore(std::string_view text, int position);

}  // namespace linesmith
