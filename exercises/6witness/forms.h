#pragma once

#include <optional>

#include "exercises/6witness/parameters.h"
#include "exercises/6witness/questions.h"
#include "exercises/6witness/scene.h"
#include "runtime/run/session.h"

namespace witness {

/// What the animation carries from one scene to the next.
struct Carry {
    int sloganIndex = 0;
    /// Nothing before the first scene.
    std::optional<int> lastTickerPos;
};

/// The count-in, then the street scene until its time is up.
void showScene(runtime::Session& session, const Parameters& parameters, const SceneSetup& setup, const Scene& scene,
               Carry& carry);

/// The questions on the scene just shown, with their feedback.
void askQuestions(runtime::Session& session, const Parameters& parameters, const Scene& scene, RunCounts& counts);

}  // namespace witness
