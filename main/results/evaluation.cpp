#include "main/results/evaluation.h"

#include <optional>

#include "base/file.h"
#include "formats/result_file.h"
#include "main/reports/kept_report.h"
#include "main/reports/report_target.h"
#include "main/reports/run_report.h"
#include "main/results/definitions.h"
#include "main/results/history_writer.h"
#include "main/results/kept_results.h"
#include "main/results/result_tables.h"
#include "main/runner/processes.h"
#include "main/state/messages.h"
#include "main/tools/logbook.h"

namespace hub {

namespace {

using formats::notMeasured;
using formats::Output;
using formats::RunMode;
using formats::RunState;

/// The definition record of a score that is a sum of points, and of the points per task that it becomes.
constexpr int pointSum = 1;
constexpr int pointsPerTask = 2;

void AppendSwEvent(ProgramState& state, OwnEvent event, const std::string& text, int number,
                   const base::DateTime& when) {
    if (!state.settings.outputFlags.has(Output::SwRecords)) return;
    WriteSwRecord(state, formats::SwEntry::make(std::to_string(static_cast<int>(event)), text, number, when));
}

void AppendOptionalSwEntry(ProgramState& state) {
    const formats::GeneralResultRecord& general = state.run.general;
    if (!general.stateWord1.has(RunState::Practice)) return;
    appendAnswerEvent(state, OwnEvent::PracticeAnswer, general.stateWord2.has(RunState::Practice), state.run.startedAt);
}

void rescaleToPointsPerTask(formats::GeneralResultRecord& general, int taskCount) {
    const auto rescale = [](double& value, int startingPoints, int tasks) {
        if (value > notMeasured) value = tasks == 0 ? notMeasured : (value - startingPoints) / tasks;
    };
    rescale(general.score, 100, taskCount);
    rescale(general.firstHalfScore, 50, taskCount / 2);
    rescale(general.secondHalfScore, 50, taskCount / 2);
    general.definitionRecord = pointsPerTask;
}

/// Which outputs besides the tables the settings ask of a run.
struct ExerciseOutputs {
    bool sharedHistory = false;
    bool personalHistory = false;
    bool report = false;
    /// The report goes to a printer, not to a file.
    bool printed = false;

    explicit ExerciseOutputs(const ProgramState& state) {
        const auto output = state.settings.outputFlags;
        const auto runMode = state.settings.runModeFlags;
        const bool comparesWithShared =
            runMode.hasAll({RunMode::AskToCompare, RunMode::CompareWithHistory}) && !runMode.has(RunMode::OwnHistory);
        sharedHistory = output.has(Output::CommonHistory) || comparesWithShared;
        personalHistory = output.has(Output::PersonalHistory) || runMode.has(RunMode::OwnHistory);
        report = output.has(Output::Report);
        printed = IsPortName(state.settings.path(formats::Path::ReportTarget));
    }
};

/// Keeps the lines of the value histories and the report aside before any of them is written, so that whenever the
/// program ends each reaches its file once. False where they could not be kept: they are then written at once only.
bool keepFileOutputs(ProgramState& state, const ResultDefinition& definition, const std::string& run) {
    const ExerciseOutputs wanted(state);
    std::vector<RunOutput> outputs;
    if (wanted.sharedHistory) {
        outputs.push_back({.kind = RunOutput::Kind::SharedHistory,
                           .path = valueHistoryFile(state, HistoryScope::Shared),
                           .lines = {valueHistoryText(state)}});
    }
    if (wanted.personalHistory) {
        outputs.push_back({.kind = RunOutput::Kind::PersonalHistory,
                           .path = valueHistoryFile(state, HistoryScope::Personal),
                           .lines = {valueHistoryText(state)}});
    }
    if (wanted.report && !wanted.printed) {
        const std::string path = outputFile(state, state.person.code + ".REP");
        outputs.push_back(
            {.kind = RunOutput::Kind::Report, .path = path, .lines = BuildRunReport(state, definition, path)});
    } else if (wanted.report) {
        // Where it cannot be printed, it goes where it would go without a printer.
        const std::string path = state.settings.reportsFolder() + outputFile(state, state.person.code + ".REP");
        PrinterReport report = BuildPrinterReport(state, definition, path);
        outputs.push_back({.kind = RunOutput::Kind::PrintedReport,
                           .path = path,
                           .lines = std::move(report.printed),
                           .fileLines = std::move(report.filed)});
    }
    return outputs.empty() || keepRunOutputs(state, run, outputs);
}

/// `keptAside`: the outputs to files wait aside under the name `run`, and go from there into their files.
void WriteExerciseOutputs(ProgramState& state, const ResultDefinition& definition, bool keptAside,
                          const std::string& run) {
    const ExerciseOutputs wanted(state);
    if (keptAside) {
        deliverRunOutputs(state, run);
    } else {
        if (wanted.sharedHistory) AppendValueHistoryLine(state, HistoryScope::Shared);
        if (wanted.personalHistory) AppendValueHistoryLine(state, HistoryScope::Personal);
    }
    if (wanted.report && !keptAside) OutputReport(state, definition);
}

/// These exercises run in blocks with a result each, and a cancelled run's last block is not the run's value.
bool runsInBlocks(const Alternative& alternative) {
    return alternative.exercise() == 46 || alternative.exercise() == 54;
}

/// Takes the records of one result file in their order.
class Evaluation {
public:
    Evaluation(ProgramState& state, Evaluating evaluating)
        : state_(state), run_(state.run), output_(state.settings.outputFlags), evaluating_(evaluating) {}

