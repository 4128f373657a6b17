// The click for a key that finds a letter, and "MEIN": the counts of earlier yes and no answers, one record for each
// statement of the questionnaire, so that the share which the client estimates means something from the first run on.
// Later answers add to them.

#include <string>
#include <utility>
#include <vector>

#include "base/error.h"
#include "base/file.h"
#include "base/number.h"
#include "base/text.h"
#include "databuild/generator.h"
#include "databuild/sound.h"
#include "formats/opinion_file.h"

namespace {

/// The statements that a built list holds: the lines "*" that close them.
int statementCount(const databuild::Output& output, const std::string& language) {
    const std::vector<std::string> lines =
        base::readLines(output.built("ll/" + language + "/OPINS").string(), base::CodePage::Oem850);
    int count = 0;
    for (const std::string& line : lines) count += line.starts_with('*');
    return count;
}

}  // namespace

void databuild::generate(Output& output) {
    // Short and soft: it sounds for every key that finds a letter, several times a word.
    writeSound(output, "wav/all/okclic.wav", chime(1318.5, 0.06, 0.25));

    std::vector<std::pair<int, int>> pairs;
    for (const std::string& line : base::splitLines(base::readFile(output.source("opinion_counts.txt").string()))) {
        if (line.empty() || line.starts_with('#')) continue;
        const std::vector<std::string> fields = base::split(line, ',');
        if (fields.size() != 2) throw base::Error(base::ErrorCode::InvalidCall, "a count line is not no,yes: " + line);
        pairs.emplace_back(base::toInt(base::val(fields[0])), base::toInt(base::val(fields[1])));
    }
    // The counts go by list position, which both languages share.
    for (const std::string language : {"USA", "D"}) {
        if (statementCount(output, language) != static_cast<int>(pairs.size())) {
            throw base::Error(base::ErrorCode::InvalidCall, "the counts do not match the statements of " + language);
        }
    }
    std::string bytes;
    for (const auto& [no, yes] : pairs) {
        const auto record = formats::opinionBytes({.noCount = no, .yesCount = yes});
        bytes.append(record.begin(), record.end());
    }
    output.writeBytes("ii/MEIN", std::move(bytes));
}
