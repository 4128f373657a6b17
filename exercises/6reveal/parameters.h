#pragma once

#include <string>
#include <vector>

#include "base/flags.h"
#include "runtime/run/text_block.h"

namespace runtime {
struct Session;
}  // namespace runtime

namespace reveal {

/// The bits of the alternative's mode word.
enum class Mode {
    Pictures = 0,
    ChoiceList = 2,
    FixedPrefix = 3,
    OneLetter = 4,
    Shuffled = 5,
    NoItems = 6,
    FalseColours = 7,
    AddColours = 8,
    Continuous = 9,
    OpenAtEnd = 10,
    Ascending = 11,
    Descending = 12,
    Variants = 13,
    Sounds = 14,
};

/// The texts of the exercise file that are used by their place.
enum class Text { PushSpace = 1, SoundScore = 2, DemoEnd = 4, Solution = 5, PictureScore = 7 };

/// How a task is presented.
enum class Presentation { AddColours, FalseColours, Continuous, Sound, Plain };

struct Parameters {
    runtime::TextBlock texts;
    base::Flags<Mode> mode;
    std::string question;
    double demoSeconds = 0;
    double answerSeconds = 0;
    double feedbackSeconds = -1;
    int attemptLimit = 1;
    double minPrefixLength = 0;
    std::string itemList;
    int skipLines = 0;
    int lastItem = 0;
    int helpSteps = 1;
    double revealRate = 1;
    int pictureLeft = -1;
    int pictureTop = -1;
    int colourOffset = 0;

    bool has(Mode bit) const { return mode.has(bit); }
    Presentation presentation() const;
    /// Help steps by F1.
    bool helps() const { return has(Mode::AddColours) || has(Mode::FalseColours); }
    /// The picture is read by its colour table.
    bool palette() const { return helps() || has(Mode::Continuous); }
    /// The share revealed or played is the task's measure.
    bool measured() const {
        return presentation() == Presentation::Continuous || presentation() == Presentation::Sound;
    }
    bool feedbackTimed() const { return feedbackSeconds > -1; }
};

/// Reads the alternative and refuses one that is not for pictures.
Parameters readParameters(runtime::Session& session);

struct Item {
    std::string picture;
    std::string sound;
    /// The first is the solution and the list's entry.
    std::vector<std::string> names;
    /// The item's place in the list, as the result notes it.
    int number = 0;
};

/// The item list as far as the start form needs it.
struct ItemList {
    std::vector<std::string> lines;
    bool skipMode = false;
    int available = 0;
    int skipLines = 0;
    int variants = 0;
};

ItemList openItemList(runtime::Session& session, const Parameters& parameters);

/// The items of the run, for the chosen variant. Refuses a list that has fewer than the tasks.
std::vector<Item> readItems(runtime::Session& session, const Parameters& parameters, const ItemList& list, int variant);

/// The distinct first names in the order in which they first appear.
std::vector<std::string> answerChoices(const std::vector<Item>& items);

}  // namespace reveal
