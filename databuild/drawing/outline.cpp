#include "databuild/drawing/outline.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H

#include <stdexcept>
#include <string>

namespace databuild {
namespace {

using platform::PointF;

/// Receives a glyph's lines and curves from FreeType.
struct Flattener {
    double scale = 1;
    int curveSteps = 1;
    std::vector<Contour> contours;

    PointF point(const FT_Vector* at) const {
        return {scale * static_cast<double>(at->x), -scale * static_cast<double>(at->y)};
    }

    /// A Bézier curve of any degree from the last corner.
    int curve(std::initializer_list<const FT_Vector*> rest) {
        std::vector<PointF> controls{contours.back().back()};
        for (const FT_Vector* at : rest) controls.push_back(point(at));
        const int steps = rest.size() == 1 ? 1 : curveSteps;
        for (int step = 1; step <= steps; ++step) {
            const double t = 1.0 * step / steps;
            std::vector<PointF> p = controls;
            for (std::size_t count = p.size() - 1; count > 0; --count) {
                for (std::size_t i = 0; i < count; ++i) {
                    p[i] = {(1 - t) * p[i].x + t * p[i + 1].x, (1 - t) * p[i].y + t * p[i + 1].y};
                }
            }
            contours.back().push_back(p[0]);
        }
        return 0;
    }

    static Flattener& of(void* self) { return *static_cast<Flattener*>(self); }
};

constexpr FT_Outline_Funcs flatten{
    .move_to =
        [](const FT_Vector* to, void* self) {
            Flattener::of(self).contours.push_back({Flattener::of(self).point(to)});
            return 0;
        },
    .line_to = [](const FT_Vector* to, void* self) { return Flattener::of(self).curve({to}); },
    .conic_to =
        [](const FT_Vector* a, const FT_Vector* to, void* self) {
            return Flattener::of(self).curve({a, to});
        },
    .cubic_to =
        [](const FT_Vector* a, const FT_Vector* b, const FT_Vector* to, void* self) {
            return Flattener::of(self).curve({a, b, to});
        },
};

}  // namespace

struct OutlineFont::Face {
    FT_Library library = nullptr;
    FT_Face face = nullptr;

    ~Face() { FT_Done_FreeType(library); }
};

OutlineFont::OutlineFont(const std::filesystem::path& file) : face_(std::make_unique<Face>()) {
    if (FT_Init_FreeType(&face_->library) != 0 || FT_New_Face(face_->library, file.c_str(), 0, &face_->face) != 0) {
        throw std::runtime_error("cannot read the font " + file.string());
    }
}

OutlineFont::~OutlineFont() = default;

std::vector<Contour> OutlineFont::outline(char32_t character, double size, int curveSteps) const {
    const FT_Face face = face_->face;
    const FT_UInt glyph = FT_Get_Char_Index(face, character);
    Flattener flattener{size / face->units_per_EM, curveSteps};
    if (glyph == 0 || FT_Load_Glyph(face, glyph, FT_LOAD_NO_SCALE) != 0 ||
        FT_Outline_Decompose(&face->glyph->outline, &flatten, &flattener) != 0) {
        throw std::runtime_error("the font has no outline for character " + std::to_string(character));
    }
    for (Contour& contour : flattener.contours) {
        if (contour.size() > 1 && contour.back() == contour.front()) contour.pop_back();
    }
    return flattener.contours;
}

}  // namespace databuild
