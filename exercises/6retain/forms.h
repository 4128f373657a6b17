#pragma once

#include "exercises/6retain/score.h"

/// The screens. Each function returns the tally of the tasks when the last is done.
namespace retain {

runtime::Tally playPacks(runtime::Session& session, const Material& material, Score& score);
runtime::Tally playFigures(runtime::Session& session, const Material& material, Score& score);
runtime::Tally playPatterns(runtime::Session& session, const Material& material, Score& score);
runtime::Tally playStrings(runtime::Session& session, const Material& material, Score& score);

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
