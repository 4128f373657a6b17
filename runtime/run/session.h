#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/date_time.h"
#include "base/random.h"
#include "formats/command_line.h"
#include "formats/prb.h"
#include "formats/result_records.h"
#include "formats/vvor.h"
#include "runtime/run/require.h"
#include "runtime/run/scale.h"
#include "vector/interpreter.h"

namespace runtime {

/// How the program departs from the runtime's defaults. See profile.h.
struct Profile;
/// The colours of the run's pictures and forms. See palette.h.
class Palette;

/// The block of tasks that is being worked on: the practice, the counted tasks or a repeat of some of them.
struct Phase {
    int taskCount = 0;
    /// From 1; 0 before the first task and taskCount + 1 after the last.
    int taskNo = 0;
    bool practice = false;
    int repeatPass = 0;

    bool counted() const { return !practice && repeatPass == 0; }
    bool lastTask() const { return taskNo == taskCount; }
};

/// How the run is described; see result_plan.h, which only the runtime's own files need.
struct PlannedRun;

/// What the run will hand to the main program, kept by the runtime alone. See results.h.
struct Results {
    Results();
    ~Results();
    Results(const Results&) = delete;
    Results& operator=(const Results&) = delete;

    formats::GeneralResultRecord general;
    /// Set when the run is described.
    std::unique_ptr<PlannedRun> plan;
    formats::TaskLists lists;
    /// What a cancel reports.
    int tasksDone = 0;
    std::vector<formats::SwEntry> taskLines;
    bool written = false;
    /// The settings are missing and the program writes no record without them.
    bool withheld = false;
    /// Where "R.DAT" goes while the settings, which name the exchange folder, are missing; that folder when empty.
    std::string folderWithoutSettings;
};

/// One run of an exercise program: everything that its parameters, rules and forms are given.
struct Session {
    /// Reads nothing yet, so that there is a session to report with when start-up fails.
    Session(const Profile& programProfile, std::string_view argumentText);
    /// For a program that has read its settings already: reads the rest of what start-up reads, but no colour
    /// table, and measures the screen.
    Session(const Profile& programProfile, formats::ExerciseCommandLine parsed, formats::VvorSettings vvor);
    // The session keeps the profile by reference, so it must outlive the session: usually a program's constant.
    Session(Profile&&, std::string_view) = delete;
    Session(Profile&&, formats::ExerciseCommandLine, formats::VvorSettings) = delete;
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;
    ~Session();

    const Profile& profile;
    const formats::ExerciseCommandLine commandLine;
    const double startTime;
    formats::VvorSettings settings;
    /// The texts that all exercises share, in the client's language.
    formats::PrbTexts texts;
    /// Steps per frame are divided by it. 1 unless the profile asks for it to be read.
    float speedFactor = 1;
    Scale scale;

private:
    /// Held apart, so that what includes the session need not include the palette (palette.h) too.
    std::unique_ptr<Palette> ownPalette_;

public:
    /// Without slots or table where the profile does not draw with the session.
    Palette& palette;
    base::Random random;
    /// Only where the profile draws with the session.
    std::optional<vec::Interpreter> pictures;
    Phase phase;
    Whereabouts whereabouts;

    bool has(formats::General flag) const { return settings.generalFlags.has(flag); }
    bool has(formats::RunMode flag) const { return settings.runModeFlags.has(flag); }
    bool has(formats::Output flag) const { return settings.outputFlags.has(flag); }
    bool has(formats::Feedback flag) const { return settings.feedbackFlags.has(flag); }

    // A name from a data file, in its usual folder unless it is a full path.
    std::string textFile(std::string_view name) const;
    std::string file(formats::Path folder, std::string_view name) const;
    std::string exchangeFile(std::string_view name) const { return settings.exchangeFile(name); }
    base::CodePage codePage() const { return settings.codePage(); }

private:
    /// What the run will hand to the main program. Only the runtime writes it (record.h): an exercise books its tasks
    /// with answer(), says what its alternative decides in the run's facts, and sets its legend's values at the end.
    Results results_;
    friend Results& record(Session& session);
    friend const Results& record(const Session& session);

    /// What both ways of starting have in common.
    struct Parsed {};
    Session(const Profile& programProfile, formats::ExerciseCommandLine command, Parsed);
};

/// Reads the settings, the shared texts and the colour table, seeds the random source and measures the screen.
void startUp(Session& session);
/// The colour table's step of start-up, for a program whose profile leaves it to a later step of its own
/// (`StartUpStyle::readsColourTable` false), so that a fault in it finds the record as that step does.
void readColourTable(Session& session);
/// Two of those steps, for tools that read the settings themselves and need no texts or colours.
void checkCharset(Session& session);
void measureScreen(Session& session);

base::DateTime currentDateTime();

}  // namespace runtime
