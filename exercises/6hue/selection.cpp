#include "exercises/6hue/selection.h"

#include <numeric>
#include <utility>

#include "base/text.h"

namespace hue {

int ColourDraw::next(int count) {
    const int old = last_;
    do {
        last_ = random_.between(1, count);
    } while (last_ == old);
    return last_;
}

std::string question(const std::string& text) {
    return base::replace(text, "|", " ");
}

double SelectionRules::chance(Subtype subtype) const {
    return subtype == Subtype::Misnamed ? 1.0 / (colourCount() - 1) : 1.0 / colourCount();
}

SelectionTask SelectionRules::next(Subtype subtype) {
    const int count = colourCount();
    SelectionTask task;
    switch (subtype) {
        case Subtype::NameSquare:
            task.square = draw_.next(count);
            task.target = task.square - 1;
            task.question = question(texts_[Text::NameSquare]);
            for (int colour = 1; colour <= count; ++colour) {
                task.rows.push_back({.word = word(colour), .ink = static_cast<int>(Slot::Text)});
            }
            return task;
        case Subtype::FindPatch: {
            const int colour = draw_.next(count);
            task.target = colour - 1;
            task.question = question(texts_[Text::FindPatch]) + " " + word(colour) + "?";
            for (int patch = 1; patch <= count; ++patch) task.rows.push_back({.patch = patch});
            return task;
        }
        case Subtype::Misnamed:
            return misnamed();
        default:
            return amongWords(subtype);
    }
}

SelectionTask SelectionRules::amongWords(Subtype subtype) {
    const int count = colourCount();
    std::vector<int> words(count + 1), inks(count + 1);
    std::iota(words.begin(), words.end(), 0);
    std::iota(inks.begin(), inks.end(), 0);
    for (int i = 1; i <= count; ++i) {
        std::swap(words[randomInt(i)], words[i]);
        std::swap(inks[randomInt(i)], inks[i]);
    }
    // Each position is visited once: a later swap may give an earlier word its own ink again.
    for (int i = 1; i <= count; ++i) {
        while (words[i] == inks[i]) std::swap(inks[randomInt(count)], inks[i]);
    }
    const bool onPatches = subtype == Subtype::WordAmongPatches || subtype == Subtype::PatchAmongPatches;
    SelectionTask task;
    for (int i = 1; i <= count; ++i) {
        if (onPatches) {
            task.rows.push_back({.word = word(words[i]), .ink = static_cast<int>(Slot::Background), .patch = inks[i]});
        } else {
            task.rows.push_back({.word = word(words[i]), .ink = inks[i]});
        }
    }
    const int target = draw_.next(count);
    task.target = target - 1;
    const bool byWord = subtype == Subtype::WordAmongWords || subtype == Subtype::WordAmongPatches;
    const int named = byWord ? words[target] : inks[target];
    const std::string& askWord = byWord ? texts_[Text::WordWord] : texts_[Text::InkWord];
    task.question = texts_[Text::FindAmong] + " " + askWord + " " + word(named) + "!";
    return task;
}

SelectionTask SelectionRules::misnamed() {
    const int count = colourCount();
    std::vector<int> order(count + 1);
    for (int i = 1; i <= count; ++i) {
        order[i] = i;
        std::swap(order[randomInt(i)], order[i]);
    }
    const int shown = count - 1;
    const int target = draw_.next(shown);
    SelectionTask task{.question = question(texts_[Text::Misnamed]), .target = target - 1};
    for (int i = 1; i <= shown; ++i) {
        const int named = i == target ? order[count] : order[i];
        task.rows.push_back({.word = word(named), .ink = static_cast<int>(Slot::Background), .patch = order[i]});
    }
    return task;
}

}  // namespace hue
