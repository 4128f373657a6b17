#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "base/field_reader.h"

/// The scene file and the sayings file, both kept in the bytes of the OEM page that the street scene draws.
namespace witness {

/// The highest item number, and the most alternatives an item has.
inline constexpr int lastItem = 100;
inline constexpr int mostAlternatives = 16;
/// The items that the questions ask about, and the car strips after them.
inline constexpr int askedItems = 20;
inline constexpr int firstStripItem = 31;
inline constexpr int secondStripItem = 32;
inline constexpr int placements = 17;
inline constexpr int questionSlots = 10;
inline constexpr int sceneRows = 30;
inline constexpr int sceneColumns = 80;
/// The first of the scene texts of a record, which count from 49 as the exercise files know them.
inline constexpr int firstSceneText = 49;
inline constexpr int sceneTextCount = 27;

/// A question and its alternatives, or the four lines of a picture.
struct Item {
    /// Line 0 is the question; lines 1 to n the alternatives.
    std::vector<std::string> lines;

    int alternatives() const { return lines.empty() ? 0 : static_cast<int>(lines.size()) - 1; }
};

/// The items of the file's head, by number.
using Items = std::array<Item, lastItem + 1>;

struct SceneHead {
    int sections = 0;
    /// The items from 1 on that the head holds; a scene's own items follow them.
    int headItems = 0;
    std::string shapeUpper;
    std::string shapeLower;
    std::string shapeAlt;
    Items items;
};

/// Where an object stands on the grid of 80 x 30 cells, from 1. A row of 0 leaves it out of the scene.
struct Cell {
    int row = 0;
    int column = 0;

    bool present() const { return row != 0; }
};

/// The placements of a scene record, numbered as the file holds them.
enum class Placement {
    Saying = 7,
    Slogan = 8,
    Caption = 9,
    Figure = 10,
    Persons = 11,
    Shape = 12,
    Convoy = 13,
    Picture = 14,
    Billboard = 15,
    /// Its row is the width of the street, in cells.
    Widths = 16,
    /// Its row is the width of the saying window and its column the width the slogans are centred in.
    Windows = 17,
};

/// The scene texts of a record, by the numbers that the exercise files use.
enum class SceneText {
    FirstHeading = 49,
    SecondHeading = 50,
    FirstSign = 51,
    FirstUnderSign = 57,
    FirstSlogan = 63,
    FirstQuestionLine = 69,
    UnderSignQuestion = 73,
    SloganPrefix = 74,
    SloganA = 75,
};

struct SceneRecord {
    std::array<Cell, placements + 1> cells{};
    /// Numbered on from the head's items.
    std::vector<Item> extraItems;
    std::array<int, questionSlots> questions{};
    std::array<std::string, sceneTextCount> texts;
    /// Rows 1 to 30, control codes expanded.
    std::vector<std::string> picture;

    const Cell& cell(Placement placement) const { return cells.at(static_cast<int>(placement)); }
    const Cell& cell(int number) const { return cells.at(number); }
    const std::string& text(int number) const { return texts.at(number - firstSceneText); }
    const std::string& text(SceneText number) const { return text(static_cast<int>(number)); }
};

/// An author and a saying.
struct Saying {
    std::string author;
    std::string text;
};

/// Reads the head. The reader then stands before the first scene section.
SceneHead readSceneHead(base::FieldReader& file);
/// The next record. A picture ends at its "*" line, however long it is; rows past the 30th are not kept.
SceneRecord readSceneRecord(base::FieldReader& file, int headItemCount);
/// Codes 1, 2 and 5 stand for runs of blanks and of the street's line.
std::string expandPictureLine(std::string_view line);

/// The sayings a run needs beyond one for each task, for the wrong authors of the last ones.
inline constexpr int spareSayings = 16;

/// A sayings file: its count, then records of a number, the author and the two lines of the saying. The count less one
/// is cut into blocks, at least one of the task count and at most 26; `block` picks one of them from their number, and
/// `taskCount` + 16 records are read from its start.
std::vector<Saying> readSayings(base::FieldReader& file, int taskCount, const std::function<int(int blocks)>& block);

}  // namespace witness
