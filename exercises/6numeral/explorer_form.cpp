// The explorer: a number in every notation and in twelve languages, stepped by buttons or found by typing it.

#include "exercises/6numeral/explorer_form.h"

#include <array>
#include <deque>
#include <optional>

#include "base/number.h"
#include "exercises/6numeral/notation.h"
#include "exercises/6numeral/words.h"
#include "platform/sound.h"
#include "runtime/form/buttons.h"
#include "runtime/form/exercise_form.h"
#include "runtime/form/fitting.h"
#include "runtime/parts/answer_box.h"
#include "runtime/run/results.h"

namespace numeral {
namespace {

constexpr long lastPlain = 1000000;
constexpr long lastPosition = 1000003;
constexpr std::array<long, 3> showcase{2000000, 1000000000, 2000000000};
constexpr long largestBinary = 65535;
/// Above it the Roman numeral would be a row of hundred-thousand letters.
constexpr long largestRoman = 99999;

/// The word rows, top to bottom, and the labels of their languages.
constexpr std::string_view rowLanguages = "denofisputkl";
constexpr std::array<std::string_view, 12> languageLabels{"DE", "US", "NL", "NO", "FR", "IT",
                                                          "ES", "PT", "HU", "TR", "HR", "PL"};
constexpr double firstRowTop = 102;
constexpr double rowHeight = 25;

constexpr std::string_view finderDigits = "bhoBHO0123456789ABCDEFabcdefmdclxviMDCLXVI";

/// Palette slots of the explorer.
enum class Look { Background = 0, Words = 1, Selected = 2, Finder = 3, Hex = 4, Roman = 5, Binary = 6, Decimal = 7 };

class FinderForm : public runtime::ExerciseForm {
public:
    FinderForm(runtime::Session& session, const Parameters& parameters, long& position)
        : ExerciseForm(session, {.place = "Finder"}), parameters_(parameters), position_(position) {
        ok_.onClick = [this] { accept(); };
        runtime::acceptOnly(
            box_, session,
            [](char32_t c) { return c < 128 && finderDigits.find(static_cast<char>(c)) != finderDigits.npos; },
            [this] { accept(); });
        box_.setMaxLength(22);
    }

private:
    void onActivate() override {
        wipe();
        box_.setFocus();
    }

    void accept() {
        const FinderVerdict verdict = judgeFinderInput(box_.text());
        if (verdict.position) {
            position_ = *verdict.position;
            close();
            return;
        }
        box_.setText(verdict.correction);
        platform::playSound(session().settings.sharedSound("warn.wav"));
    }

    const Parameters& parameters_;
    long& position_;
    platform::Label header_{*this, scaled({.bounds = {190, 150, 260, 25},
                                           .text = parameters_.texts[Text::FinderHeading],
                                           .font = {.pointSize = 14.25, .bold = true},
                                           .textColour = colour(Look::Words)})};
    platform::TextBox box_{
        *this, scaled({.bounds = {190, 190, 260, 45}, .font = {.pointSize = 24}, .textColour = colour(Look::Finder)})};
    platform::Label explanation_{*this, scaled({.bounds = {0, 290, 640, 17},
                                                .text = parameters_.texts[Text::FinderExplanation],
                                                .font = {.pointSize = 9.75},
                                                .textColour = colour(Look::Selected),
                                                .align = platform::Alignment::Centre})};
    runtime::LabelButton ok_{*this, scaled({.bounds = {270, 340, 100, 30}, .text = "OK", .font = {.pointSize = 9.75}})};
};

class ExplorerForm : public runtime::ExerciseForm {
public:
    ExplorerForm(runtime::Session& session, const Parameters& parameters)
        : ExerciseForm(session, {.place = "info"}), parameters_(parameters) {
        const std::array<std::pair<runtime::LabelButton*, int>, 4> steps{
            {{&minus1_, -1}, {&plus1_, 1}, {&minus100_, -100}, {&plus100_, 100}}};
        for (const auto& entry : steps) {
            runtime::LabelButton* const button = entry.first;
            const int step = entry.second;
            button->onClick = [this, step] {
                const auto next = stepped(position_, step);
                if (next) position_ = *next;
                // "+100" at the end redraws although nothing changes.
                if (next || step == 100) showNumber();
            };
        }
        finder_.onClick = [this] { openFinder(); };
        end_.onClick = [this] { runtime::writerdatcancel(this->session()); };
        for (int i = 0; i < 12; ++i) {
            languages_.emplace_back(*this, scaled({.bounds = {23 * (i + 1) + 26, 20, 20, 17},
                                                   .text = std::string(languageLabels[i]),
                                                   .font = {.pointSize = 9.75, .bold = true},
                                                   .textColour = colour(Look::Words),
                                                   .align = platform::Alignment::Centre}));
            languages_.back().onClick = [this, i] {
                selected_ = i + 1;
                printWords();
            };
        }
    }

private:
    void onActivate() override { showNumber(); }

