#pragma once

#include <functional>
#include <string>
#include <vector>

/// A run's report reaches the person's report file or waits aside, in a file of its own, until the report file takes
/// it again: at the next start, or before the next report for the same file. The user is told in the language of the
/// interface where the report is.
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

/// At the start: adds the reports that wait to their files, and says which were added and which still wait.
void addKeptReports(ProgramState& state);

/// Forgets the reports that wait for any of these files, as when their person's data are deleted. Returns the files
/// of waiting reports that could not be rewritten.
std::vector<std::string> forgetKeptReports(const ProgramState& state, const std::vector<std::string>& reportFiles);

/// How the bytes of a report reach its file; a test puts a faulty one in its place.
using ReportAppender = std::function<void(const std::string& path, const std::string& bytes)>;
ReportAppender& reportAppender();

}  // namespace hub
