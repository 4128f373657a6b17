#include "runtime/parts/choice_list.h"

#include <algorithm>

#include "base/text.h"
#include "runtime/form/fitting.h"
#include "runtime/run/errors.h"
#include "runtime/run/feedback.h"

namespace runtime {

ChoiceList::ChoiceList(ExerciseForm& form, std::function<void(int)> onChoose)
    : FormPart(form), form_(form), onChoose_(std::move(onChoose)) {}

void ChoiceList::open(std::vector<std::string> items, const ChoiceLayout& layout) {
    require(!items.empty(), "there is nothing to choose from");
    items_ = std::move(items);
    layout_ = layout;
    const Scale& scale = form_.scale();
    width_ = scale.scaleX(layout.width);
    if (const auto& fit = layout.fit) {
        double widest = scale.scaleX(fit->atLeast);
        for (const std::string& item : items_) widest = std::max<double>(widest, platform::textWidth(fit->font, item));
        width_ = widest + scale.scaleX(20);
        if (fit->atMost > 0) width_ = std::min(width_, scale.scaleX(fit->atMost));
    }
    left_ = scale.mapX(layout.left) - (layout.centred ? width_ / 2 : 0);
    selected_ = std::min(selected_, rows() - 1);
    open_ = true;
    if (layout_.highlight) {
        for (int row = 0; row < rows(); ++row) paintRow(row);
    } else {
        drawFrame(layout_.frameColour);
    }
}

void ChoiceList::print(const platform::Font& font, platform::Colour colour, double inset) {
    constexpr int clearOfFrame = 6;
    for (int row = 0; row < rows(); ++row) {
        const std::string& text = items_[row];
        const platform::Font fitted = fittedFont(font, text, platform::toPixel(width_) - clearOfFrame);
        const double left = left_ + (width_ - platform::textWidth(fitted, text)) / 2;
        form_.canvas().drawText({left, rowTop(row) + form_.scale().scaleY(inset)}, text, fitted, colour);
    }
}

bool ChoiceList::takeKey(platform::KeyEvent& key) {
    if (!open_) return false;
    switch (key.code) {
        case platform::key::up:
        case platform::key::left:
            select(layout_.highlight ? (selected_ + rows() - 1) % rows() : std::max(selected_ - 1, 0));
            break;
        case platform::key::down:
        case platform::key::right:
            select(layout_.highlight ? (selected_ + 1) % rows() : std::min(selected_ + 1, rows() - 1));
            break;
        case platform::key::tab:
            select((selected_ + (key.held.shift ? rows() - 1 : 1)) % rows());
            break;
        case platform::key::enter:
            // Still held from the screen before, it must not answer a task that nobody has seen yet.
            if (!key.repeat) choose();
            break;
        default:
            // A highlighting list leaves keys that are no initial, such as F1, to the form.
            if (layout_.highlight && !base::isDigit(static_cast<char32_t>(key.code)) &&
                (key.code < 'A' || key.code > 'Z')) {
                return false;
            }
            selectByInitial(base::upper(static_cast<char32_t>(key.code)));
    }
    return true;
}

bool ChoiceList::takeMouseDown(const platform::MouseEvent& mouse) {
    if (!open_) return false;
    const int row = rowAt(mouse.position);
    if (row < 0 && passesOutside_) return false;
    if (layout_.highlight) {
        if (row >= 0) select(row);
    } else if (row == selected_) {
        choose();
    } else if (row >= 0) {
        select(row);
    }
    return true;
}

bool ChoiceList::takeDoubleClick(const platform::MouseEvent& mouse) {
    if (!open_) return false;
    if (rowAt(mouse.position) == selected_) choose();
    return true;
}

void ChoiceList::choose() {
    if (!open_) return;
    open_ = false;
    onChoose_(selected_);
}

void ChoiceList::pointAt(int row, platform::Colour colour) {
    pfeil(form_, {left_ - form_.scale().scaleX(10), rowTop(row + 0.5)}, colour);
}

void ChoiceList::pointFromRight(int row, platform::Colour colour) {
    pfeil(form_, {left_ + width_ + form_.scale().scaleX(5), rowTop(row + 0.5)}, colour, arrowFromRight);
}

double ChoiceList::rowTop(double row) const {
    return form_.scale().mapY(layout_.top + row * layout_.rowHeight);
}

int ChoiceList::rowAt(platform::Point pixel) const {
    if (pixel.x <= left_ || pixel.x >= left_ + width_ || pixel.y <= rowTop(0)) return -1;
    for (int row = 0; row < rows(); ++row) {
        if (pixel.y < rowTop(row + 1)) return row;
    }
    return -1;
}

void ChoiceList::select(int row) {
    if (layout_.highlight) {
        const int before = selected_;
        selected_ = row;
        paintRow(before);
        return paintRow(row);
    }
    drawFrame(form_.backColour());
    selected_ = row;
    drawFrame(layout_.frameColour);
}

void ChoiceList::selectByInitial(char32_t initial) {
    for (int ahead = 1; ahead <= rows(); ++ahead) {
        const int row = (selected_ + ahead) % rows();
        if (base::upper(base::characterAt(base::trim(items_[row]), 0)) == initial) return select(row);
    }
    if (!layout_.highlight) playWarn(form_.session());
}

void ChoiceList::drawFrame(platform::Colour colour) {
    form_.canvas().box({left_, rowTop(selected_)}, {left_ + width_, rowTop(selected_ + 1)}, colour);
}

void ChoiceList::paintRow(int row) {
    const ChoiceLayout::Highlight& look = *layout_.highlight;
    const bool chosen = row == selected_;
    const platform::Colour back = chosen ? platform::Colour{0, 0, 128} : platform::colours::white;
    const platform::Colour ink = chosen ? platform::colours::white : platform::colours::black;
    const double top = rowTop(row);
    const double bottom = rowTop(row + 1);
    form_.canvas().fillBox({left_, top}, {left_ + width_, bottom}, back);
    const std::string& text = items_[row];
    constexpr int margin = 3;
    const platform::Font fitted = fittedFont(look.font, text, platform::toPixel(width_) - 2 * margin);
    const double textWidth = platform::textWidth(fitted, text);
    const double left = look.leftAligned ? left_ + margin : left_ + width_ - margin - textWidth;
    form_.canvas().drawText({left, top + form_.scale().scaleY(look.inset)}, text, fitted, ink);
}

void pfeil(ExerciseForm& form, platform::PointF tip, platform::Colour colour, const ArrowStyle& style) {
    const double ahead = style.points == ArrowStyle::Points::Right ? -1 : 1;
    const auto at = [&](double back, double down) {
        return tip + platform::PointF(ahead * form.scale().scaleX(back), form.scale().scaleY(down));
    };
    const double shaft = style.shaftHalf;
    const std::initializer_list<platform::PointF> corners{tip,           at(10, -10),   at(10, -shaft), at(30, -shaft),
                                                          at(30, shaft), at(10, shaft), at(10, 10)};
    if (style.filled) {
        form.canvas().polygon(corners, colour, colour);
    } else {
        // A hairline outline all but vanishes on a large screen.
        form.canvas().polygon(corners, {colour, form.scale().pixelSize()});
    }
}

}  // namespace runtime
