#include "vector/interpreter.h"

#include <cmath>

#include "base/error.h"
#include "platform/message_box.h"
#include "vector/drawing.h"

namespace vec {

Interpreter::Interpreter(const Dialect& dialect, base::Random& random) : dialect_(dialect), random_(&random) {
    memory_.points.resize(static_cast<size_t>(dialect.storedPoints()));
}

platform::PointF Interpreter::zpaint(platform::Canvas& canvas, const Picture& picture,
                                     std::span<const platform::Colour> palette, const Placement& placement) {
    Drawing drawing(canvas, picture, palette, placement, dialect_, memory_, *random_);
    try {
        while (drawing.step()) {
        }
    } catch (const base::Error&) {
        if (!dialect_.stopAtFault) throw;
        if (dialect_.faultBox) {
            platform::messageBox("Unvollständiger Befehl ?\nfehlt die Endemarke ,*,   ?", "Fehler in Zpaint-Objekt");
        }
    }
    return drawing.position();
}

std::unique_ptr<Steps> Interpreter::begin(platform::Canvas& canvas, const Picture& picture,
                                          std::span<const platform::Colour> palette, const Placement& placement) {
    return std::make_unique<Steps>(canvas, picture, std::vector(palette.begin(), palette.end()), placement, dialect_,
                                   memory_, *random_);
}

Steps::Steps(platform::Canvas& canvas, Picture picture, std::vector<platform::Colour> palette,
             const Placement& placement, const Dialect& dialect, Memory& memory, base::Random& random)
    : picture_(std::move(picture)), palette_(std::move(palette)), placement_(placement) {
    drawing_ = std::make_unique<Drawing>(canvas, picture_, palette_, placement_, dialect, memory, random);
}

Steps::~Steps() = default;

bool Steps::next() {
    return drawing_->step();
}

int Steps::readPosition() const {
    return drawing_->readPosition();
}

platform::PointF zpoint(platform::PointF from, double length, double direction, double scale) {
    return zpoint(from, length, direction, scale, scale);
}

platform::PointF zpoint(platform::PointF from, double length, double direction, double scale, double scaleY) {
    return {from.x + scale / 4 * length * std::cos(radians(direction)),
            from.y - scaleY / 4 * length * std::sin(radians(direction))};
}

}  // namespace vec
