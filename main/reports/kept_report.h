#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "main/reports/report_target.h"

/// A run's report reaches the person's report file or waits aside, in a file of its own, until the report file takes
/// it again: at the next start, or before the next report for the same file. The user is told in the language of the
/// interface where the report is. A run's report and value-history lines wait there too from before they are written,
/// so that each reaches its file once, whenever the program ends.
namespace hub {

struct ProgramState;

/// Where a report went.
struct ReportDelivery {
    enum class Outcome { Written, Kept, Lost };
    Outcome outcome = Outcome::Written;
    /// The report file, as the host spells it.
    std::string file;
    /// Where the report waits, when it is kept.
    std::string keptIn;
    /// Why the report file did not take it: "MAIN:file open error: ", the path and the system's error.
    std::string error;
};

/// Appends the lines to the report file, behind a separator when the file holds reports already, after the reports
/// that wait for that file. A report that the file does not take leaves the file as it was, is logged and waits aside.
/// Tells nothing about the new report: the caller does, with the texts below.
ReportDelivery deliverReport(ProgramState& state, const std::string& path, const std::vector<std::string>& lines);
/// For a report that its file did not take: where it waits, or that it is lost.
std::string notWrittenText(const ProgramState& state, const ReportDelivery& delivery);
/// For a report that could not be printed: where it is instead.
std::string notPrintedText(const ProgramState& state, const ReportDelivery& delivery);

/// What a run writes to files of its own besides its records: its report, or a line of a value history. A report
/// for the printer (`PrintedReport`) has its lines for the printer in `lines`, and in `path` and `fileLines` the report
/// file and the lines that it goes to when it cannot be printed.
struct RunOutput {
    enum class Kind { Report, SharedHistory, PersonalHistory, PrintedReport };
    Kind kind = Kind::Report;
    std::string path;
    std::vector<std::string> lines;
    std::vector<std::string> fileLines;
};

/// Keeps the run's outputs aside before any of them is written, so that a program that ends before they are all in
/// their files adds the rest at its next start. False where no place takes them: they can then only be written at once.
bool keepRunOutputs(const ProgramState& state, const std::string& run, const std::vector<RunOutput>& outputs);
/// Takes back what the run kept aside, as when its records could be kept nowhere: the run is then read again later,
/// with its outputs. What cannot be taken back waits on, and is used when the run is read again.
void forgetRunOutputs(const ProgramState& state, const std::string& run);
/// Whether outputs of the run wait aside.
bool runOutputsWait(const ProgramState& state, const std::string& run);
/// Writes the run's outputs that wait aside to their files, after the reports that wait for the same files, and takes
/// them back. A report or a line that its file refuses goes on waiting and the user is told where. A report for the
/// printer is printed, or goes to its report file where it cannot be, and the user is told where it is. Each is taken
/// back before the user is told anything about it.
void deliverRunOutputs(ProgramState& state, const std::string& run);

/// Appends a line to a value history (`kind` says which), after the lines that wait for it. A line that its file
/// refuses waits aside, and the user is told in the language of the interface where, or that it is lost.
void deliverHistoryLine(ProgramState& state, RunOutput::Kind kind, const std::string& path, const std::string& line);

/// At the start: adds the reports and value-history lines that wait to their files, and says which were added and which
/// still wait. What a run that ended too early had kept aside goes into its files without a word, as it would have
/// then; a file that already holds it keeps it once. A report that the run had not yet sent to the printer is printed
/// now, and the user told; one that it had sent, but that the program may have ended before printing, goes to its
/// report file instead, so that it is never printed twice, and the user is told where it is.
void addKeptReports(ProgramState& state);

/// Forgets the reports and value-history lines that wait for any of these files, or for a file in any of them that
/// ends with a separator, as when their person's data are deleted. Returns the files of waiting reports that could not
/// be rewritten.
std::vector<std::string> forgetKeptReports(const ProgramState& state, const std::vector<std::string>& reportFiles);
/// The same among what waits for the results of other settings, whose relative paths are taken from `relativeTo`.
std::vector<std::string> forgetKeptReports(const formats::VvorSettings& settings,
                                           const std::vector<std::string>& reportFiles,
                                           std::string_view relativeTo = {});

/// How the bytes of a report reach its file; a test puts a faulty one in its place.
using ReportAppender = std::function<void(const std::string& path, const std::string& bytes)>;
ReportAppender& reportAppender();
/// How a run's report reaches the printer: printQuietly() of the report, its printout named after `stem`. Tells
/// nothing of a PDF file that took it: the caller does, once the report no longer waits. A test puts one of its own
/// in its place.
using ReportPrinter =
    std::function<Printout(ProgramState& state, const std::vector<std::string>& lines, const std::string& stem)>;
ReportPrinter& reportPrinter();

}  // namespace hub
