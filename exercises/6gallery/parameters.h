#pragma once

#include <string>

#include "base/field_reader.h"
#include "base/flags.h"
#include "base/random.h"
#include "platform/geometry.h"
#include "runtime/run/scale.h"

namespace gallery {

/// The bits of an alternative's option word.
enum class Option {
    ArchiveOrLevels = 0,  ///< only ever set for the result
    Frames = 1,
    TypedFrames = 3,
    NoLevels = 5,
    RandomSequence = 6,
    TypedRecall = 6,  ///< what that bit means in the archive
    Archive = 7,
    SumsInPause = 8,
    Blocks = 10,
    Orbits = 11,  ///< together with Blocks
    Vectors = 12,
    Bitmaps = 13,
    NoWords = 14,
};

/// The bits of the last field of the archive line.
enum class OrderFlag { WriteProtocol, AppendToProtocol, EverySecondItem, Shuffle, ShuffleBeforeRecall };

/// The exercise file's texts. The colour lines follow them.
enum class Text {
    RememberWords = 8,
    SaidNew = 11,
    SaidSeen = 12,
    PauseOver = 13,
    Pause = 14,
    NamePrompt = 15,
    RecallPrompt = 16,
    NameTaken = 17,
    RightName = 18,
    OfferQuestion = 19,
    DemoCounter = 20,
    DemoOver = 21,
    NamingBegins = 22,
    RecallBegins = 23,
};

enum class Kind { Words, Blocks, Orbits, Vectors, Bitmaps, Nothing };

enum class Mode {
    /// New or seen, with repeats throughout.
    RandomSequence,
    /// New or seen, where only the first item returns.
    Levels,
    /// New or seen, as Levels but never shuffled unless the items are block pictures.
    Plain,
    /// Naming pictures and recalling the names.
    Archive,
};

/// An alternative, in the order of its lines.
struct Parameters {
    // options, two unused fields, paletteLine
    base::Flags<Option> options;
    /// Counted from the last text. Above 0, vector pictures bring their own colours.
    int paletteLine = 0;

    /// The share of new items, the level, or in the archive how far vector pictures make way for the list.
    double newRate = 0;
    int frameRows = 0;
    int frameColumns = 0;
    double showTime = 0;
    double pauseTime = 0;
    /// Empty: the items follow in the exercise file.
    std::string itemFile;
    /// In the file, -n stands for any of the first n.
    int firstItem = 0;
    int lastItem = 0;

    // Block and orbit pictures
    double areaWidth = 0;
    int areaHeight = 0;

    // Vector pictures
    double vecScale = 0;
    double vecAngle = 0;
    bool vecFill = false;

    // The archive. Bitmap pictures have two unused fields behind this line.
    int nameLength = 0;
    double demoTime = 0;
    int pauseMode = 0;
    base::Flags<OrderFlag> orderFlags;

    Kind kind = Kind::Nothing;
    Mode mode = Mode::Plain;

    bool has(Option option) const { return options.has(option); }
    /// From 0 to 5.
    int level() const;
};

Parameters readParameters(base::FieldReader& fields, base::Random& random);

/// The design corners between which block and orbit pictures are drawn.
struct Area {
    runtime::DesignPoint topLeft;
    runtime::DesignPoint bottomRight;
};

/// In the middle of the upper part of the screen, or at its left edge when a list stands beside it.
Area pictureArea(const Parameters& parameters, bool besideList);

}  // namespace gallery
