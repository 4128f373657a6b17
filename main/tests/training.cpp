#include "main/tests/training.h"

namespace hub {

void Training::assumeFinishedRun() {
    state.person = {.name = "Jörg Müller", .values = {61, 1, 3, 2, 5, 6, 7777, 8, 9}, .text = "none", .code = "JM1"};
    LoadAlternative(state, 1, 4);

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

}  // namespace hub
