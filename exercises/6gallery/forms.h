#pragma once

#include "exercises/6gallery/archive.h"
#include "exercises/6gallery/material.h"

/// The screens. Each function returns when its last task is done; answers are booked in the session's lists.
namespace gallery {

/// Returns the number of right answers.
int playNewOrSeen(runtime::Session& session, const Material& material);

void showDemonstration(runtime::Session& session, const Material& material);
/// These two stand for three seconds.
void announceNaming(runtime::Session& session, const Material& material, bool afterDemonstration);
void announceRecall(runtime::Session& session, const Material& material);
Archive askForNames(runtime::Session& session, const Material& material);
/// Returns the number of names recalled rightly.
int playRecall(runtime::Session& session, const Material& material, Archive& archive);

// Around either task, or by themselves. The last two return the number of right answers, to sums or to frames.
void presentFrames(runtime::Session& session, const Material& material);
int showPause(runtime::Session& session, const Material& material);
int recallFrames(runtime::Session& session, const Material& material);

}  // namespace gallery
