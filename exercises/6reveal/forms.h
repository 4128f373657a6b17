#pragma once

#include <vector>

#include "exercises/6reveal/parameters.h"
#include "exercises/6reveal/rules.h"
#include "runtime/session.h"

namespace reveal {

struct Material {
    Parameters parameters;
    std::vector<Item> items;
    std::vector<std::string> choices;
};

/// Shows each item's picture, name and sound; returns the seconds it ran, up to its closing text.
double showDemonstration(runtime::Session& session, const Material& material);

/// Plays the tasks and returns what the scoring came to.
RunValues playTasks(runtime::Session& session, Material& material);

}  // namespace reveal