    void onKey(platform::KeyEvent& key) override {
        if (key.code == 'F') openFinder();
        if (key.code == platform::key::escape) runtime::writerdatcancel(session());
    }

    void onMousePress(const platform::MouseEvent& mouse) override {
        const double topPixel = sketch().at({0, firstRowTop}).y;
        const double bottomPixel = sketch().at({0, 410}).y;
        if (mouse.position.y <= topPixel || mouse.position.y >= bottomPixel) return;
        // The rows are counted on the screen, where the pointer was measured.
        selected_ = static_cast<int>((mouse.position.y - topPixel) / scale().scaleY(rowHeight)) + 1;
        printWords();
    }

    void openFinder() {
        FinderForm(session(), parameters_, position_).run();
        showNumber();
    }

    void showNumber() {
        const long number = shownAt(position_);
        wipe();
        const bool digits = number <= largestBinary;
        decimal_.setText(std::to_string(number));
        for (platform::Label* label : {&decimalLabel_, &romanLabel_, &octLabel_, &hexLabel_, &octal_, &hex_}) {
            label->setVisible(digits);
        }
        if (digits) {
            octal_.setText(toOctal(number));
            hex_.setText(toHex(number));
            platform::Font font = scale().font(10);
            font.bold = true;
            const platform::Colour binary = colour(Look::Binary);
            // The bits stand right-aligned under the column numbers, which are measured on the screen.
            const double leftPixel = sketch().at({335, 0}).x;
            const double rightPixel = leftPixel + platform::textWidth(font, "5432109876543210");
            const auto rightAligned = [&](double top, const std::string& text) {
                canvas().drawText({rightPixel - platform::textWidth(font, text), sketch().at({0, top}).y}, text, font,
                                  binary);
            };
            canvas().drawText({leftPixel, sketch().at({0, 2}).y}, "111111", font, binary);
            rightAligned(2, "bin");
            canvas().drawText({leftPixel, sketch().at({0, 20}).y}, "5432109876543210", font, binary);
            rightAligned(42, toBinary(number));
        }
        if (number <= largestRoman) showRoman(toRoman(number));
        printWords();
    }

    /// The font has no letters for ten and five thousand: they are drawn, and the rest of the numeral follows them.
    void showRoman(std::string_view roman) {
        platform::PointF penPixel = sketch().at({10, 75});
        const double topPixel = penPixel.y;
        const auto glyphs = [&](char letter, const vec::Picture& glyph) {
            for (; roman.starts_with(letter); roman.remove_prefix(1)) {
                // Each glyph starts on the same line; only its end's x is where the next one begins.
                penPixel.x = zpaint(glyph, {.at = platform::PointF(penPixel.x, topPixel).rounded(),
                                            .colour = static_cast<int>(Look::Roman),
                                            .scale = scale().scaleY(4),
                                            .fill = false})
                                 .x;
            }
        };
        glyphs('m', tenThousand_);
        penPixel.x += 2;
        glyphs('n', fiveThousand_);
        canvas().drawText({penPixel.x, sketch().at({0, 65}).y}, std::string(roman), scale().font(14),
                          colour(Look::Roman));
    }

    void printWords() {
        for (int i = 0; i < 12; ++i)
            languages_[i].setTextColour(colour(i + 1 == selected_ ? Look::Selected : Look::Words));
        const long number = shownAt(position_);
        const int widthPixels = scale().mapSize({runtime::designWidth, 0}).width;
        for (int row = 1; row <= 12; ++row) {
            const std::string text = numberWords(number, rowLanguages[row - 1]).text;
            // A new highlight is the same text in another colour, drawn over the old rows.
            const double top = firstRowTop + rowHeight * (row - 1);
            printCentred({320, top}, text, colour(row == selected_ ? Look::Selected : Look::Words),
                         runtime::fittedFont(scale().font(14), text, widthPixels));
        }
    }

