#pragma once

#include <string>
#include <vector>

#include "base/date_time.h"
#include "base/flags.h"
#include "formats/vvor_flags.h"
#include "runtime/run/text_block.h"
#include "vector/vec_file.h"

namespace runtime {
struct Session;
}

/// What an alternative of the sequences says: its parameter line and the material of its items.
namespace chain {

/// What the items are. The option word's five lowest bits give it.
enum class Kind { Texts = 0, Characters = 1, Pictures = 2, Lamps = 4, Groups = 8, Dates = 16 };

/// The bits of the option word above the kind.
enum class Option {
    /// The items that break the rule are the ones to react to.
    InverseTargets = 6,
    /// With a step of 1 or -1, the first item follows the last.
    WrapAround = 7,
    RightSound = 8,
    WrongSound = 9,
    RightColour = 10,
    WrongColour = 11,
    /// The four feedbacks above stay as the alternative has them, whatever the settings say.
    KeepFeedback = 13,
};

/// The texts of the exercise file: those of the feedback file, the colour lines after them.
enum class Text {
    ItemsShownLead = 1,
    ItemsShownTail = 2,
    Noticed = 3,
    FalseAlarms = 4,
    Missed = 5,
    LeftAlone = 6,
};

/// The entries of a colour line that the items use: each an index of the colour table.
enum class ColourEntry { Background = 0, Item = 2, Right = 4, Wrong = 5, TopLamp = 6, MiddleLamp = 7, BottomLamp = 8 };

inline constexpr int colourEntries = 16;
/// Items of a sequence before it repeats.
inline constexpr int sequenceLength = 200;
inline constexpr int maxGroups = 20;
inline constexpr int maxMembers = 20;

struct Group {
    std::string name;
    std::vector<std::string> members;
};

struct PictureRange {
    int first = 0;
    int last = 0;
    double size = 1;
    double angle = 0;
    bool fill = false;
};

struct DateMaterial {
    base::DateFormat format;
    int startOffset = 0;
    int randomRange = 0;
};

/// How a reaction is acknowledged at once, and a missed target at the end of its input window.
struct Acknowledgement {
    bool rightSound = false;
    bool wrongSound = false;
    bool rightColour = false;
    bool wrongColour = false;
};

struct Parameters {
    runtime::TextBlock texts;
    int modeWord = 0;
    base::Flags<Option> options;
    Kind kind = Kind::Texts;
    double probability = 0;
    int step = 0;
    /// Seconds, before a level shortens or lengthens them.
    double showTime = 0;
    double inputTime = 0;
    /// Upper case; Enter stands as the character 13.
    std::string allowedKeys;
    /// Items of the kinds 0 to 2, lamp patterns read, or groups in use.
    int itemMax = 0;
    std::string pictureFile;
    std::string itemFile;
    int colourSetNo = 0;
    std::vector<int> colourSet;
    Acknowledgement acknowledgement;

    /// Texts, characters and lamp patterns from index 1.
    std::vector<std::string> items;
    vec::VecFile pictures;
    PictureRange pictureRange;
    std::vector<Group> groups;
    DateMaterial dates;

    bool has(Option option) const { return options.has(option); }
    int colourIndex(ColourEntry entry) const { return colourSet.at(static_cast<int>(entry)); }
};

/// The kind of an option word; an unknown one is refused.
Kind kindOf(int modeWord);

/// The feedback of an alternative as the settings leave it.
Acknowledgement acknowledgementOf(const base::Flags<Option>& options, Kind kind,
                                  const base::Flags<formats::Feedback>& settings);

/// Reads the alternative that the command line names and its colour line into the palette. The reader stands before
/// the material that may follow.
Parameters readParameters(runtime::Session& session, base::FieldReader& rest);

/// Reads the material, from the lines after the parameters or from the alternative's item file, and loads the
/// pictures. Throws for material from which no sequence can be made.
void loadMaterial(runtime::Session& session, Parameters& parameters, base::FieldReader& rest);

/// The material of a kind from the lines that follow; pictures are only named here.
void readMaterial(base::FieldReader& lines, Parameters& parameters, base::CodePage ansi);

/// Throws unless the parameters and the material let every item be drawn. Whether the sequence has targets is a
/// question for the sequence.
void checkMaterial(const Parameters& parameters);

}  // namespace chain
