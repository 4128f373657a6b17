#include "exercises/6retain/word_list.h"

#include <algorithm>

#include "base/number.h"
#include "base/path.h"
#include "base/text.h"
#include "runtime/run/errors.h"
#include "runtime/run/exercise_file.h"
#include "runtime/run/media_files.h"

namespace retain {

WordFile readWordFile(runtime::Session& session, const Parameters& parameters, base::FieldReader& exerciseFile) {
    runtime::require(session.phase.taskCount <= formats::maxStoredTasks, "A word list has at most 40 words");
    runtime::require(parameters.packMode() || parameters.showSeconds > 0, "Single words need a presentation time");

    const std::string& path = parameters.itemFileName;
    const runtime::Place place(session, session.whereabouts.place, path.empty() ? session.whereabouts.file : path);
    base::FieldReader source = path.empty() ? exerciseFile : runtime::openTextFile(session, path);
    const int practiceCount = std::max(session.commandLine.alternativeOption, 0);

    WordFile file;
    if (!path.empty()) file.head = source.line();
    file.wordTotal = path.empty() ? parameters.itemCount() : base::toInt16(base::val(file.head)) - practiceCount;
    int line = 0;
    while (line < practiceCount) file.practice.push_back({source.line(), ++line});
    while (line < practiceCount + file.wordTotal && !source.atEnd()) file.words.push_back({source.line(), ++line});
    return file;
}

std::vector<Word> wordsOfVariant(const WordFile& file, int variant, int variantCount, int taskCount,
                                 base::Random& random) {
    const bool interleaved = base::contains(file.head, "/skip");
    const int block = file.wordTotal / variantCount;
    const int startInBlock = random.below(block - taskCount);
    const int first = interleaved ? variant - 1 : (variant - 1) * block + startInBlock;
    const int stride = interleaved ? variantCount : 1;

    std::vector<Word> words;
    for (int index = 0; index < taskCount; ++index) words.push_back(base::at(file.words, first + index * stride));
    if (base::contains(file.head, "/swap")) {
        for (Word& word : words) std::swap(word, random.pick(words));
    }
    return words;
}

WavFile MakeWavFile(const formats::VvorSettings& settings, const std::string& head, int line) {
    // Without the option, the path is whatever follows a two-digit count.
    const std::string rest = base::mid(head, base::indexOf(head, "/p=") + 3);
    const std::string pattern = base::trim(base::split(rest, ',').front());
    const std::string name = base::fileNameOf(pattern);
    return {.path = runtime::ReplacePathVariables(settings, base::folderOf(pattern), runtime::PathJoin::OneSeparator) +
                    base::replace(name, "@row", base::format("%03d", line)),
            .numbered = base::contains(name, "@row")};
}

WordRecall judgeWords(std::span<const Word> words, std::string_view typed) {
    const std::string answer = base::upper(typed);
    WordRecall recall;
    recall.extraLetters = base::length(base::replace(answer, " ", ""));
    for (const Word& word : words) {
        const bool found = base::contains(answer, base::upper(word.text));
        recall.recalled.push_back(found);
        recall.rightCount += found;
        if (found) recall.extraLetters -= base::length(word.text);
    }
    return recall;
}

}  // namespace retain
