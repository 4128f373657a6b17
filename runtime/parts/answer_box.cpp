#include "runtime/parts/answer_box.h"

#include "base/code_page.h"
#include "base/text.h"
#include "runtime/run/feedback.h"

namespace runtime {
namespace {

bool belongsInWord(char32_t character) {
    constexpr std::u32string_view umlauts = U"ÄÖÜäöü";
    return (character >= 'a' && character <= 'z') || (character >= 'A' && character <= 'Z') ||
           base::isDigit(character) || umlauts.find(character) != umlauts.npos;
}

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

void acceptOnly(platform::TextBox& box, const Session& session, std::function<bool(char32_t)> allowed,
                std::function<void()> onEnter) {
    // Enter that is still held from the task before must not hand in an empty answer.
    box.onKeyDown = [](platform::KeyEvent& key) {
        if (key.code == platform::key::enter && key.repeat) key.swallow();
    };
    box.onChar = [&session, allowed = std::move(allowed), onEnter = std::move(onEnter)](platform::CharEvent& typed) {
        const char32_t character = typed.character;
        if (allowed(character) || character == platform::key::backspace) return;
        typed.swallow();
        character == platform::key::enter ? onEnter() : playWarn(session);
    };
}

void acceptWords(platform::TextBox& box, const Session& session, std::function<void()> onEnter) {
    const auto allowed = [&box](char32_t typed) {
        return belongsInWord(typed) || (typed == ' ' && !box.text().empty());
    };
    acceptOnly(box, session, allowed, std::move(onEnter));
}

void acceptDigits(platform::TextBox& box, const Session& session, std::function<void()> onEnter) {
    acceptOnly(box, session, base::isDigit, std::move(onEnter));
}

void enterAsStored(platform::TextBox& box, const Session& session) {
    box.onChar = [&session](platform::CharEvent& typed) {
        if (typed.character < ' ') return;
        if (!base::hasStoredForm(typed.character, session.codePage())) {
            typed.swallow();
            return playWarn(session);
        }
        typed.replaceBy(base::codePoints(base::storedForm(typed.character, session.codePage())));
    };
}

void acceptNumbers(platform::TextBox& box, const Session& session, const NumberStyle& style) {
    std::u32string allowedKeys = U"oO_-0123456789";
    if (style.decimals > 0) allowedKeys += U".,";
    if (style.fractions) allowedKeys += U"/ ";

    const auto allowed = [allowedKeys](char32_t typed) { return allowedKeys.find(typed) != allowedKeys.npos; };
    acceptOnly(box, session, allowed, [] {});
    box.onChange = [&box, &session, style] { numberTextFilter(box, session, style.decimals); };
}

}  // namespace runtime