    RunOutcome outcome = RunOutcome::Unreadable;
    /// A cancel after a complete part still writes that part's outputs.
    bool outputsOfLastPart = false;

    void operator()(const formats::GeneralResultRecord& record) {
        run_.general = record;
        if (record.definitionRecord == pointSum) rescaleToPointsPerTask(run_.general, state_.alternative.taskCount);
        state_.alternative.definitionRecord = run_.general.definitionRecord;
        AppendOptionalSwEntry(state_);
        if (output_.has(Output::GwRecord)) WriteGwRecord(state_);
        if (state_.series.fromOpenFile() && evaluating_ == Evaluating::RunJustEnded) {
            RunProcessAndWait(state_, journalCommand(state_, generalRecordCount_));
        }
        ++generalRecordCount_;
        outcome = RunOutcome::Stored;
    }

    void operator()(const formats::TaskCountRecord& record) {
        if (takeLists(record) && output_.has(Output::EwRecord) && run_.general.listFlags.word() != 0) {
            WriteEwRecord(state_);
        }
    }

    void operator()(const formats::SwEntry& entry) {
        if (output_.has(Output::SwRecords)) WriteSwRecord(state_, entry);
    }

    void operator()(const formats::CancelRecord& record) {
        const RunResult lastComplete = run_;
        formats::GeneralResultRecord& general = run_.general;
        general.listFlags = record.listFlags;
        general.variantLetter = record.variantLetter;
        general.modeWord = record.modeWord;
        general.stateWord1 = record.stateWord1;
        general.stateWord2 = record.stateWord2;
        AppendOptionalSwEntry(state_);
        if (output_.has(Output::EwRecordWhenCancelled) && takeLists(record) && record.listFlags.word() > 0 &&
            record.tasksDone > 0) {
            general.listFlags.set(formats::ListFlag::Cancelled);
            WriteEwRecord(state_);
        }
        AppendSwEvent(state_, OwnEvent::Cancel, "-", record.tasksDone, run_.evaluatedAt);
        if (generalRecordCount_ > 0 && !runsInBlocks(state_.alternative)) {
            run_ = lastComplete;
            outputsOfLastPart = true;
        }
        outcome = RunOutcome::Cancelled;
    }

    void operator()(formats::DemoOnlyRecord) { outcome = RunOutcome::DemoOnly; }

private:
    template <class Record>
    bool takeLists(const Record& record) {
        if (record.fault != formats::ListFault::None) {
            showMessage(state_, formats::listFaultMessage(record.fault, record.tasksDone),
                        record.fault == formats::ListFault::TooManyTasks ? "trainhub" : "Error");
            return false;
        }
        run_.tasksDone = record.tasksDone;
        run_.lists = record.lists;
        return true;
    }

    ProgramState& state_;
    RunResult& run_;
    base::Flags<Output> output_;
    Evaluating evaluating_;
    int generalRecordCount_ = 0;
};

}  // namespace

RunOutcome EvaluateResults(ProgramState& state, Evaluating evaluating) {
    const std::string path = state.settings.exchangeFile(formats::resultFileName);
    formats::IntactResults results;
    try {
        results = formats::parseIntactResults(base::readText(path, state.codePage()));
    } catch (const base::Error& error) {
        reportError(state, couldNotOpen(error));
        forgetRunBegun(state);
        return RunOutcome::Unreadable;
    }
    // A run read again later keeps the time at which it ended.
    if (evaluating == Evaluating::RunJustEnded) {
        state.run.evaluatedAt = currentTime();
        noteRunEnded(state);
    }
    state.run.refusingTables.clear();
    state.run.storedTables.clear();
    Evaluation evaluation(state, evaluating);
    // The records are kept together before any goes into a table: whenever the program ends, each is stored once.
    collectRunRecords(state);
    for (const formats::ResultRecord& record : results.records) std::visit(evaluation, record);
    // A run that a start stored and whose note stayed is never stored again, nor are its outputs written again.
    if (evaluating == Evaluating::Unstored && forgetStoredRun(state)) return evaluation.outcome;
    const bool outputs = evaluation.outcome == RunOutcome::Stored ||
                         (evaluation.outcome == RunOutcome::Cancelled && evaluation.outputsOfLastPart);
    // The outputs are kept aside while the run's note still stands: a sudden end before its records are kept has the
    // run read again, and one after it finds the outputs waiting.
    std::optional<ResultDefinition> definition;
    std::string run;
    bool keptAside = false;
    if (outputs) {
        definition = tryReadGwDefinition(state, state.alternative.definitionRecord);
        if (!definition) {
            tellKeptForNextStart(state);
            endAfterError(state);
        }
        run = nameOfRun(state);
        keptAside = (evaluating == Evaluating::Unstored && runOutputsWait(state, run)) ||
                    keepFileOutputs(state, *definition, run);
    }
    const bool kept = storeRunRecords(state);
    // The outputs wait aside only beside records that are kept.
    if (outputs && keptAside && !kept) forgetRunOutputs(state, run);
    if (results.garbled || evaluation.outcome == RunOutcome::Unreadable)
        reportError(state, "MAIN:result incomplete or damaged: " + path);
    // A result that could be kept nowhere is read again once it can be, and its outputs follow then, so that they are
    // written once.
    if (outputs && kept) WriteExerciseOutputs(state, *definition, keptAside, run);
    return evaluation.outcome;
}

void appendAnswerEvent(ProgramState& state, OwnEvent event, bool yes, const base::DateTime& when) {
    AppendSwEvent(state, event, yes ? state.texts.yesKey() : state.texts.noKey(), -1, when);
}

}  // namespace hub
