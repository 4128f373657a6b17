#pragma once

#include <vector>

#include "exercises/6reveal/parameters.h"
#include "exercises/6reveal/rules.h"
#include "exercises/6reveal/score.h"
#include "runtime/run/session.h"

namespace reveal {

struct Material {
    Parameters parameters;
    std::vector<Item> items;
    std::vector<std::string> choices;
};

/// Shows each item's picture, name and sound; returns the seconds it ran, up to its closing text.
double showDemonstration(runtime::Session& session, const Material& material);

/// Plays the tasks and returns what they came to.
Outcome playTasks(runtime::Session& session, Material& material);

}  // namespace reveal
