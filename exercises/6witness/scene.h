#pragma once

#include <array>
#include <string>
#include <vector>

#include "base/random.h"
#include "exercises/6witness/scene_file.h"

/// What one street scene shows, settled before it starts, and the right answer of every question about it.
namespace witness {

/// The items whose alternatives or letters the scene settles in its own way.
enum class Question {
    CarCount = 1,
    FirstCar = 2,
    LastCar = 3,
    FirstCarAgain = 4,
    Picture = 5,
    Persons = 6,
    Figure = 7,
    Shape = 8,
    MarkedSign = 9,
    BlinkingSign = 10,
    Sounds = 11,
    Slogan = 12,
    UnderSign = 13,
    Stars = 14,
    Author = 15,
    SayingText = 16,
    FirstAd = 17,
    SecondAd = 18,
    Caption = 19,
};

/// What the scene's sound choice plays, first and then.
enum class Sound { None, Siren, Melody };

struct Sounds {
    Sound first = Sound::None;
    Sound then = Sound::None;
};
Sounds soundsOf(int choice);

/// Where a character of the still picture goes, and in which role.
enum class Ink { Foreground, Star, Sign, MarkedSign, Inverse };

struct Stamp {
    int row = 0;
    int column = 0;
    std::string text;
    Ink ink = Ink::Foreground;
};

/// What the run carries from scene to scene and what the alternative sets.
struct SceneSetup {
    const SceneHead* head = nullptr;
    int headItemCount = 0;
    int signCount = 0;
    /// The sayings of the run; task t's is entry t - 1.
    const std::vector<Saying>* sayings = nullptr;
    /// The exercise's texts 1 and on, in the OEM page: the heading of the saying and the names that replace an author
    /// who would be offered twice.
    std::vector<std::string> replacementAuthors;
};

struct Scene {
    SceneRecord record;
    /// Items 1 to 30 of this scene.
    Items items;
    /// The chosen alternative of items 1 to 20, from 1, and the letter of the right answer ("a" for the first).
    std::array<int, askedItems + 1> choice{};
    std::array<char, askedItems + 1> letter{};
    int carSet = 1;
    int carCount = 1;
    /// The first of the strip's four car slots, from 0.
    int firstCar = 0;
    bool blinkingSign = false;
    std::string sloganA;
    std::string sloganB;
    /// Three times over, for the ticker.
    std::string sayingText;
    /// The still picture, in drawing order.
    std::vector<Stamp> stamps;
    Sounds sounds;

    const Item& item(int number) const { return items.at(number); }
};

/// Settles scene `taskNo` (from 1) of the record. The random draws follow the order in which the scene is composed.
Scene prepareScene(const SceneSetup& setup, SceneRecord record, int taskNo, base::Random& random);

/// A random number from 1 to n; 1 for n below 1.
int randomInt(base::Random& random, int n);
/// "a" for 1.
char letterOf(int alternative);

}  // namespace witness
