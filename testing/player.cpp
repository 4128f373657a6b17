#include "testing/player.h"

#include <QCoreApplication>
#include <algorithm>
#include <filesystem>
#include <stdexcept>
#include <utility>

#include "base/text.h"
#include "platform/application.h"
#include "platform/event_loop.h"
#include "platform/message_form.h"
#include "platform/qt/application.h"
#include "platform/qt/display_host.h"
#include "platform/screen.h"
#include "platform/sound.h"
#include "testing/fiber.h"

namespace test {

using platform::MouseButton;
using platform::Point;
using platform::RawInput;
using platform::Screen;
using Kind = RawInput::Kind;
namespace key = platform::key;

namespace {

/// Not 0, so that a start time that was never taken shows in a result.
constexpr double firstSecond = 1024;
/// Sums of decimal fractions are not exact; a timer this close to the end of a wait belongs into it.
constexpr double tolerance = 1e-7;

std::time_t parseLocalTime(const std::string& text) {
    std::tm fields{.tm_isdst = -1};
    if (!strptime(text.c_str(), "%Y-%m-%d %H:%M:%S", &fields)) throw std::invalid_argument("not a time: " + text);
    return std::mktime(&fields);
}

struct Sign {
    int key;
    char32_t character;
};
constexpr Sign signs[] = {
    {key::backspace, 8},   {key::tab, 9},       {key::enter, 13},     {key::escape, 27},    {key::space, ' '},
    {key::plus, '+'},      {key::comma, ','},   {key::minus, '-'},    {key::period, '.'},   {key::padTimes, '*'},
    {key::padDivide, '/'}, {key::padPlus, '+'}, {key::padMinus, '-'}, {key::padPoint, '.'},
};

std::u32string characterOf(int code, platform::Modifiers held) {
    if (held.ctrl || held.alt) return {};
    if (code >= 'A' && code <= 'Z') return {static_cast<char32_t>(held.shift ? code : code - 'A' + 'a')};
    if (code >= '0' && code <= '9') return {static_cast<char32_t>(code)};
    if (code >= key::pad0 && code <= key::pad9) return {static_cast<char32_t>(code - key::pad0 + '0')};
    const auto sign = std::ranges::find(signs, code, &Sign::key);
    return sign == std::end(signs) ? std::u32string() : std::u32string{sign->character};
}

int keyOf(char32_t character) {
    if (character < 128 && (base::isLetter(character) || base::isDigit(character))) return base::upper(character);
    const auto sign = std::ranges::find(signs, character, &Sign::character);
    return sign == std::end(signs) ? key::other : sign->key;
}

void addTextsOf(platform::Form& form, std::vector<ScreenText>& texts) {
    const platform::Rect whole = form.canvas().bounds();
    const auto add = [&](const std::string& text, platform::Rect bounds, platform::Colour colour, bool clipped,
                         bool ofControl) {
        if (base::trim(text).empty() || !whole.intersects(bounds)) return;
        texts.push_back({text, bounds.translated(form.bounds().topLeft()), colour, clipped, ofControl});
    };
    for (const auto& text : form.canvas().texts())
        add(text.text, text.rect, text.colour, !whole.contains(text.rect), false);
    for (const platform::Control* control : form.controls()) {
        if (!control->visible()) continue;
        const auto* list = dynamic_cast<const platform::ListBox*>(control);
        int row = 0;
        for (const std::string& text : control->shownTexts()) {
            add(text, list ? list->rowBounds(row++) : control->bounds(), control->look().textColour, control->clipped(),
                true);
        }
    }
}

}  // namespace

/// The world of the running program: its stack, its clock and its working folder.
struct Player::Run : platform::Host, platform::Clock {
    Run(std::function<int()> program, const std::string& folder, const PlayerSetup& setup)
        : startDate(parseLocalTime(setup.startTime)),
          onDisplay(setup.onDisplay),
          fiber([this, program] { exitCode = program(); }) {
        if (!onDisplay) platform::qt::useOffscreen();
        platform::qt::ensureApplication();
        if (!folder.empty()) std::filesystem::current_path(folder);
        if (!onDisplay) platform::useClock(this);
        platform::useSoundListener([this](const std::string& path) {
            sounds.push_back(base::lower(std::filesystem::path(path).filename().string()));
        });
        if (!onDisplay) Screen::instance().simulate(setup.screen);
        platform::EventLoop::instance().restart(this);
        if (onDisplay) clock = platform::now();
        started = clock;
    }

