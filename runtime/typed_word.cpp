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

void acceptWords(platform::TextBox& box, const Session& session, std::function<void()> onEnter) {
    // Enter that is still held from the task before must not hand in an empty answer.
    box.onKeyDown = [](platform::KeyEvent& key) {
        if (key.code == platform::key::enter && key.repeat) key.swallow();
    };
    box.onChar = [&box, &session, onEnter = std::move(onEnter)](platform::CharEvent& typed) {
        const char32_t character = typed.character;
        if (belongsInWord(character) || character == platform::key::backspace) return;
        if (character == ' ' && !box.text().empty()) return;
        typed.swallow();
        character == platform::key::enter ? onEnter() : playWarn(session);
    };
}

}  // namespace runtime
