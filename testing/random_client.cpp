#include "testing/random_client.h"

#include <array>

#include "base/text.h"
#include "platform/controls.h"

namespace test {

namespace key = platform::key;

void RandomClient::act() {
    const int percent = random_.below(100);
    if (percent < 20) return player_.press(random_.chance(0.6) ? key::enter : key::space);
    if (percent < 35) return pressKey();
    if (percent < 47) return typeWord();
    if (percent < 77) return useMouse();
    player_.wait(percent < 95 ? random_.unit() / 2 : random_.unit() * 6);
}

bool RandomClient::cancel() {
    for (int attempt = 0; attempt < 300 && !player_.ended() && !player_.messageBox(); ++attempt) {
        player_.press('X', {.alt = true});
        player_.wait(0.1);
        if (!player_.messageBox()) act();
    }
    return player_.ended();
}

void RandomClient::pressKey() {
    static constexpr std::array keys{key::left, key::right, key::up,   key::down,      key::tab,    key::f1,
                                     key::f2,   key::f3,    key::f4,   key::f5,        key::home,   key::end,
                                     key::del,  key::pad0,  key::ctrl, key::backspace, key::pageUp, key::pageDown};
    const int code = random_.pick(keys);
    const platform::Modifiers held{.shift = random_.chance(0.1)};
    for (int downs = random_.chance(0.1) ? 5 : 1; downs > 0; --downs) player_.keyDown(code, held);
    player_.keyUp(code, held);
}

void RandomClient::typeWord() {
    static constexpr std::array<std::u32string_view, 4> alphabets{U"0123456789", U"0123456789.,-+*/=% ", U"abjny",
                                                                  U"abcdefghijklmnopqrstuvwxyzäÖßé\"'€"};
    const std::u32string_view alphabet = random_.pick(alphabets);
    for (int length = random_.between(1, random_.chance(0.05) ? 30 : 4); length > 0; --length) {
        player_.type(base::toUtf8(random_.pick(alphabet)));
    }
}

void RandomClient::useMouse() {
    const platform::Point position = target();
    player_.moveMouse(position);
    const int percent = random_.below(100);
    if (percent < 70) return player_.click(position);
    if (percent < 85) return player_.doubleClick(position);
    if (percent < 90) return player_.click(position, platform::MouseButton::Right);
    player_.mouseDown(position);
    player_.wait(random_.unit());
    player_.mouseUp(target());
}

platform::Point RandomClient::target() {
    platform::Point position{random_.below(screen_.width), random_.below(screen_.height)};
    if (random_.chance(0.4)) {
        const auto controls = player_.controls();
        if (!controls.empty()) position = random_.pick(controls)->bounds().centre();
    } else if (random_.chance(0.5)) {
        const auto texts = player_.texts();
        if (!texts.empty()) position = random_.pick(texts).bounds.centre();
    }
    const platform::Point middle{screen_.width / 2, screen_.height / 2};
    const bool nearCancelField =
        position.x > middle.x + playArea_.width / 4 && position.y < middle.y - playArea_.height * 5 / 12;
    return nearCancelField ? middle : position;
}

}  // namespace test
