#pragma once

#include <string>
#include <vector>

#include "exercises/6retain/parameters.h"
#include "runtime/forms/frames.h"
#include "runtime/forms/pause.h"
#include "runtime/patterns/tile_pattern.h"
#include "runtime/run/scale.h"
#include "vector/vec_file.h"

namespace runtime {
struct ExerciseFile;
}

namespace retain {

/// The palette slots in which things are drawn; they depend on the kind of item.
struct Slots {
    int text = 4;
    int mark = 2;
    int result = 3;
    int word = 1;
    int taskNumber = 9;
};

/// Everything that the data files give a run other than a word list. Only one kind of item is filled in.
struct Material {
    Parameters parameters;
    Task task = Task::Packs;
    runtime::TextBlock texts;
    Slots slots = {};
    std::vector<runtime::Frame> frames = {};

    std::vector<std::string> words = {};
    /// The rows of each task.
    std::vector<std::vector<std::string>> strings = {};

    std::vector<runtime::TilePattern> patterns = {};
    /// The design corners between which a single pattern is presented.
    runtime::DesignPoint patternTopLeft = {};
    runtime::DesignPoint patternBottomRight = {};
    /// The patterns' colours, and where in that line those of the palette start. See runtime::setupNextItem.
    std::string colourLine = {};
    int colourStart = 1;

    vec::VecFile pictures = {};
    /// But for the position and the pen.
    vec::Placement picturePlacement = {};

    /// Of the words, patterns or pictures.
    int itemTotal() const;
    runtime::Pause pause(const runtime::Session& session) const;
};

/// Reads what follows the parameters and the item file, and sets the palette. Throws if no run can be made of it.
Material readMaterial(runtime::Session& session, const Parameters& parameters, runtime::ExerciseFile& file);

}  // namespace retain
