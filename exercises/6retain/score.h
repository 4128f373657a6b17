#pragma once

#include "exercises/6retain/material.h"
#include "exercises/6retain/word_list.h"
#include "runtime/run/tally.h"

namespace runtime {
struct Session;
struct RunFacts;
class Legend;
}  // namespace runtime

namespace retain {

/// What the values without a usual meaning hold in this program's results.
inline constexpr formats::DefinedValue rightSumsInPauses = formats::value10;
/// Items presented, and the per cent of them recalled, without the note of frames.
inline constexpr formats::DefinedValue itemsPresented = formats::value12;
inline constexpr formats::DefinedValue itemsPercentRight = formats::value15;
/// The facts on the note, and the per cent of them recalled.
inline constexpr formats::DefinedValue noteFacts = formats::value27;
inline constexpr formats::DefinedValue notePercentRight = formats::value28;
/// Word lists: the letters typed beyond the recalled words.
inline constexpr formats::DefinedValue extraLetters = formats::value11;

/// The right items of a task, also those of a pack, in the tally of the tasks.
inline constexpr runtime::Counter rightItems{"right items"};

/// What the forms count during a run beyond the tally of its tasks: the frames, the sums of the pauses, the recall
/// screens and the packs passed.
struct Score {
    int rightFrames = 0;
    int rightSums = 0;
    /// Screens on which one thing was chosen, and the choices that they offered together.
    int recallCount = 0;
    int choicesTotal = 0;
    /// Packs that reached the pass mark, in a run that repeats the others.
    int passedPacks = 0;

    void countChoices(int screens, int choicesEach) {
        recallCount += screens;
        choicesTotal += screens * choicesEach;
    }
};

/// The option word, and what the alternative's kind of item adds to the facts of the run.
runtime::RunFacts runFacts(const Parameters& parameters);

/// The result of a run with items or frames, and that of a word list.
void storeLegend(runtime::Legend& legend, const runtime::Session& session, const Material& material, const Score& score,
                 const runtime::Tally& tally);
void storeWordLegend(runtime::Legend& legend, const runtime::Session& session, const Parameters& parameters,
                     const WordRecall& recall);

}  // namespace retain
