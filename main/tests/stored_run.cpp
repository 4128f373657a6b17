#include "main/tests/stored_run.h"

namespace hub {

StoredRun::StoredRun(const std::string& language) : installation(language) {
    installation.useFullPaths();
    settings = installation.settings();
    state.vvorDirectory = installation.folder();
    writeTable("dbf/table.dbf", 20, {{"Zahlen", "Sums"}, {"Kompass: Süd", "Compass: south"}});
    installation.writeBytes(
        "dbf/AL5" + language + ".DBF",
        formats::buildAlternativesTable(
            {{.name = "Add", .taskCount = 8, .code = 101, .exerciseFile = "sums1", .program = "x"},
             {.name = "Read", .taskCount = 10, .code = 201, .exerciseFile = "COMPA", .program = "x"},
             {.name = "Turn", .taskCount = 14, .code = 203, .exerciseFile = "COMPA", .program = "x"}},
            state.codePage()));
    writeTable("dbf/hlp5" + language + ".DBF", 1, {{"-"}});
    loadLanguage(state);
    state.menu.exerciseCount = 2;
    state.exerciseNames = formats::readExerciseNames(
        formats::DbfTable(installation.path("dbf/table.dbf"), state.codePage()), state.languageIndex(), 2);
    state.menu.addOns = {{"Puzzle,puzzle"}};
    state.person = {.name = "Jörg Müller", .values = {61, 1, 3, 2, 5, 6, 7777, 8, 9}, .text = "none", .code = "JM1"};
    LoadAlternative(state, 2, 3);

    state.run = {
        .general = {.score = 12.5,
                    .firstHalfScore = 10,
                    .secondHalfScore = 15,
                    .meanTime = 4.25,
                    .rightCount = 5,
                    .wrongCount = 1,
                    .firstHalfWrongCount = 0,
                    .helpCount = 2,
                    .count2 = 11,
                    .secondHalfTime = 3.5,
                    .taskNo = 7,
                    .listFlags = base::Flags<formats::ListFlag>(0b1011),
                    .variantLetter = "B",
                    .stateWord1 = base::Flags<formats::RunState>(0b10001),
                    .feedbackWord = 0b100,
                    .modeWord = 77,
                    .definitionRecord = 28,
                    .count4 = 27},
        .tasksDone = 6,
        .lists = {.values = {1, 1, 1, 0, 1, 1234567}, .times = {1.5, 2, 3, 4, 5, 12345.6}, .helpText = "-h--h-"},
        .startedAt = {2031, 2, 2, 23, 59, 0},
        .evaluatedAt = {2031, 2, 3, 0, 5, 9}};
}

int StoredRun::runAndWait(const platform::Command& command) {
    commands.push_back(command);
    return reallyRunsPrograms ? platform::Process(command).wait() : 0;
}

void StoredRun::writeTable(const std::string& name, int width,
                           const std::vector<std::vector<std::string>>& rows) const {
    const std::vector<formats::DbfField> fields(rows.back().size(), {"TEXT", 'C', width});
    installation.writeBytes(name, formats::buildDbfTable(fields, rows, state.codePage()));
}

}  // namespace hub
