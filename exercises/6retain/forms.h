#pragma once

#include "exercises/6retain/score.h"

/// The screens. Each function returns when its last task is done; the answers are booked in the session's lists.
namespace retain {

void playPacks(runtime::Session& session, const Material& material, Score& score);
void playFigures(runtime::Session& session, const Material& material, Score& score);
void playPatterns(runtime::Session& session, const Material& material, Score& score);
void playStrings(runtime::Session& session, const Material& material, Score& score);

/// One list: presented, typed from memory, and shown again with the outcome.
struct WordPass {
    const Parameters& parameters;
    const runtime::TextBlock& texts;
    const std::string& fileHead;
    std::vector<Word> words;
    /// Otherwise single words begin after one presentation time, so that the client can get ready.
    bool startsAtOnce = false;
};

WordRecall playWordList(runtime::Session& session, const WordPass& pass);

}  // namespace retain
