#pragma once

#include <string>
#include <string_view>

#include "formats/result_file.h"
#include "platform/input.h"
#include "runtime/run/ending.h"
#include "runtime/run/exercise_file.h"
#include "runtime/run/session.h"

// What the full-screen exercises do alike with the runtime's session.

namespace runtime {
struct Profile;
struct ResultStyle;
}  // namespace runtime

namespace ddraw {

/// The session's profile of a full-screen exercise: its start-up reads the speed factor and the shared texts by
/// line, a missing file is one that could not be opened, its reals have six decimals, its variant letter is empty
/// until one is chosen, whatever else `results` asks for, and it draws without the session's palette and pictures.
runtime::Profile sessionProfile(std::string_view logId, runtime::ResultStyle results);

/// The tasks of the run now due, which may be the practice.
int taskCount(const runtime::Session& session);
/// A key that is merely still held does not count.
bool isContinueKey(const runtime::Session& session, const platform::KeyEvent& key);
std::string exerciseFilePath(const runtime::Session& session);
/// The exercise file of the run, whose texts are read by line.
runtime::ExerciseFile openExerciseFile(runtime::Session& session, runtime::TextBlockLayout layout);
/// One of the shared sounds, without waiting for it.
void play(const runtime::Session& session, std::string_view sound);

// These replace "R.DAT" and end the program. The result has what the program's plan and the rules' `legend` give.
[[noreturn]] void writeRdatOk(runtime::Session& session, const formats::TaskCountRecord& tasks, int taskNo,
                              const runtime::LegendValues& legend);
[[noreturn]] void writerdatcancel(runtime::Session& session, const formats::TaskCountRecord& tasksSoFar = {});

/// The lines of the feedback window that every full-screen exercise asks for, and `further` ones.
constexpr base::Flags<formats::ResultLine> resultLines(base::Flags<formats::ResultLine> further) {
    using enum formats::ResultLine;
    for (const formats::ResultLine line : {Heading, NameOfMeasure, Praise, Score, Comparison}) further.set(line);
    return further;
}

}  // namespace ddraw
