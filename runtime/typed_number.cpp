#include "runtime/typed_number.h"

#include "runtime/feedback.h"
#include "runtime/typed_word.h"

namespace runtime {
namespace {

constexpr size_t none = std::string_view::npos;

/// The position of a second separator, an inner minus sign or a decimal too many.
size_t firstMisfit(std::string_view text, int decimals) {
    size_t separator = none;
    for (size_t index = 0; index < text.size(); ++index) {
        if (text[index] == '.' || text[index] == ',') {
            if (separator != none) return index;
            separator = index;
        } else if (index > 0 && (text[index] == '-' || text[index] == '_')) {
            return index;
        }
    }
    const bool tooManyDecimals = separator != none && static_cast<int>(text.size() - separator) - 1 > decimals;
    return tooManyDecimals ? text.size() - 1 : none;
}

/// Takes out one character; the change that this makes looks for the next.
void numberTextFilter(platform::TextBox& box, const Session& session, int decimals) {
    std::string text = box.text();
    const size_t misfit = firstMisfit(text, decimals);
    if (misfit == none) return;
    box.setText(text.erase(misfit, 1));
    box.setCaret(static_cast<int>(misfit));
    playWarn(session);
}

}  // namespace

void acceptNumbers(platform::TextBox& box, const Session& session, const NumberStyle& style) {
    std::u32string allowedKeys = U"oO_-0123456789";
    if (style.decimals > 0) allowedKeys += U".,";
    if (style.fractions) allowedKeys += U"/ ";

    const auto allowed = [allowedKeys](char32_t typed) { return allowedKeys.find(typed) != allowedKeys.npos; };
    acceptOnly(box, session, allowed, [] {});
    box.onChange = [&box, &session, style] { numberTextFilter(box, session, style.decimals); };
}

}  // namespace runtime
