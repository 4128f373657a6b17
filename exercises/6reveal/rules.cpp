#include "exercises/6reveal/rules.h"

#include <algorithm>
#include <cmath>

#include "base/number.h"
#include "base/text.h"

namespace reveal {
namespace {

std::string prefix(const std::string& text, std::size_t characters) {
    // By characters, not bytes: an umlaut counts as one letter.
    std::size_t at = 0;
    for (std::size_t count = 0; at < text.size() && count < characters; ++count) {
        ++at;
        while (at < text.size() && (static_cast<unsigned char>(text[at]) & 0xC0) == 0x80) ++at;
    }
    return text.substr(0, at);
}

std::size_t length(const std::string& text) {
    return static_cast<std::size_t>(
        std::count_if(text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

/// Integer division that rounds both sides first.
int divided(double a, double b) {
    return static_cast<int>(base::roundHalfEven(a)) / static_cast<int>(base::roundHalfEven(b));
}

}  // namespace

bool nameMatches(const std::string& answer, const std::vector<std::string>& names, double minPrefixLength,
                 bool fixedLength) {
    if (answer.empty()) return false;
    std::vector<std::string> upper;
    for (const std::string& name : names) upper.push_back(base::upper(base::trim(name)));
    if (std::find(upper.begin(), upper.end(), answer) != upper.end()) return true;
    if (minPrefixLength <= 0) return false;
    const auto matchLength = static_cast<std::size_t>(base::roundHalfEven(minPrefixLength));
    if (length(answer) < matchLength) return false;
    for (const std::string& name : upper) {
        if (fixedLength ? prefix(answer, matchLength) == prefix(name, matchLength)
                        : prefix(name, length(answer)) == answer) {
            return true;
        }
    }
    return false;
}

std::string hintLetters(const std::string& solution, double minPrefixLength) {
    const std::string name = base::trim(solution);
    const double given = minPrefixLength > -1 ? 1 : std::max(1.0, base::roundHalfEven(minPrefixLength + length(name)));
    return prefix(name, static_cast<std::size_t>(given));
}

platform::Rect fitPicture(const runtime::Scale& scale, platform::Size picture, int left, int top) {
    const double design = scale.scaleX(1);
    double fx = design, fy = design;
    if (picture.width * design > scale.scaleX(420)) fx = scale.scaleX(420) / picture.width;
    if (picture.height * design > scale.scaleY(380)) fy = scale.scaleY(380) / picture.height;
    const double f = std::min(fx, fy);
    // The picture's own pixels are counted on the screen, so its place is too.
    const int x =
        left == -1 ? scale.playArea().width / 2 - divided(picture.width * f, 2) : scale.mapSize({left, 0}).width;
    const int y =
        top == -1 ? base::toInt(scale.scaleY(192) - divided(picture.height * f, 2)) : scale.mapSize({0, top}).height;
    return {x, y, base::toInt(picture.width * f), base::toInt(picture.height * f)};
}

Reveal::Reveal(formats::PaletteBitmap picture, platform::Colour background)
    : picture_(std::move(picture)), own_(picture_.colours), background_(background) {
    picture_.colours.back() = hidden();
}

formats::BitmapColour Reveal::hidden() const {
    return {background_.b, background_.g, background_.r, 0};
}

void Reveal::addColoursStart(double revealRate) {
    const int stride = static_cast<int>(base::roundHalfEven(255 / std::min(255.0, revealRate)));
    for (int i = 0; i < colours; ++i) {
        const bool shown = i % stride == 0;
        picture_.colours[i] = shown ? own_[i] : hidden();
        state_[i] = shown;
    }
}

void Reveal::falseColoursStart(base::Random& random) {
    const auto randomInt = [&](int n) { return static_cast<int>(n * random.unit()) + 1; };
    for (int q = 0; q < colours; ++q) {
        std::array<double, 3> part{static_cast<double>(own_[q].red), static_cast<double>(own_[q].green),
                                   static_cast<double>(own_[q].blue)};
        if (random.unit() >= 0.5) {
            for (double& value : part) value *= randomInt(3);
        } else {
            for (double& value : part) value = base::roundHalfEven(value * random.unit());
        }
        if (q == 0 || q == colours - 1) continue;
        const auto clamp = [](double value) { return static_cast<std::uint8_t>(std::clamp(value, 40.0, 240.0)); };
        picture_.colours[q] = {clamp(part[2]), clamp(part[1]), clamp(part[0]), own_[q].reserved};
    }
    picture_.colours[0] = own_[0];
    picture_.colours.back() = hidden();
    state_.fill(0);
    state_.front() = state_.back() = 1;
}

void Reveal::helpStep(int step, int steps) {
    const int stride = steps - step + 1;
    for (int i = step - 1; i < colours && stride > 0; i += stride) {
        if (state_[i] != 1) picture_.colours[i] = own_[i];
        state_[i] = 1;
    }
}

void Reveal::hideAll() {
    picture_.colours.fill(hidden());
}

void Reveal::show(int index) {
    picture_.colours[index] = own_[index];
}

std::vector<int> Reveal::unrevealed() const {
    std::vector<int> indexes;
    for (int i = 0; i < colours - 1; ++i)
        if (state_[i] == 0) indexes.push_back(i);
    return indexes;
}

platform::Canvas Reveal::canvas() const {
    const int width = picture_.width, height = std::abs(picture_.height);
    platform::Canvas canvas(width, height);
    std::array<std::uint32_t, colours> lookup{};
    for (int i = 0; i < colours; ++i) {
        const formats::BitmapColour& c = picture_.colours[i];
        lookup[i] = platform::Colour(c.red, c.green, c.blue).pixel();
    }
    std::uint32_t* pixels = canvas.editPixels(canvas.bounds());
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) pixels[y * width + x] = lookup[picture_.index(x, y)];
    return canvas;
}

RevealOrder revealOrder(const Parameters& parameters, base::Random& random) {
    const bool up = parameters.has(Mode::Ascending), down = parameters.has(Mode::Descending);
    const bool descending = up == down ? random.unit() < 0.5 : down;
    return descending ? RevealOrder{255, 0, -1} : RevealOrder{};
}

double revealedShare(int colours) {
    return colours * 100.0 / 254;
}

int listValue(const Parameters& parameters, const ScoredTask& scored) {
    if (parameters.measured()) return scored.right ? scored.attempts : -scored.attempts;
    return scored.right ? 1 : 0;
}

int wrongOf(const Parameters& parameters, const ScoredTask& scored) {
    return parameters.measured() ? scored.attempts - (scored.right ? 1 : 0) : !scored.right;
}

RunValues scoreRun(const Parameters& parameters, const runtime::Tally& tally, const ListShows& lists) {
    RunValues v{.measured = parameters.measured()};
    const runtime::Totals& all = tally.all();
    const int n = all.tasks;
    const auto halves = tally.halves();
    const runtime::Totals& second = halves ? halves->second : all;
    if (v.measured) {
        // 100 less the mean share, and less 10 points for each wrong try spread over the run.
        const auto score = [n](const runtime::Totals& part, double mean) { return 100 - mean - part.wrong * 10.0 / n; };
        if (halves) v.firstHalfScore = score(halves->first, halves->first.seconds / halves->first.tasks);
        v.secondHalfScore = score(second, second.seconds / second.tasks);
        v.score = score(all, std::min(9999.0, all.seconds / n));
    } else {
        const auto percent = [](const runtime::Totals& part) { return part.right * 100.0 / part.tasks; };
        if (halves) v.firstHalfScore = percent(halves->first);
        v.secondHalfScore = static_cast<float>(percent(second));
        v.score = static_cast<float>(percent(all));
        if (parameters.helps()) {
            v.helpLimit = parameters.helpSteps;
            if (parameters.has(Mode::AddColours)) v.startColours = base::toInt(parameters.revealRate);
        }
    }
    if (lists.shows > 0) v.meanListLength = lists.rows / lists.shows;
    return v;
}

}  // namespace reveal
