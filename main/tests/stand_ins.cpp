#include "main/tests/stand_ins.h"

#include <sys/resource.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <filesystem>

#include "base/error.h"
#include "base/path.h"
#include "base/text.h"
#include "formats/command_line.h"
#include "formats/person.h"

namespace hub {

namespace {

constexpr auto page = base::CodePage::Oem850;

/// While it lasts, the programs started can make no file larger than `bytes`. The signal that the kernel sends for
/// such a write is ignored, here and so in every program started, which then sees the write fail ("File too large")
/// as it would on a full drive.
class RoomOnTheDrive {
public:
    explicit RoomOnTheDrive(std::optional<size_t> bytes) : limited_(bytes.has_value()) {
        if (!limited_) return;
        getrlimit(RLIMIT_FSIZE, &usual_);
        rlimit room = usual_;
        room.rlim_cur = std::min<rlim_t>(*bytes, usual_.rlim_max);
        signal_ = std::signal(SIGXFSZ, SIG_IGN);
        setrlimit(RLIMIT_FSIZE, &room);
    }
    ~RoomOnTheDrive() {
        if (!limited_) return;
        setrlimit(RLIMIT_FSIZE, &usual_);
        std::signal(SIGXFSZ, signal_);
    }
    RoomOnTheDrive(const RoomOnTheDrive&) = delete;
    RoomOnTheDrive& operator=(const RoomOnTheDrive&) = delete;

private:
    bool limited_;
    rlimit usual_{};
    void (*signal_)(int) = SIG_DFL;
};
constexpr size_t seriesHeaderLines = 10;

formats::AlternativeRecord alternative(int code, const std::string& name, int memoBlock = 0) {
    return {.name = name,
            .taskCount = code == 105 ? 14 : 10,
            .option = 2,
            .instructionSection = code == 104 ? 2 : 1,
            .definitionRecord = 3,
            .optionBits = base::Flags<formats::AlternativeBit>(code == 105 ? 0b1000 : 0),
            .code = code,
            .exerciseFile = "STAND",
            .program = code == 501 ? "" : "STANDIN",
            .memoBlock = memoBlock};
}

}  // namespace

StandIns::StandIns(const std::string& language) : installation(language) {
    platform::useClock(this);
    installation.useFullPaths();
    writeTable(
        "dbf/table.dbf", 20,
        {{"Äpfel", "Apples"}, {"Boote", "Boats"}, {"Brücken", "Bridges"}, {"Uhren", "Clocks"}, {"Türen", "Doors"}});
    for (const char* each : {"USA", "D"}) writeCatalogue(each);
    formats::writePersonCodeFile(installation.folder() + "codes/",
                                 {.name = "Eva Groß", .values = {70, 2, 0, 0, 0, 0, 55}, .text = "none", .code = "K12"},
                                 page);
}

StandIns::~StandIns() {
    platform::useClock(nullptr);
}

void StandIns::writeCatalogue(const std::string& language) const {
    formats::DbfMemoBuilder memos(page);
    const std::vector alternatives{alternative(101, "Easy", memos.add("Few apples.")),
                                   alternative(102, base::padRight("Marked", 23) + 'k'),
                                   alternative(104, "Hard", memos.add("Many apples.")),
                                   alternative(105, "Extra"),
                                   alternative(201, "Only"),
                                   alternative(301, "Only"),
                                   alternative(401, "Only"),
                                   alternative(501, "Only")};
    installation.writeBytes("dbf/AL5" + language + ".DBF", formats::buildAlternativesTable(alternatives, page));
    installation.writeBytes("dbf/AL5" + language + ".DBT", memos.bytes());
    const std::string texts = "ll/" + language + '/';
    installation.writeLines(texts + "STAND", {"**", "**", "First block", "***", "Second block", "*"});
    installation.writeLines(texts + "TH.INF", {"\"Food\",1", "\"Travel\",3,99,2", "***"});
    installation.writeLines(texts + "1.INF", {"About apples."});
    installation.writeLines(texts + "2.INF", {"About boats."});

    std::vector<std::string> menu = installation.readLines("ii/VKON5" + language);
    const auto counts = std::ranges::find(menu, "**") + 1;
    *counts = "5,0,3";
    menu.insert(counts + 1, "Puzzle,PUZZLE.EXE /=");
    installation.writeLines("ii/VKON5" + language, menu);
}

std::time_t StandIns::calendarTime() {
    return timeOfDay();
}

std::time_t StandIns::timeOfDay() const {
    std::tm time{.tm_sec = 9, .tm_min = 5, .tm_hour = 14, .tm_mday = 3, .tm_mon = 1, .tm_year = 125, .tm_isdst = -1};
    return std::mktime(&time) + clockAheadSeconds;
}

StandIns::Play StandIns::leaves(const std::string& resultFile) const {
    return [=, this] {
        installation.writeBytes("ii/R.DAT", resultFile);
        // Written now by the test's clock, as an exercise's result file is by the system's.
        std::filesystem::last_write_time(
            installation.path("ii/R.DAT"),
            std::chrono::file_clock::from_sys(std::chrono::system_clock::from_time_t(timeOfDay())));
    };
}

formats::GeneralResultRecord StandIns::generalRecord(double score, int definitionRecord) {
    using enum formats::ResultLine;
    return {.score = score,
            .rightCount = 8,
            .wrongCount = 2,
            .taskNo = 11,
            .listFlags = {formats::ListFlag::Values},
            .resultState = {Praise, RightOfTotal, Score},
            .definitionRecord = definitionRecord};
}

StandIns::Play StandIns::scores(double score, int definitionRecord) const {
    const formats::TaskCountRecord tasks{.tasksDone = 10, .lists = {.values = {1, 1, 0, 1, 1, 1, 0, 1, 1, 1}}};
    return leaves(formats::ResultWriter().add(generalRecord(score, definitionRecord)).add(tasks).text());
}

StandIns::Play StandIns::isMissing() {
    return [] { throw base::Error(base::ErrorCode::FileNotFound, "", ENOENT); };
}

int StandIns::runAndWait(const platform::Command& command) {
    commands.push_back(command);
    if (reallyRunsPrograms) {
        const RoomOnTheDrive room(driveRoom);
        return platform::Process(command).wait();
    }
    if (plays_.empty()) return 0;
    const Play play = plays_.front();
    plays_.pop_front();
    play();
    return 0;
}

std::vector<std::string> StandIns::started() const {
    std::vector<std::string> lines;
    for (const platform::Command& command : commands) {
        std::string line = base::fileNameOf(command.program);
        for (const std::string& argument : command.arguments) line += '|' + argument;
        lines.push_back(base::replace(base::replace(line, "\\", "/"), installation.folder(), "~/"));
    }
    return lines;
}

std::vector<std::string> StandIns::startedExercises() const {
    std::vector<std::string> exercises;
    for (const platform::Command& command : commands) {
        if (!command.program.ends_with("STANDIN.EXE")) continue;
        const auto line = formats::ExerciseCommandLine::parse(command.arguments.at(0));
        exercises.push_back(base::format("%d,%d", line.exerciseNumber, line.alternativeNumber));
    }
    return exercises;
}

void StandIns::writeTable(const std::string& name, int width, const std::vector<std::vector<std::string>>& rows) const {
    const std::vector<formats::DbfField> fields(rows.back().size(), {"TEXT", 'C', width});
    installation.writeBytes(name, formats::buildDbfTable(fields, rows, page));
}

void StandIns::writeSeries(const std::string& name, const std::vector<std::string>& body) const {
    std::vector<std::string> lines(seriesHeaderLines, "Stand-in series");
    lines.insert(lines.end(), body.begin(), body.end());
    installation.writeLines(name, lines);
}

std::vector<std::string> StandIns::seriesBody(const std::string& name) const {
    const std::vector<std::string> lines = installation.readLines(name);
    return {lines.begin() + seriesHeaderLines, lines.end()};
}

int StandIns::recordCount(const std::string& table) const {
    return formats::DbfTable(installation.path("results/" + table + ".DBF"), page).recordCount();
}

formats::VvorSettings StandIns::dataFolderSharingTheCodes(formats::VvorSettings settings, const std::string& folder,
                                                          const std::string& reports) const {
    using formats::Path;
    settings.path(Path::PersonCodes) = installation.folder() + "codes/";
    settings.path(Path::Series) = folder + "series/";
    settings.path(Path::Results) = folder + "results/";
    settings.path(Path::ReportTarget) = folder + "results/" + reports + "/*";
    settings.path(Path::Exchange) = folder + "ii/";
    base::createFolder(folder + "series/PS");
    base::createFolder(folder + "results/" + reports);
    std::filesystem::copy(installation.path("ii"), folder + "ii");
    if (installation.has("series/SERIE")) base::copyFile(installation.path("series/SERIE"), folder + "series/SERIE");
    formats::WriteVvor(folder, settings);
    return settings;
}

}  // namespace hub