    ~Run() override {
        abandoned = true;
        try {
            fiber.resume();
        } catch (const platform::ProgramEnd&) {
        }
        platform::EventLoop::instance().restart(nullptr);
        platform::closeSound();
        platform::useSoundListener({});
        if (!onDisplay) platform::useClock(nullptr);
        std::error_code ignored;
        std::filesystem::current_path(folderBefore, ignored);
    }

    double seconds() override { return clock; }
    std::time_t calendarTime() override { return startDate + static_cast<std::time_t>(clock - firstSecond); }

    /// The time of the program: the virtual clock, or the real one on the display.
    double time() const { return onDisplay ? platform::now() : clock; }

    /// Whether the program has drawn on a form since the screen last showed it.
    void noteDrawing() {
        for (const platform::Form* form : Screen::instance().visibleForms()) {
            const platform::Canvas* canvas = form->canvasIfAny();
            if (canvas && !canvas->changed().empty()) drew = true;
        }
    }

    void poll() override {
        if (onDisplay) {
            noteDrawing();
            const double before = platform::now();
            platform::qt::displayHost().poll();
            shownSeconds += platform::now() - before;
            return;
        }
        // A loop that only polls would wait for ever on a clock that stands still.
        if (++pollsWithoutSleep > 10000) sleepUntil(clock + 0.001);
    }

    void sleepUntil(double deadline) override {
        pollsWithoutSleep = 0;
        wakeTime = deadline;
        if (onDisplay) {
            noteDrawing();
            awakes.push_back({awokeAt, platform::now() - awokeAt - shownSeconds, awokeOnTime, drew});
        }
        if (!abandoned) fiber.yield();
        if (abandoned) platform::endProgram();
        awokeAt = platform::now();
        shownSeconds = 0;
        drew = false;
    }

    /// Lets the program run until `done` holds or it sleeps beyond `limit`.
    bool advance(double limit, const std::function<bool()>& done = {}) {
        if (onDisplay) return advanceOnDisplay(limit, done);
        for (;;) {
            fiber.resume();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
            if (done && done()) return true;
            if (fiber.ended()) return false;
            if (wakeTime > limit + tolerance) break;
            clock = std::max(clock, wakeTime);
        }
        clock = std::max(clock, limit);
        return done && done();
    }

    /// The display sleeps for the program, which wakes only when its time has come or input was given.
    bool advanceOnDisplay(double limit, const std::function<bool()>& done) {
        bool slept = false;
        for (;;) {
            awokeOnTime = slept;
            fiber.resume();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
            if (done && done()) return true;
            if (fiber.ended()) return false;
            const double until = std::min(wakeTime, limit);
            slept = platform::now() < until;
            while (platform::now() < until) platform::qt::displayHost().sleepUntil(until);
            if (wakeTime > limit) return done && done();
        }
    }

    void give(RawInput input) {
        if (fiber.ended()) return;
        input.time = time();
        platform::EventLoop::instance().queue(std::move(input));
        advance(time());
    }

    void giveMouse(Kind kind, Point position, MouseButton button) {
        give({.kind = kind, .position = Screen::instance().trackPointer(position), .button = button});
    }

