#include "fuzz/main_program.h"

// The menu file also holds the texts of the feedback and the report, and the width of a table field.
void fuzz::read(std::string_view bytes) {
    putFile("ii/VKON5USA", bytes);
    withSession(plainResult, runAnExercise);
}
