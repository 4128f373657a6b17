#include "exercises/6jumble/text_list.h"

#include "base/number.h"
#include "base/text.h"
#include "runtime/forms/start_form.h"
#include "runtime/run/exercise_file.h"
#include "runtime/run/require.h"
#include "runtime/run/texts.h"

namespace jumble {

TextList openTextList(runtime::Session& session, const Parameters& parameters) {
    // Without a list there would be nothing to show, and every blank task would count as right.
    runtime::require(parameters.has(Option::Variants), "the text task needs its list loaded in variants");
    runtime::require(!base::trim(parameters.listName).empty(), "the text task names no list");
    TextList list{.path = session.textFile(base::trim(parameters.listName))};
    base::FieldReader file = runtime::openTextFile(session, list.path);
    list.count = base::toInt(base::val(file.line()));
    while (!file.atEnd()) {
        std::string line = file.line();
        if (runtime::isSectionLine(line, 3)) break;
        list.lines.push_back(std::move(line));
    }
    const int block = session.commandLine.taskCount + session.commandLine.alternativeOption;
    runtime::require(block > 0 && list.count >= block, "the list is too short for one variant");
    list.variants = runtime::countVariants(session, list.count, session.commandLine.alternativeOption);
    return list;
}

std::vector<std::string> cutEntry(const std::string& entry) {
    const std::string text = entry + "/";
    std::vector<std::string> lines;
    for (size_t from = 0; from + 1 < text.size();) {
        const size_t slash = text.find('/', from);
        lines.push_back(text.substr(from, slash - from));
        from = slash + 1;
    }
    return lines;
}

std::vector<Entry> readVariant(runtime::Session& session, const Parameters& parameters, const TextList& list,
                               int variant) {
    const int skipped = list.count / list.variants * (variant - 1);
    const int wanted = session.commandLine.taskCount;
    std::vector<Entry> entries;
    for (int i = 0; i < wanted && skipped + i < static_cast<int>(list.lines.size()); ++i) {
        const std::string& line = list.lines[skipped + i];
        runtime::require(!base::trim(line).empty(),
                         "the list has an empty entry in line " + std::to_string(skipped + i + 1));
        const std::string text = parameters.has(Option::KeepCase) ? line : runtime::upperCaseOem(line);
        Entry entry{.lines = cutEntry(text), .lineNo = skipped + i + 1};
        runtime::require(static_cast<int>(entry.lines.size()) <= maxEntryLines,
                         "an entry of the list has more than 8 lines");
        // Shuffled as it is read: each new entry changes places with one of those before it, or stays.
        entries.push_back(std::move(entry));
        std::swap(entries[session.random.below(static_cast<int>(entries.size()))], entries.back());
    }
    runtime::require(!entries.empty(), "the variant of the list is empty");
    return entries;
}

}  // namespace jumble
