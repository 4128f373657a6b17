#pragma once

#include "exercises/6retain/material.h"
#include "exercises/6retain/word_list.h"

namespace retain {

/// What the forms count during a run.
struct Score {
    /// Single items, also those of packs; frames are counted apart.
    int rightItems = 0;
    int rightFrames = 0;
    int rightSums = 0;
    /// Screens on which one thing was chosen, and the choices that they offered together.
    int recallCount = 0;
    int choicesTotal = 0;

    void countChoices(int screens, int choicesEach) {
        recallCount += screens;
        choicesTotal += screens * choicesEach;
    }
};

/// Sets the values that are known from the start, some of which a cancel record needs too.
void describeRun(runtime::Session& session, const Parameters& parameters);

/// These write the result.
void finishRun(runtime::Session& session, const Material& material, const Score& score);
void finishWordList(runtime::Session& session, const Parameters& parameters, const WordRecall& recall);

}  // namespace retain