    const std::filesystem::path folderBefore = std::filesystem::current_path();
    const std::time_t startDate;
    double clock = firstSecond;
    double wakeTime = firstSecond;
    const bool onDisplay;
    double started = firstSecond;
    double awokeAt = 0;
    double shownSeconds = 0;
    bool awokeOnTime = false;
    bool drew = false;
    std::vector<Awake> awakes;
    int pollsWithoutSleep = 0;
    int exitCode = 0;
    bool abandoned = false;
    std::vector<std::string> sounds;
    Fiber fiber;
};

Player::Player(std::function<int()> program, const std::string& folder, const PlayerSetup& setup)
    : run_(std::make_unique<Run>(std::move(program), folder, setup)) {
    wait(0);
}

Player::Player(std::function<void()> body, const PlayerSetup& setup)
    : Player([body] { return platform::runProgram(body); }, "", setup) {}

Player::~Player() = default;

void Player::press(int key, platform::Modifiers held) {
    keyDown(key, held);
    keyUp(key, held);
}

void Player::keyDown(int key, platform::Modifiers held) {
    run_->give({.kind = Kind::KeyDown, .key = key, .text = characterOf(key, held), .held = held});
}

void Player::keyUp(int key, platform::Modifiers held) {
    run_->give({.kind = Kind::KeyUp, .key = key, .held = held});
}

void Player::type(std::string_view text) {
    for (char32_t character : base::codePoints(text)) {
        if (character == '\n') character = '\r';
        const platform::Modifiers held{.shift = character != base::lower(character)};
        run_->give({.kind = Kind::KeyDown, .key = keyOf(character), .text = {character}, .held = held});
        keyUp(keyOf(character), held);
    }
}

void Player::click(Point position, MouseButton button) {
    mouseDown(position, button);
    mouseUp(position, button);
}

void Player::click(std::string_view text) {
    const std::optional<ScreenText> found = find(text);
    if (!found) throw std::runtime_error("nothing to click reads \"" + std::string(text) + "\" in:\n" + screenText());
    click(found->bounds.centre());
}

void Player::doubleClick(Point position) {
    click(position);
    run_->giveMouse(Kind::DoubleClick, position, MouseButton::Left);
    mouseUp(position);
}

void Player::mouseDown(Point position, MouseButton button) {
    run_->giveMouse(Kind::MouseDown, position, button);
}
void Player::mouseUp(Point position, MouseButton button) {
    run_->giveMouse(Kind::MouseUp, position, button);
}
void Player::moveMouse(Point position) {
    run_->giveMouse(Kind::MouseMove, position, MouseButton::None);
}
void Player::requestClose() {
    run_->give({.kind = Kind::CloseRequest});
}

void Player::wait(double seconds) {
    run_->advance(run_->time() + seconds);
}

bool Player::waitUntil(const std::function<bool()>& done, double limit) {
    return run_->advance(run_->time() + limit, done);
}

bool Player::waitFor(std::string_view text, double limit) {
    return waitUntil([&] { return shows(text); }, limit);
}

bool Player::waitForEnd(double limit) {
    return waitUntil([&] { return ended(); }, limit);
}

double Player::elapsed() const {
    return run_->time() - run_->started;
}

std::vector<ScreenText> Player::texts() const {
    std::vector<ScreenText> texts;
    for (platform::Form* form : Screen::instance().visibleForms()) {
        std::erase_if(texts, [&](const ScreenText& below) { return form->bounds().contains(below.bounds); });
        addTextsOf(*form, texts);
    }
    return texts;
}

std::string Player::screenText() const {
    std::vector<ScreenText> all = texts();
    std::ranges::stable_sort(all, {}, [](const ScreenText& text) { return std::pair(text.bounds.y, text.bounds.x); });
    std::string lines;
    for (const ScreenText& text : all) lines += text.text + '\n';
    return lines;
}

bool Player::shows(std::string_view text) const {
    return find(text).has_value();
}

std::optional<ScreenText> Player::find(std::string_view text) const {
    std::optional<ScreenText> equal;
    std::optional<ScreenText> containing;
    for (const ScreenText& shown : texts()) {
        if (base::trim(shown.text) == base::trim(text)) equal = shown;
        if (base::contains(shown.text, text)) containing = shown;
    }
    return equal ? equal : containing;
}

std::vector<const platform::Control*> Player::controls() const {
    std::vector<const platform::Control*> visible;
    if (const platform::Form* form = Screen::instance().top()) {
        std::ranges::copy_if(form->controls(), std::back_inserter(visible), &platform::Control::visible);
    }
    return visible;
}

std::optional<std::string> Player::messageBox() const {
    const auto* box = dynamic_cast<const platform::MessageForm*>(Screen::instance().top());
    if (!box) return std::nullopt;
    return box->title() + '\n' + box->text();
}

platform::Canvas Player::screen() const {
    Screen& screen = Screen::instance();
    return screen.picture(platform::Rect::at({}, screen.size()));
}

platform::Canvas Player::screen(platform::Rect part) const {
    return Screen::instance().picture(part);
}

const platform::Form* Player::topForm() const {
    return Screen::instance().top();
}

platform::Colour Player::pixel(Point position) const {
    return Screen::instance().picture(platform::Rect::at(position, {1, 1})).pixel({0, 0}).value();
}

void Player::saveScreenshot(const std::string& file) const {
    if (!screen().save(file)) throw std::runtime_error("cannot write " + file);
}

std::vector<std::string> Player::takeSounds() {
    return std::exchange(run_->sounds, {});
}

bool Player::ended() const {
    return run_->fiber.ended();
}

int Player::exitCode() const {
    return run_->exitCode;
}

std::vector<Awake> Player::takeAwakes() {
    return std::exchange(run_->awakes, {});
}

}  // namespace test
