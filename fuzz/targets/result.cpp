#include "fuzz/main_program.h"

// Through to the tables, the report and the feedback.
void fuzz::read(std::string_view bytes) {
    withSession(bytes, runAnExercise);
}
