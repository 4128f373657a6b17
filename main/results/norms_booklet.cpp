#include "main/results/norms_booklet.h"

#include "base/file.h"
#include "base/text.h"
#include "main/results/definitions.h"
#include "main/state/languages.h"
#include "main/state/messages.h"
#include "main/state/tables.h"

namespace hub {

namespace {

using Lines = std::vector<std::string>;

const std::string rule(63, '-');

Lines titleLines(const ProgramState& state) {
    return {productName + ", " + germanOrEnglish(state, "Buch der Normwerte", "Booklet of Norms"),
            germanOrEnglish(state, "Stand ", "as at ") + currentTime().dayFirst('.'), rule,
            germanOrEnglish(state, "Inhalt ", "Content ")};
}

void addAlternative(ProgramState& state, const Alternative& alternative, Lines& lines) {
    const int exercise = alternative.exerciseNumber;
    const std::string number = base::format(exercise < 10 ? "0%d" : "%d ", exercise);
    lines.insert(lines.end(), {rule, number + ' ' + state.exerciseName(exercise) + ' ' + alternative.name, rule});
    const ResultDefinition definition = ReadGwDefinition(state, alternative.definitionRecord);
    const Lines norms = normLines(state, alternative.code);
    lines.insert(lines.end(), norms.begin(), norms.end());
    lines.insert(lines.end(), {base::trim(definition.titleLine), base::trim(definition.hintLine), ""});
}

}  // namespace

bool writeNormsBooklet(ProgramState& state, const std::string& path) {
    // A missing table is reported once here, not once for every alternative.
    constexpr int firstCode = 101;
    if (!OpenDbfTable(state, alternativesTablePath(state)) || !readNorms(state, firstCode)) return false;
    Lines lines = titleLines(state);
    for (int exercise = 1; exercise <= state.menu.exerciseCount; ++exercise) {
        lines.push_back(base::format("%02d ", exercise) + state.exerciseName(exercise));
    }
    for (int exercise = 1; exercise <= state.menu.exerciseCount; ++exercise) {
        for (const Alternative& alternative : listAlternatives(state, exercise))
            addAlternative(state, alternative, lines);
    }
    try {
        base::writeLines(path, lines, state.codePage());
        return true;
    } catch (const base::Error& error) {
        showMessage(state, base::format("error number %d", error.systemError()), "CreateFile failed");
        return false;
    }
}

}  // namespace hub
