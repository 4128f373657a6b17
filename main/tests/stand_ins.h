#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "main/state/host.h"
#include "platform/clock.h"
#include "testing/installation.h"

namespace hub {

/// An installation with a made-up catalogue, whose programs are played by the test. The time is 3 February 2025,
/// 14:05:09.
///
/// Exercise 1 "Apples" has the alternatives 1 "Easy", 2 "Marked" (lock mark k), 4 "Hard" and 5 "Extra" (adaptive); 2
/// "Boats", 3 "Bridges" and 4 "Clocks" have one each; 5 "Doors" has one without a program. The person K12 is known.
class StandIns : public ProcessRunner, private platform::Clock {
public:
    using Play = std::function<void()>;

    explicit StandIns(const std::string& language = "USA");
    ~StandIns() override;

    /// What the programs that are waited for do, in turn. Any further one does nothing.
    void willRun(const std::vector<Play>& plays) { plays_.insert(plays_.end(), plays.begin(), plays.end()); }
    Play leaves(const std::string& resultFile) const;
    /// Eight of ten tasks right; a definition record above 10 makes lower scores the better ones.
    Play scores(double score, int definitionRecord = 3) const;
    Play cancels() const { return leaves("\"c\",2,3,\"A\",7,0,0\n 1, 0, 1.5, 2.5,\n"); }
    static Play isMissing();
    static formats::GeneralResultRecord generalRecord(double score, int definitionRecord = 3);

    int runAndWait(const platform::Command& command) override;
    void start(const platform::Command& command) override { commands.push_back(command); }

    /// Each program's file name and arguments, separated by "|", with "~" for the installation.
    std::vector<std::string> started() const;
    /// The exercise and alternative columns of each start, such as "1,4".
    std::vector<std::string> startedExercises() const;
    /// A table of text fields, each as wide as `width`.
    void writeTable(const std::string& name, int width, const std::vector<std::vector<std::string>>& rows) const;
    void writeSeries(const std::string& name, const std::vector<std::string>& body) const;
    std::vector<std::string> seriesBody(const std::string& name) const;
    int recordCount(const std::string& table) const;
    formats::VvorSettings savedSettings() const { return formats::ReadVvor(installation.folder()); }
    /// A data folder at `folder` that shares the installation's person codes, with series, results (the reports in
    /// "results/" + `reports`) and exchange files of its own, the installation's exchange files and series list, where
    /// it has one, copied into it: `settings` with those paths, written as the folder's VVOR.
    formats::VvorSettings dataFolderSharingTheCodes(formats::VvorSettings settings, const std::string& folder,
                                                    const std::string& reports = "r") const;

    test::Installation installation;
    std::vector<platform::Command> commands;
    /// The programs are not played but started.
    bool reallyRunsPrograms = false;
    /// Where set, a program that really runs can make no file larger than this many bytes, as though its drive had no
    /// more room: the write that would fails, as on a full drive.
    std::optional<size_t> driveRoom;
    /// How far the clock is ahead of its usual time.
    int clockAheadSeconds = 0;

private:
    void writeCatalogue(const std::string& language) const;
    double seconds() override { return 1234.5; }
    std::time_t calendarTime() override;
    std::time_t timeOfDay() const;

    std::deque<Play> plays_;
};

}  // namespace hub
