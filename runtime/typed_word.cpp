#include "runtime/typed_word.h"

#include "base/text.h"
#include "runtime/feedback.h"

namespace runtime {
namespace {

bool belongsInWord(char32_t character) {
    constexpr std::u32string_view umlauts = U"ÄÖÜäöü";
    return (character >= 'a' && character <= 'z') || (character >= 'A' && character <= 'Z') ||
           base::isDigit(character) || umlauts.find(character) != umlauts.npos;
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

}  // namespace runtime
