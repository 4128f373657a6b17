#include "runtime/run/media_files.h"

#include <algorithm>
#include <optional>

#include "base/error.h"
#include "base/number.h"
#include "base/path.h"
#include "base/text.h"
#include "formats/gxx.h"
#include "runtime/run/errors.h"
#include "runtime/run/profile.h"
#include "runtime/run/require.h"

namespace runtime {

PictureSetName pictureSetName(Session& session, std::string_view name, PictureSetNaming naming) {
    constexpr std::string_view placeholder = "_X.";
    const std::string plain = base::upper(base::trim(name));
    const bool bitmaps = naming == PictureSetNaming::Bitmaps;
    if (bitmaps ? plain.starts_with(placeholder) : !base::contains(plain, placeholder)) return {plain};

    const std::string path = session.exchangeFile(formats::gxxFileName);
    checkFile(session, path, session.profile.errors.reading.pictureSet);
    const std::string code =
        formats::readGXX(path, formats::CodeList::PictureSets).chosen(formats::CodeList::PictureSets);
    const std::string chosen = base::replace(plain, placeholder, "_" + code + ".");
    return {bitmaps ? base::replace(chosen, "TRF", "BMP") : chosen, code};
}

std::string fnxfile(Session& session, std::string_view name) {
    return pictureSetName(session, name, PictureSetNaming::Marked).name;
}

std::string chooseListCode(std::string& file, std::string_view extension, const std::vector<std::string>& codes,
                           size_t mostCodes, base::Random& random, CodeFault fault) {
    file = base::upper(base::trim(file));
    std::string code = "q";
    for (const std::string& each : codes) {
        if (base::contains(file, "_" + each + ".")) code = each;
    }
    const int count = static_cast<int>(std::min(codes.size(), mostCodes));
    // Too few codes are error 111 of the program's own, reported as any other error unless only a box is asked for.
    const auto noCode = [fault] {
        if (fault == CodeFault::BoxOnly) throw boxOnly("Error 111");
        throw base::Error(base::ErrorCode::ApplicationDefined);
    };
    std::optional<std::string> taken;
    if (file.ends_with("X" + std::string(extension))) {
        if (count < 1) noCode();
        taken = codes[0];
    } else if (file.ends_with("Y" + std::string(extension))) {
        if (count < 2) noCode();
        taken = codes[static_cast<size_t>(random.below(count - 1) + 1)];
    }
    if (taken) {
        code = *taken;
        file = file.substr(0, file.size() - extension.size() - 1) + code + std::string(extension);
    }
    return code;
}

vec::VecFile loadPictures(Session& session, std::string_view path, const vec::Selection& selection) {
    if (session.profile.errors.pictureFilesChecked)
        checkFile(session, path, session.profile.errors.reading.pictureFile);
    const Place place(session, session.whereabouts.place, path);
    return vec::fngrafin(path, session.random, selection, session.profile.loader, session.codePage());
}

fonts::StrokeFont loadStrokeFont(const Session& session, std::string_view name) {
    const std::string path = session.file(formats::Path::VectorPictures, name);
    const ErrorStyle& style = session.profile.errors;
    if (style.pictureFilesChecked && style.strokeFontsChecked) checkFile(session, path);
    return fonts::StrokeFont::LoadFont(path);
}

bool needsEvenScale(std::string_view pictureFile) {
    return base::upper(pictureFile).starts_with("TRAF");
}

SizedBitmap loadBitmap(const Scale& scale, const std::string& path, DesignSize largest, platform::Colour behind) {
    auto picture = platform::Canvas::load(base::resolvePath(path), behind);
    if (!picture) throw base::Error(base::ErrorCode::InvalidPicture, path);
    const double zoom = std::min({scale.scaleX(1), scale.scaleX(largest.width) / picture->width(),
                                  scale.scaleY(largest.height) / picture->height()});
    const platform::Size size{base::toInt(picture->width() * zoom), base::toInt(picture->height() * zoom)};
    return {std::move(*picture), zoom, size};
}

std::string ReplacePathVariables(const formats::VvorSettings& settings, std::string_view name, PathJoin join) {
    std::string path(name);
    const auto replace = [&](const char* variable, const std::string& folder) {
        const bool endsWithSeparator = !folder.empty() && (folder.back() == '\\' || folder.back() == '/');
        if (join == PathJoin::OneSeparator && endsWithSeparator) {
            for (const char* separator : {"\\", "/"})
                path = base::replace(path, variable + std::string(separator), folder);
        }
        path = base::replace(path, variable, folder);
    };
    for (const char* variable : {"@ws", "@WS"}) replace(variable, settings.path(formats::Path::Sounds));
    for (const char* variable : {"@wu", "@WU"}) replace(variable, settings.soundBaseDir);
    return path;
}

}  // namespace runtime
