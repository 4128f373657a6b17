#include "main/series/series_runner.h"

#include <algorithm>
#include <span>

#include "base/file.h"
#include "base/path.h"
#include "main/person/person.h"
#include "main/results/definitions.h"
#include "main/runner/exercise_run.h"
#include "main/runner/processes.h"
#include "main/state/messages.h"
#include "main/state/settings.h"
#include "main/tools/logbook.h"

namespace hub {

namespace {

using Kind = SeriesEntry::Kind;

SeriesEntry entryAt(const ProgramState& state, size_t position) {
    return SeriesEntry::parse(state.series.file.lines.at(position), state.menu);
}

void stop(ProgramState& state) {
    state.series.active = false;
    RestoreRunSettings(state);
}

/// The rest of a standard series becomes the personal series.
std::string restPath(const ProgramState& state) {
    return state.series.origin == SeriesOrigin::OpenFile ? openSeriesPath(state) : PersonalSeriesFolder(state);
}

int CountRemainingExercises(const ProgramState& state) {
    const auto rest = std::span(state.series.file.lines).subspan(state.series.position);
    return static_cast<int>(std::ranges::count_if(
        rest, [&](const std::string& line) { return SeriesEntry::parse(line, state.menu).isRunnable(); }));
}

/// With nothing left to run, the file goes.
void WriteRestOfSeries(ProgramState& state) {
    const SeriesRun& series = state.series;
    const std::string path = restPath(state);
    const int remaining = CountRemainingExercises(state);
    SeriesFile rest;
    rest.header.fill("Rest of series");
    if (series.fixedParameters()) rest.lines.push_back(RunSettings::of(state.settings).line());
    if (series.file.has(SeriesCode::Shuffle) && remaining > 1) {
        rest.lines.push_back(std::to_string(static_cast<int>(SeriesCode::Shuffle)));
    }
    const auto lines = std::span(series.file.lines).subspan(series.position);
    rest.lines.insert(rest.lines.end(), lines.begin(), lines.end());
    try {
        if (remaining == 0) {
            base::removeFile(path);
        } else {
            writeSeriesFile(state, path, rest);
        }
    } catch (const base::Error& error) {
        reportError(state, "MAIN:Error writing rest of series: \r\n" + path + "\r\n" +
                               formats::systemErrorText(error.systemError()));
    }
}

void saveRestAndStop(Session& session, const std::string& reason) {
    ProgramState& state = session.state;
    bool save = true;
    if (state.series.origin == SeriesOrigin::Standard) {
        const std::string& question = state.texts[LanguageText::saveRestQuestion];
        save = session.desktop.confirm(reason.empty() ? question : reason + '\n' + question, "");
    } else if (!reason.empty()) {
        showMessage(state, reason);
    }
    if (save) WriteRestOfSeries(state);
    stop(state);
}

void ShowClosingText(Session& session) {
    const ProgramState& state = session.state;
    std::vector<std::string> lines;
    try {
        lines = base::readLines(state.settings.textDir() + "ET.INF", state.codePage());
        lines.erase(std::ranges::find_if(lines, [](const std::string& line) { return line.starts_with('*'); }),
                    lines.end());
    } catch (const base::Error&) {
        lines = {state.texts[MenuText::finished]};
    }
    session.desktop.showClosingText(lines);
}

bool follow(Session& session, SeriesCode endCode) {
    if (endCode == SeriesCode::EndWithText) ShowClosingText(session);
    if (endCode == SeriesCode::EndWithQuit) endSession(session);
    return endCode == SeriesCode::EndWithText || endCode == SeriesCode::EndWithQuit;
}

void finish(Session& session, SeriesCode endCode) {
    ProgramState& state = session.state;
    state.series.position = state.series.file.lines.size();
    if (state.series.origin != SeriesOrigin::Standard) WriteRestOfSeries(state);
    stop(state);
    if (!follow(session, endCode)) session.desktop.showMenu();
}

/// Breaks, fixed parameters and end codes keep their places.
void shuffleRest(Session& session) {
    SeriesRun& series = session.state.series;
    std::vector<std::string>& lines = series.file.lines;
    const auto movable = [&](size_t position) {
        const Kind kind = entryAt(session.state, position).kind;
        return kind != Kind::End && kind != Kind::FixedParameters && kind != Kind::Break;
    };
    const size_t count = lines.size() - 1 - series.position;
    for (size_t i = series.position; i < series.position + count; ++i) {
        const size_t other = series.position + session.random.below(static_cast<int>(count));
        if (movable(i) && movable(other)) std::swap(lines[i], lines[other]);
    }
}

void fixParameters(ProgramState& state, const SeriesEntry& entry) {
    if (!state.series.savedSettings) state.series.savedSettings = RunSettings::of(state.settings);
    fixedSettings(state, entry).applyTo(state.settings);
}

void startEntry(Session& session, const SeriesEntry& entry) {
    ProgramState& state = session.state;
    state.series.current = entry;
    state.series.repeatRuns = entry.kind == Kind::Repeat ? 1 : 0;
    if (!LoadAlternative(state, entry.exercise, entry.alternative)) {
        abandonSeries(session);
        return showMessage(state, "Alternative not found. Series cancelled", "Error");
    }
    if (state.series.fixedParameters() && entry.taskCount != 0) state.alternative.taskCount = entry.taskCount;
    if (!StartExercise(session)) abandonSeries(session);
}

void startAddOn(Session& session, const AddOn& addOn) {
    WriteVvor(session.state);
    session.desktop.schedule(startDelayMs, [&session, command = BuildAddOnCommand(session.state, addOn)] {
        RunProcessAndWait(session.state, command) ? RunNextSeriesStep(session) : abandonSeries(session);
    });
}

/// A run without a score, such as a demonstration, meets no goal.
bool goalReached(const ProgramState& state) {
    const double score = state.run.general.score;
    const double goal = state.series.current.threshold;
    if (score == formats::notMeasured) return false;
    return lowerIsBetter(state.alternative.definitionRecord) ? score <= goal : score >= goal;
}

void repeatOrGiveUp(Session& session) {
    ProgramState& state = session.state;
    if (state.series.repeatRuns > state.series.current.maxRepeats) {
        interruptSeries(session, state.texts[LanguageText::goalMissed]);
        followEndCode(session);
        return;
    }
    ++state.series.repeatRuns;
    showMessage(state, state.texts[MenuText::repeatNotice]);
    if (!repeatExercise(session)) abandonSeries(session);
}

void copyStandardSeries(ProgramState& state, const std::string& path) {
    try {
        base::copyFile(state.settings.file(formats::Path::Series, "SERIE"), path);
    } catch (const base::Error& error) {
        reportError(state, fileOpenError(error));
    }
}

bool usesLogbook(const ProgramState& state) {
    return state.settings.generalFlags.has(formats::General::Logbook);
}

}  // namespace

bool startSeries(Session& session, const std::string& path, SeriesOrigin origin) {
    ProgramState& state = session.state;
    auto file = ReadSeriesFile(state, path, ReportFailure::Yes);
    if (!file) return false;
    stop(state);
    if (origin == SeriesOrigin::Personal && path == openSeriesPath(state)) origin = SeriesOrigin::OpenFile;
    state.series = {.active = true, .origin = origin, .file = std::move(*file)};
    RunNextSeriesStep(session);
    return true;
}

void RunNextSeriesStep(Session& session) {
    ProgramState& state = session.state;
    if (state.series.repeatRuns > 0 && !goalReached(state)) return repeatOrGiveUp(session);
    state.series.repeatRuns = 0;
    // The last line is always an end code.
    while (true) {
        const SeriesEntry entry = entryAt(state, state.series.position++);
        switch (entry.kind) {
            case Kind::Exercise:
            case Kind::Repeat:
                return startEntry(session, entry);
            case Kind::AddOn:
                return startAddOn(session, state.menu.addOns.at(entry.addOn));
            case Kind::End:
                return finish(session, static_cast<SeriesCode>(entry.code));
            case Kind::Break:
                showMessage(state, entry.breakText, state.texts[MenuText::series]);
                saveRestAndStop(session, "");
                return session.desktop.showMenu();
            case Kind::Shuffle:
                shuffleRest(session);
                break;
            case Kind::FixedParameters:
                fixParameters(state, entry);
                break;
            case Kind::Unknown:
                break;
        }
    }
}

void interruptSeries(Session& session, const std::string& reason) {
    --session.state.series.position;
    saveRestAndStop(session, reason);
}

bool followEndCode(Session& session) {
    return follow(session, session.state.series.file.endCode());
}

void abandonSeries(Session& session) {
    stop(session.state);
    session.desktop.showMenu();
}

std::string personalSeriesPath(const ProgramState& state) {
    return usesLogbook(state) ? openSeriesPath(state) : PersonalSeriesFolder(state);
}

bool LoadPersonalSeries(Session& session) {
    ProgramState& state = session.state;
    const std::string path = personalSeriesPath(state);
    if (!base::fileExists(path)) {
        if (usesLogbook(state)) {
            ResumeSeries(session);
            return true;
        }
        const std::string notice = state.texts[LanguageText::noPersonalSeries] + "\n\n" + FormatPersonTitle(state);
        if (!session.desktop.confirmStandardSeries(notice)) return false;
        copyStandardSeries(state, path);
    }
    if (!startSeries(session, path, SeriesOrigin::Personal)) showMessage(state, "MAIN:Could not read " + path, "error");
    return true;
}

void ResumeSeries(Session& session) {
    StartSeriesLogbook(session.state);
    startSeries(session, openSeriesPath(session.state), SeriesOrigin::OpenFile);
}

}  // namespace hub