    platform::Look label(runtime::DesignRect bounds, std::string text, Look slot, double size = 9.75,
                         platform::Alignment align = platform::Alignment::Left) const {
        return scaled({.bounds = bounds,
                       .text = std::move(text),
                       .font = {.pointSize = size, .bold = true},
                       .textColour = colour(slot),
                       .align = align});
    }

    platform::Look button(int left, std::string caption) const {
        return scaled({.bounds = {left, 430, 70, 30}, .text = std::move(caption), .font = {.pointSize = 9.75}});
    }

    const Parameters& parameters_;
    const vec::Picture tenThousand_{
        "b6.5,270,m1,3,110,w4,1.5,-6,w6,1.5,-19,m2,g1,b15,0,3,70,w4,1.5,6,w6,1.5,19,z2,g1,b7,0,m2,1.5,180,3,0,g2,8,90,"
        "m5,"
        "3,90,g1,b3.5,0,2,115,w3,1.5,-6,w4,1.0,-20,z5,g1,b11,0,2,65,w3,1.5,6,w4,1.0,20,z5,g1,b22,0,*,"};
    const vec::Picture fiveThousand_{
        "b6.5,270,m1,1.5,180,3,0,g1,12,90,1.5,180,8,358,w6,1.5,-17,5,260,g1,9,90,4,357,w5,1.2,-20,4.5,260,g1,b15,0,*,"};
    long position_ = 0;
    int selected_ = 1;

    platform::Label decimalLabel_{*this,
                                  label({10, 2, 60, 17}, parameters_.texts[Text::ExplorerDecimal], Look::Decimal)};
    platform::Label romanLabel_{*this, label({10, 20, 38, 17}, parameters_.texts[Text::ExplorerRoman], Look::Roman)};
    platform::Label decimal_{*this, label({10, 42, 250, 25}, "", Look::Decimal, 14.25)};
    platform::Label octLabel_{*this, label({495, 20, 25, 17}, "oct", Look::Hex, 9.75, platform::Alignment::Right)};
    platform::Label hexLabel_{*this, label({555, 20, 25, 17}, "hex", Look::Hex, 9.75, platform::Alignment::Right)};
    platform::Label octal_{*this, label({460, 42, 60, 17}, "", Look::Hex, 9.75, platform::Alignment::Right)};
    platform::Label hex_{*this, label({520, 42, 60, 17}, "", Look::Hex, 9.75, platform::Alignment::Right)};
    std::deque<platform::Label> languages_;
    runtime::LabelButton minus1_{*this, button(85, "-1")};
    runtime::LabelButton plus1_{*this, button(165, "+1")};
    runtime::LabelButton minus100_{*this, button(245, "-100")};
    runtime::LabelButton plus100_{*this, button(325, "+100")};
    runtime::LabelButton finder_{*this, button(405, "Finder")};
    runtime::LabelButton end_{*this, button(485, "Esc")};
};

}  // namespace

long shownAt(long position) {
    if (position < 0) return 0;
    if (position > lastPlain && position <= lastPosition)
        return showcase[static_cast<size_t>(position - lastPlain - 1)];
    return position;
}

std::optional<long> stepped(long position, int step) {
    switch (step) {
        case -1:
            if (position >= 1) return position - 1;
            return std::nullopt;
        case 1:
            if (position + 1 <= lastPosition) return position + 1;
            return std::nullopt;
        case -100:
            if (position > lastPlain) return position - 1;
            if (position - 100 >= 0) return position - 100;
            return std::nullopt;
        default:
            if (position + 100 <= lastPlain) return position + 100;
            if (position >= lastPlain - 100 && position < lastPlain) return lastPlain;
            if (position + 1 <= lastPosition) return position + 1;
            return std::nullopt;
    }
}

FinderVerdict judgeFinderInput(std::string_view text) {
    const double value = parseNumber(text);
    for (const long number : showcase) {
        if (value == number) return {.position = number};
    }
    if (value > lastPlain) return {.correction = "1000000"};
    if (value < 0) return {.correction = "0"};
    return {.position = static_cast<long>(base::roundHalfEven(value))};
}

void runExplorer(runtime::Session& session, const Parameters& parameters) {
    ExplorerForm(session, parameters).run();
    runtime::writerdatcancel(session);
}

}  // namespace numeral
