#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/random.h"

#include "fonts/stroke_font.h"
#include "platform/canvas.h"
#include "runtime/run/session.h"
#include "vector/vec_file.h"

/// The pictures and sounds that an exercise's data files name.
namespace runtime {

/// Which names the chosen picture set changes.
enum class PictureSetNaming {
    /// Those that hold "_X.".
    Marked,
    /// Every bitmap name but one that begins with "_X.", where "TRF" also becomes "BMP"; so a name without the mark
    /// still needs the choice of a set. The full-screen programs name their bitmaps so.
    Bitmaps,
};

/// A name for the chosen picture set, and that set's code: empty when the name needed none.
struct PictureSetName {
    std::string name;
    std::string code{};
};
PictureSetName pictureSetName(Session& session, std::string_view name, PictureSetNaming naming);

/// The name of a picture file, with the chosen picture set in place of the X of "_X.".
std::string fnxfile(Session& session, std::string_view name);

/// The regional code of a list file that the alternative names, from the client's codes of its kind. A name that
/// ends in "X" and `extension` takes the first code, one that ends in "Y" one of the others at random, each in place
/// of the letter; any other name keeps the code that it holds as "_code.", or has "q". Only the first `mostCodes` codes
/// are drawn from. The name comes back trimmed and in upper case. Throws where there is no code to take, reported as
/// `fault` says.
enum class CodeFault {
    /// Error 111, reported as the program reports its errors, in the log and its box.
    Reported,
    /// The message box alone.
    BoxOnly,
};
std::string chooseListCode(std::string& file, std::string_view extension, const std::vector<std::string>& codes,
                           size_t mostCodes, base::Random& random, CodeFault fault = CodeFault::Reported);

/// Checks and loads a picture file.
vec::VecFile loadPictures(Session& session, std::string_view path, const vec::Selection& selection = {});

/// The stroke font of that name in the picture folder, checked as the picture files are (ErrorStyle).
fonts::StrokeFont loadStrokeFont(const Session& session, std::string_view name);

/// Traffic signs are drawn at even scales only. See Scale::scaleFontSize.
bool needsEvenScale(std::string_view pictureFile);

/// A bitmap, and how large it is to be drawn on this screen.
struct SizedBitmap {
    platform::Canvas picture;
    double zoom = 1;
    platform::Size size;
};

/// The bitmap grows with the play area's width, keeps its shape and stays within `largest` design pixels. Clear parts
/// become `behind`. Throws InvalidPicture.
SizedBitmap loadBitmap(const Scale& scale, const std::string& path, DesignSize largest, platform::Colour behind);

/// How a folder that a variable stands for meets what follows it in the name.
enum class PathJoin {
    /// Side by side, as written: "@ws\x" gives the folder's own separator and the name's.
    AsWritten,
    /// A separator after the variable is dropped where the folder ends with one, so that a path that is logged or
    /// shown has no doubled separator.
    OneSeparator,
};

/// A sound's name from a data file, with the sound folder for "@ws" and the base of the shared sounds for "@wu".
std::string ReplacePathVariables(const formats::VvorSettings& settings, std::string_view name,
                                 PathJoin join = PathJoin::AsWritten);

}  // namespace runtime
