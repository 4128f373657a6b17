#pragma once

#include <string>
#include <variant>
#include <vector>

#include "exercises/6gallery/parameters.h"
#include "runtime/orbits/orbit.h"
#include "runtime/patterns/tile_pattern.h"

namespace gallery {

using runtime::Orbit;
using runtime::OrbitTracer;

struct Word {
    std::string text;
};

struct Bitmap {
    std::string file;
};

/// Something to be remembered.
struct Item {
    /// Its place in the file, from 0.
    int number = 0;
    std::variant<Word, runtime::TilePattern, Orbit, vec::Picture, Bitmap> content = {};
};

/// The items of a run and what their file says about them.
struct ItemList {
    std::vector<Item> items;
    /// The first line, which may hold colours.
    std::string header;
    /// Where lines of text came from, unless that was the exercise file.
    std::string path;
    /// The alternative shows nothing; one empty word stands in for all its items.
    bool blank = false;
};

/// Reads from the alternative's item file, or else on from where the exercise file stands.
ItemList readItemList(runtime::Session& session, const Parameters& parameters, base::FieldReader& exerciseFile);

}  // namespace gallery
