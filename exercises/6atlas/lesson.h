#pragma once

#include <string>
#include <vector>

#include "exercises/6atlas/map_files.h"
#include "exercises/6atlas/parameters.h"
#include "runtime/run/session.h"
#include "vector/vec_file.h"

namespace atlas {

/// The places of the chosen map, as both the demonstration and the task form load them.
struct PlaceTable {
    std::vector<Place> places;
    /// Each place's number in its file, for the list of items.
    std::vector<int> numbers;
    std::vector<std::string> labels;
    /// One picture per place, such as a flag, or none.
    std::vector<vec::Picture> pictures;

    int lastIndex() const { return static_cast<int>(places.size()) - 1; }
    bool hasPictures() const { return !pictures.empty(); }
    const std::string& label(int place) const;
    /// Puts the places into a random order, each swapped with one drawn from all of them.
    void shuffle(base::Random& random);
};

/// What the start form settles for the forms that follow.
struct Lesson {
    Parameters parameters;
    /// The chosen map and list files.
    std::string mapFile;
    std::string listFile;
    /// From 1; 0 while no variant is chosen.
    int variant = 0;
    vec::VecFile map;
    MapHeader header;
};

/// Reads the alternative of the exercise file.
Parameters readLessonParameters(runtime::Session& session);

/// Loads the chosen map file and reads its header.
void prepareMap(runtime::Session& session, Lesson& lesson);

/// Builds the map palette: from the map header's own colours with the palette choice 99, else from a header text.
void selectPalette(runtime::Session& session, const Lesson& lesson);

/// Loads the place pictures and the place list of the chosen map.
PlaceTable loadPlaces(runtime::Session& session, const Lesson& lesson);

}  // namespace atlas
