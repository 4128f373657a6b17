#include "exercises/6witness/scene.h"

#include <cmath>

#include "base/number.h"
#include "runtime/run/require.h"

namespace witness {
namespace {

/// The characters of a person, three rows high, and of the figure, two rows high.
constexpr std::array<char, 3> personGlyphs{1, static_cast<char>(219), static_cast<char>(186)};
const std::string figureHead(1, 1);
const std::string figureBody = std::string(1, static_cast<char>(223)) + "\\";

/// Slogans and shortened sayings are filled out or cut to these.
constexpr int shortSaying = 38;

int asked(Question question) {
    return static_cast<int>(question);
}

std::string centred(const std::string& text, int width) {
    const int spare = std::max(width - static_cast<int>(text.size()), 0);
    const int before = spare / 2;
    const int after = static_cast<int>(base::roundHalfEven(spare / 2.0));
    return std::string(before, ' ') + text + std::string(after, ' ');
}

std::string shortened(const std::string& saying, bool fromStart) {
    if (static_cast<int>(saying.size()) <= shortSaying) return saying;
    return fromStart ? saying.substr(0, shortSaying) + "..." : "..." + saying.substr(saying.size() - shortSaying);
}

void setAlternatives(Item& item, int count, const std::function<std::string(int)>& text) {
    if (item.lines.empty()) item.lines.emplace_back();
    item.lines.resize(count + 1);
    for (int i = 1; i <= count; ++i) item.lines[i] = text(i);
}

}  // namespace

Sounds soundsOf(int choice) {
    switch (choice) {
        case 2:
            return {Sound::Siren};
        case 3:
            return {Sound::Melody};
        case 4:
            return {Sound::Siren, Sound::Melody};
        case 5:
            return {Sound::Melody, Sound::Siren};
        default:
            return {};
    }
}

int randomInt(base::Random& random, int n) {
    return static_cast<int>(n * random.unit()) + 1;
}

char letterOf(int alternative) {
    return static_cast<char>(96 + alternative);
}

Scene prepareScene(const SceneSetup& setup, SceneRecord record, int taskNo, base::Random& random) {
    const SceneHead& head = *setup.head;
    const std::vector<Saying>& sayings = *setup.sayings;
    Scene scene{.record = std::move(record), .items = head.items};
    const SceneRecord& r = scene.record;
    for (size_t k = 0; k < r.extraItems.size(); ++k) scene.items[setup.headItemCount + 1 + k] = r.extraItems[k];

    // The signs and the lists of six texts have as many alternatives as the scene has texts for them.
    const auto alternatives = [&](int k) {
        if (k == asked(Question::MarkedSign) || k == asked(Question::BlinkingSign)) return setup.signCount;
        if (k == 12 || k == 13 || k == 15 || k == 16) return 6;
        return scene.items[k].alternatives();
    };
    for (int k = 1; k <= askedItems; ++k) {
        scene.choice[k] = randomInt(random, alternatives(k));
        scene.letter[k] = letterOf(scene.choice[k]);
    }

    // The convoy: cars f to f + count - 1 of the strip's four.
    scene.carSet = randomInt(random, 2);
    scene.carCount = randomInt(random, 4);
    const int f = randomInt(random, 5 - scene.carCount);
    scene.letter[asked(Question::CarCount)] = letterOf(scene.carCount + 1);
    if (scene.carSet == 1) {
        scene.letter[asked(Question::FirstCar)] = letterOf(f);
        scene.letter[asked(Question::LastCar)] = letterOf(f + scene.carCount - 1);
    } else {
        // The second strip holds the cars in the other order.
        scene.letter[asked(Question::FirstCar)] = static_cast<char>(102 - f);
        scene.letter[asked(Question::LastCar)] = static_cast<char>(103 - f - scene.carCount);
    }
    scene.letter[asked(Question::FirstCarAgain)] = scene.letter[asked(Question::FirstCar)];
    scene.firstCar = f - 1;

    scene.blinkingSign = static_cast<int>(2 * random.unit()) == 1;

    if (r.cell(Placement::Slogan).present()) {
        const int width = r.cell(Placement::Windows).column;
        scene.sloganB = centred(r.text(62 + scene.choice[asked(Question::Slogan)]), width);
        scene.sloganA = centred(r.text(SceneText::SloganA), width);
    }

    const int signItem = asked(Question::MarkedSign) + (scene.blinkingSign ? 1 : 0);
    setAlternatives(scene.items[signItem], setup.signCount, [&](int i) { return r.text(50 + i); });
    setAlternatives(scene.items[asked(Question::Slogan)], 6,
                    [&](int i) { return r.text(SceneText::SloganPrefix) + r.text(62 + i); });
    setAlternatives(scene.items[asked(Question::UnderSign)], 6, [&](int i) { return r.text(56 + i); });

    if (r.cell(Placement::Saying).present()) {
        scene.letter[asked(Question::SayingText)] = scene.letter[asked(Question::Author)];
        const int right = scene.choice[asked(Question::Author)];
        const bool fromStart = randomInt(random, 2) == 1;
        const auto saying = [&](int entry) -> const Saying& { return base::at(sayings, entry - 1); };
        const std::string& author = saying(taskNo).author;
        int replaced = 0;
        Item& authors = scene.items[asked(Question::Author)];
        Item& texts = scene.items[asked(Question::SayingText)];
        setAlternatives(authors, 6, [](int) { return std::string(); });
        setAlternatives(texts, 6, [](int) { return std::string(); });
        for (int i = 1; i <= 6; ++i) {
            const int entry = i == right ? taskNo : right + taskNo + i;
            authors.lines[i] = saying(entry).author;
            if (i != right && saying(entry).author == author) {
                ++replaced;
                authors.lines[i] = base::at(setup.replacementAuthors, replaced - 1);
            }
            texts.lines[i] = shortened(saying(entry).text, fromStart);
        }
        const std::string once = " / " + setup.replacementAuthors.at(0) + " " + saying(taskNo).text + ": " + author;
        scene.sayingText = once + once + once;
    }

    if (scene.letter[asked(Question::Stars)] == 'a') {
        int row = 1;
        int column = 1;
        for (int i = 0; i < 20; ++i) {
            column += static_cast<int>(base::roundHalfEven(30 * random.unit() + 9));
            if (column > sceneColumns) {
                ++row;
                column -= sceneColumns;
            }
            scene.stamps.push_back({row, column, "*", Ink::Star});
        }
    }

    for (size_t k = 0; k < r.picture.size(); ++k) scene.stamps.push_back({static_cast<int>(k) + 1, 1, r.picture[k]});

    const int persons = static_cast<int>(4 * random.unit());
    scene.letter[asked(Question::Persons)] = letterOf(persons + 1);
    const Cell& crowd = r.cell(Placement::Persons);
    for (int k = 1; k <= persons; ++k) {
        for (int j = 0; j < 3; ++j) {
            scene.stamps.push_back({crowd.row + j + static_cast<int>(base::roundHalfEven(k / 3.0)),
                                    crowd.column + 2 * (k - 1), std::string(1, personGlyphs[j])});
        }
    }

    const int figure = scene.choice[asked(Question::Figure)];
    if (figure > 1 && r.cell(Placement::Figure).present()) {
        const Cell& at = r.cell(Placement::Figure);
        int column = at.column;
        const auto stand = [&] {
            scene.stamps.push_back({at.row, column, figureHead});
            scene.stamps.push_back({at.row + 1, column, figureBody});
        };
        if (figure == 6) stand();
        if (figure == 3 || figure > 4) column += 4;
        if (figure > 3) column += 4;
        stand();
    }

    const int shape = scene.choice[asked(Question::Shape)];
    if (shape > 1 && r.cell(Placement::Shape).present()) {
        const Cell& at = r.cell(Placement::Shape);
        scene.stamps.push_back({at.row, at.column, shape == 2 ? head.shapeAlt : head.shapeUpper, Ink::Inverse});
        scene.stamps.push_back({at.row + 1, at.column, shape == 2 ? head.shapeAlt : head.shapeLower, Ink::Inverse});
        scene.stamps.push_back({at.row + 2, at.column, std::string(10, ' ')});
    }

    if (r.cell(Placement::Caption).present()) {
        const Item& caption = scene.items[asked(Question::Caption)];
        scene.stamps.push_back({r.cell(Placement::Caption).row, r.cell(Placement::Caption).column,
                                base::at(caption.lines, scene.choice[asked(Question::Caption)])});
    }

    const int picture = scene.choice[asked(Question::Picture)];
    if (picture > 1 && r.cell(Placement::Picture).present()) {
        const Item& rows = head.items.at(firstStripItem + picture);
        for (int k = 0; k < 4 && k < static_cast<int>(rows.lines.size()); ++k) {
            scene.stamps.push_back(
                {r.cell(Placement::Picture).row + k, r.cell(Placement::Picture).column, rows.lines[k]});
        }
    }

    for (int k = 1; k <= setup.signCount; ++k) {
        const Ink ink =
            !scene.blinkingSign && k == scene.choice[asked(Question::MarkedSign)] ? Ink::MarkedSign : Ink::Sign;
        scene.stamps.push_back({r.cell(k).row, r.cell(k).column, r.text(50 + k), ink});
        if (k == 1) {
            const std::string& under = r.text(56 + scene.choice[asked(Question::UnderSign)]);
            const int column = taskNo == 1 && under.size() > 11 ? r.cell(1).column - 8 : r.cell(1).column;
            scene.stamps.push_back({r.cell(1).row + 1, column, under, ink});
        }
    }

    scene.sounds = soundsOf(scene.choice[asked(Question::Sounds)]);
    return scene;
}

}  // namespace witness
