#include "formats/catalogue.h"

#include "formats/legend.h"
#include "fuzz/main_program.h"
#include "main/reports/exercise_legend.h"
#include "main/runner/alternative.h"

// The alternatives table of the client's language: the main program lists the exercises and runs the first
// alternative, and each record is read as the tools read it.
void fuzz::read(std::string_view bytes) {
    putFile("dbf/AL5USA.DBF", bytes);
    withSession(plainResult, [](hub::Windowless& hub) {
        hub::exerciseLegendLines(hub.state);
        for (const int exercise : {2, formats::maxExercises, formats::maxExercises + 1}) {
            hub::LoadAlternativeInfo(hub.state, exercise, 1);
        }
        runAnExercise(hub);
    });
    try {
        const formats::DbfTable table("dbf/AL5USA.DBF", base::CodePage::Oem850);
        for (int exercise = 0; exercise <= formats::maxExercises; exercise += 7) {
            for (int number = 1; number <= formats::alternativesPerExercise; ++number) {
                formats::readAlternative(table, exercise, number);
            }
        }
        formats::readExerciseNames(table, 1);
        formats::legendEntries(table, table, 1, {.everyNumber = true});
    } catch (const formats::DbfError&) {
    }
}
