#pragma once

#include <span>
#include <string>
#include <vector>

#include "base/random.h"
#include "exercises/6retain/parameters.h"
#include "formats/vvor.h"

namespace retain {

struct Word {
    std::string text;
    /// In its file, where the head is line 0. Recordings are named after it.
    int line = 0;
};

/// A head line, the practice words, and the words of all variants. The head has the number of words and any of
/// "/skip" (the variants take turns line by line), "/swap" (shuffle) and "/p=" (the path of the recordings).
struct WordFile {
    std::string head;
    std::vector<Word> practice;
    std::vector<Word> words;
    /// As the head says; the file may have fewer.
    int wordTotal = 0;
};

WordFile readWordFile(runtime::Session& session, const Parameters& parameters, base::FieldReader& exerciseFile);

/// The words of a run. `variant` counts from 1.
std::vector<Word> wordsOfVariant(const WordFile& file, int variant, int variantCount, int taskCount,
                                 base::Random& random);

struct WavFile {
    std::string path;
    /// Without "@row" in its name, all words have the same recording.
    bool numbered = false;
};

WavFile MakeWavFile(const formats::VvorSettings& settings, const std::string& head, int line);

struct WordRecall {
    /// 1 or 0 for each word.
    std::vector<int> recalled;
    int rightCount = 0;
    /// Letters typed beyond those of the recalled words. Negative when words share letters.
    int extraLetters = 0;
};

/// A word is recalled if it occurs anywhere in the text, whatever the letter case.
WordRecall judgeWords(std::span<const Word> words, std::string_view typed);

}  // namespace retain
