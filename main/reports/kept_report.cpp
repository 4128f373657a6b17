#include "main/reports/kept_report.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <set>

#include "base/file.h"
#include "base/path.h"
#include "base/text.h"
#include "formats/result_file.h"
#include "main/reports/report_target.h"
#include "main/state/languages.h"
#include "main/state/messages.h"
#include "main/state/told_marks.h"
#include "platform/printer.h"

namespace hub {

namespace {

using Lines = std::vector<std::string>;

constexpr std::string_view keptName = formats::waitingReportsName;

/// A report, or a line of a value history, that waits for its file.
struct KeptReport {
    RunOutput::Kind kind = RunOutput::Kind::Report;
    /// The file, as the settings spelt it when the report was made.
    std::string path;
    Lines lines;
    /// The run that kept it before writing it.
    std::string run;
    /// Its file refused it, and the user was told that it waits.
    bool refused = false;
    /// The length that its file had when it was kept, or 0 where there was none: it goes in behind that length.
    /// Nothing where a folder stood in the file's place, since nothing is known then of the file that may stand there
    /// later, nor in an entry that an older version kept.
    std::optional<std::int64_t> lengthBefore;
    /// A report for the printer: the lines that its report file takes when it cannot be printed.
    Lines fileLines;
    /// A report for the printer that was sent to it: the program may have ended before or after it was printed.
    bool sent = false;
    /// Sent where no printer was set up: it was being saved as a PDF file.
    bool sentToPdf = false;

    bool isReport() const { return kind == RunOutput::Kind::Report; }
    bool isPrinted() const { return kind == RunOutput::Kind::PrintedReport; }
    bool operator==(const KeptReport&) const = default;
};

/// The mark that begins an entry of each kind.
constexpr std::array<std::pair<RunOutput::Kind, char>, 4> kindMarks{
    {{RunOutput::Kind::Report, formats::waitingEntryMarks[0]},
     {RunOutput::Kind::SharedHistory, formats::waitingEntryMarks[1]},
     {RunOutput::Kind::PersonalHistory, formats::waitingEntryMarks[2]},
     {RunOutput::Kind::PrintedReport, formats::waitingEntryMarks[3]}}};
constexpr char runMark = '@';
constexpr char refusedMark = '!';
constexpr char lineMark = '|';
constexpr char fileLineMark = ':';
constexpr char sentMark = '^';
constexpr char lengthMark = '%';
/// Follows the mark of a report that was sent while no printer was set up.
constexpr std::string_view toPdfWord = "pdf";

/// Beside the results first, then among the exchange files, which lie elsewhere when the results folder is full or
/// locked.
std::vector<std::string> keepingPlaces(const formats::VvorSettings& settings) {
    std::vector<std::string> places{settings.file(formats::Path::Results, keptName), settings.exchangeFile(keptName)};
    if (base::resolvePath(places[0]) == base::resolvePath(places[1])) places.pop_back();
    return places;
}

std::vector<std::string> keepingPlaces(const ProgramState& state) {
    return keepingPlaces(state.settings);
}

char markOf(RunOutput::Kind kind) {
    return std::ranges::find(kindMarks, kind, &std::pair<RunOutput::Kind, char>::first)->second;
}

/// The line, added at the end of the file, that says that the file of the entry refused it and every entry before it
/// of the same kind for the same file.
std::string refusalLine(const KeptReport& report) {
    return refusedMark + (markOf(report.kind) + report.path);
}

bool namedBy(const KeptReport& report, std::string_view entryLine) {
    return markOf(report.kind) + report.path == entryLine;
}

/// The entries that a refusal line names are refused.
void applyRefusal(std::vector<KeptReport>& reports, std::string_view entryLine) {
    for (KeptReport& report : reports) {
        if (namedBy(report, entryLine)) report.refused = true;
    }
}

/// A block per report: ">" and its file, then "|" and each of its lines; a line of the shared value history begins
/// with "=" in place of ">", one of a personal one with "+"; "@" and a run's name after the first line say that the run
/// kept it before it was written, and "!" that its file refused it. A report for the printer begins with "#" and the
/// file it goes to when it cannot be printed, "|" marks its lines for the printer, ":" those for that file, and "^"
/// says that it was sent to the printer, "^pdf" that it was being saved as a PDF file, as where no printer is set up.
/// "%" and a number give the length that its file had when the entry was kept. A line "!" followed by the first line
/// of a block, added at the end of a file that could not be replaced, says that every block before it that begins so
/// was refused. The file is in UTF-8: the language, and with it the code page of the report file, may change before
/// the report is added.
std::vector<KeptReport> readKept(const std::string& place) {
    std::vector<KeptReport> reports;
    if (!base::fileExists(place)) return reports;
    for (const std::string& line : base::splitLines(base::readFile(place))) {
        if (line.empty()) continue;
        const auto kind = std::ranges::find(kindMarks, line[0], &std::pair<RunOutput::Kind, char>::second);
        if (kind != kindMarks.end()) reports.push_back({.kind = kind->first, .path = line.substr(1), .lines = {}});
        if (reports.empty()) continue;
        if (line[0] == runMark) reports.back().run = line.substr(1);
        if (line == std::string(1, refusedMark)) reports.back().refused = true;
        if (line[0] == refusedMark && line.size() > 1) applyRefusal(reports, std::string_view(line).substr(1));
        if (line[0] == lineMark) reports.back().lines.push_back(line.substr(1));
        if (line[0] == fileLineMark) reports.back().fileLines.push_back(line.substr(1));
        if (line[0] == sentMark) {
            reports.back().sent = true;
            reports.back().sentToPdf = std::string_view(line).substr(1) == toPdfWord;
        }
        if (line[0] == lengthMark) {
            std::int64_t length = 0;
            const auto [end, error] = std::from_chars(line.data() + 1, line.data() + line.size(), length);
            if (error == std::errc() && end == line.data() + line.size() && length >= 0)
                reports.back().lengthBefore = length;
        }
    }
    return reports;
}

/// Replaces the file with these reports, or removes it when there are none.
void writeKept(const std::string& place, const std::vector<KeptReport>& reports) {
    if (reports.empty()) {
        base::removeFile(place);
        return;
    }
    std::string text;
    for (const KeptReport& report : reports) {
        text += markOf(report.kind) + report.path + '\n';
        if (!report.run.empty()) text += runMark + report.run + '\n';
        if (report.refused) text += refusedMark + std::string("\n");
        if (report.sent) text += sentMark + std::string(report.sentToPdf ? toPdfWord : "") + '\n';
        if (report.lengthBefore) text += lengthMark + std::to_string(*report.lengthBefore) + '\n';
        for (const std::string& line : report.lines) text += lineMark + line + '\n';
        for (const std::string& line : report.fileLines) text += fileLineMark + line + '\n';
    }
    base::writeFile(place, text);
}

/// A report file that took part of a report before it failed gets its former length back, so that the report, added
/// later, stands in it once and whole.
void putBack(const std::string& path, std::optional<std::int64_t> sizeBefore) {
    const std::string host = base::resolvePath(path);
    std::error_code ignored;
    if (!std::filesystem::is_regular_file(host, ignored)) return;
    if (sizeBefore) {
        std::filesystem::resize_file(host, static_cast<std::uintmax_t>(*sizeBefore), ignored);
    } else {
        std::filesystem::remove(host, ignored);
    }
}

/// The bytes that a report or a line of a value history puts into its file, after what separates it from the one
/// before.
std::string bytesOf(const ProgramState& state, const KeptReport& report) {
    if (report.isPrinted()) return base::encode(base::joinLines(report.fileLines), state.codePage());
    if (report.isReport()) return base::encode(base::joinLines(report.lines), state.codePage());
    return base::joinLines(report.lines);
}

/// Decides, for entries taken in the order in which they go into their files, which are in their files already: the
/// program ended after adding one and before taking it out of its place, or the place could not be written again since,
/// as where it can only be added to or not changed at all. What its file refused was never left in it.
class InTheirFiles {
public:
    explicit InTheirFiles(const ProgramState& state) : state_(state) {}

    /// An entry stands behind the length that its file had when it was kept, where no entry before it was found or
    /// added, so that two equal reports are two reports; one whose file that length does not fit any more, as one made
    /// anew, is looked for from its beginning. Without a length, what a run kept before writing it is known by its
    /// bytes anywhere in its file, and what waits without a run's name is never found.
    bool holds(const KeptReport& report) {
        if (!base::fileExists(report.path)) return false;
        if (report.run.empty() && !report.lengthBefore) return false;
        const std::string held = base::readFile(report.path);
        const std::string bytes = bytesOf(state_, report);
        // A line of a value history stands on a line of its own.
        const bool wholeLine = !report.isReport() && !report.isPrinted();
        if (!report.lengthBefore) {
            return wholeLine ? held.starts_with(bytes) || held.find("\n" + bytes) != std::string::npos
                             : held.find(bytes) != std::string::npos;
        }
        std::set<size_t>& taken = taken_[base::resolvePath(report.path)];
        const auto before = static_cast<size_t>(*report.lengthBefore);
        for (size_t at = before <= held.size() ? before : 0; (at = held.find(bytes, at)) != std::string::npos; ++at) {
            if ((wholeLine && at > 0 && held[at - 1] != '\n') || taken.contains(at)) continue;
            taken.insert(at);
            return true;
        }
        return false;
    }

    /// The entry has just been added at its file's end, where no later one is found.
    void added(const KeptReport& report) {
        std::error_code failed;
        const std::string file = base::resolvePath(report.path);
        const std::uintmax_t length = std::filesystem::file_size(file, failed);
        const size_t bytes = bytesOf(state_, report).size();
        if (!failed && length >= bytes) taken_[file].insert(static_cast<size_t>(length) - bytes);
    }

    /// Whether nothing of these waits any more: each is in its file. A file that cannot be read holds nothing that
    /// could be found.
    bool holdAll(const std::vector<KeptReport>& reports) {
        return std::ranges::all_of(reports, [&](const KeptReport& report) { return holdsReadable(report); });
    }

    /// As holds(), where a file that cannot be read holds nothing.
    bool holdsReadable(const KeptReport& report) {
        try {
            return holds(report);
        } catch (const base::Error&) {
            return false;
        }
    }

private:
    const ProgramState& state_;
    /// By file: where the entries found in it behind their lengths, or added to it, begin.
    std::map<std::string, std::set<size_t>> taken_;
};

std::optional<std::int64_t> sizeOf(const std::string& path) {
    return base::fileExists(path) ? std::optional(base::fileSize(path)) : std::nullopt;
}

void appendHistoryLine(const ProgramState& state, const KeptReport& line) {
    if (line.kind == RunOutput::Kind::PersonalHistory) base::createFolder(base::folderOf(line.path));
    const std::optional<std::int64_t> sizeBefore = sizeOf(line.path);
    try {
        base::appendFile(line.path, bytesOf(state, line));
    } catch (const base::Error&) {
        // Half a line would stand before the whole one that is added later.
        putBack(line.path, sizeBefore);
        throw;
    }
}

void appendReport(ProgramState& state, const std::string& path, Lines lines) {
    const std::optional<std::int64_t> sizeBefore = sizeOf(path);
    if (sizeBefore.value_or(0) > 0) {
        const bool newPage = state.settings.outputFlags.has(formats::Output::ReportFormFeed);
        lines.insert(lines.begin(), newPage ? "\f" : std::string(65, '-'));
    }
    try {
        reportAppender()(path, base::encode(base::joinLines(lines), state.codePage()));
    } catch (const base::Error&) {
        putBack(path, sizeBefore);
        throw;
    }
}

/// The length of the file, 0 where there is none; nothing where a folder stands in its place.
std::optional<std::int64_t> lengthOf(const std::string& path) {
    if (base::fileExists(path)) return base::fileSize(path);
    if (base::folderExists(path)) return std::nullopt;
    return 0;
}

/// The entry with the length that its file has now.
KeptReport measured(KeptReport report) {
    try {
        report.lengthBefore = lengthOf(report.path);
    } catch (const base::Error&) {
        // Unmeasured, it is known in its file as one without a length.
    }
    return report;
}

/// Where the report, which its file has just refused, now waits; nothing when no place took it.
std::optional<std::string> keep(const ProgramState& state, KeptReport report) {
    report = measured(std::move(report));
    for (const std::string& place : keepingPlaces(state)) {
        try {
            std::vector<KeptReport> reports = readKept(place);
            reports.push_back(report);
            writeKept(place, reports);
            return base::resolvePath(place);
        } catch (const base::Error&) {
            // The next place may take it.
        }
    }
    return std::nullopt;
}

struct StillWaiting {
    std::string place;
    std::string file;
    std::string error;
    /// The run that kept it before writing it.
    std::string run;
    /// A report; else a line of a value history.
    bool report = true;
};

struct Taken {
    /// The report files and value histories that took what the user had been told waits for them.
    std::vector<std::string> added;
    std::vector<std::string> addedLines;
    std::vector<StillWaiting> waiting;
    /// Places that could not be removed once all that waited in them was in its files.
    std::vector<base::Error> leftOver;
};

/// Adds the waiting reports and lines that `wanted` names to their files, in the order they were kept. Each place is
/// written again once its entries are through, before anything is logged: one that its file holds by then is not added
/// twice at the next attempt, even where the program ends while a message of the log is on screen.
template <class Wanted>
Taken takeKept(ProgramState& state, Wanted wanted) {
    Taken taken;
    // Across the places, in the order in which their entries go into their files.
    InTheirFiles inTheirFiles(state);
    for (const std::string& place : keepingPlaces(state)) {
        std::vector<KeptReport> reports;
        try {
            reports = readKept(place);
        } catch (const base::Error& error) {
            LogError(state, couldNotOpen(error));
            continue;
        }
        // What this session told the user waits here, where the place could take no mark of it.
        const std::vector<std::string> toldInSession = keptToldMarks(state, place);
        const auto toldOf = [&](const KeptReport& report) {
            return report.refused || std::ranges::any_of(toldInSession, [&](const std::string& line) {
                       return namedBy(report, std::string_view(line).substr(1));
                   });
        };
        std::vector<KeptReport> remaining;
        std::vector<std::string> newlyRefused;
        // Once a file refuses an entry, the later ones for it wait behind it, so that they keep their order.
        std::map<std::string, std::string> refusing;
        std::vector<std::string> refusals;
        bool changed = false;
        // Something reached its file from here now, rather than having reached it before this start.
        bool added = false;
        // Something that was to reach its file from here now waits on.
        bool refusedNow = false;
        const auto refuse = [&](KeptReport& report, const std::string& file, const std::string& error) {
            refusedNow = true;
            taken.waiting.push_back({.place = base::resolvePath(place),
                                     .file = file,
                                     .error = error,
                                     .run = report.run,
                                     .report = report.isReport()});
            if (!report.refused && std::ranges::count(newlyRefused, refusalLine(report)) == 0)
                newlyRefused.push_back(refusalLine(report));
            changed = changed || !report.refused;
            report.refused = true;
            remaining.push_back(std::move(report));
        };
        for (KeptReport& report : reports) {
            const std::string file = base::resolvePath(report.path);
            // A report for the printer goes its own way, in printKept().
            if (!wanted(report) || report.isPrinted()) {
                remaining.push_back(std::move(report));
                continue;
            }
            if (const auto refusal = refusing.find(file); refusal != refusing.end()) {
                refuse(report, file, refusal->second);
                continue;
            }
            try {
                // Unless its file refuses it, it leaves this place.
                if (inTheirFiles.holds(report)) {
                    changed = true;
                    continue;
                }
                if (report.isReport()) {
                    appendReport(state, report.path, report.lines);
                } else {
                    appendHistoryLine(state, report);
                }
                inTheirFiles.added(report);
                changed = true;
                added = true;
                // What a run kept only against a sudden end goes into its file without a word, as it would have then.
                std::vector<std::string>& files = report.isReport() ? taken.added : taken.addedLines;
                const bool told = report.run.empty() || toldOf(report);
                if (told && std::ranges::count(files, file) == 0) files.push_back(file);
            } catch (const base::Error& error) {
                const std::string text = fileOpenError(error);
                refusals.push_back(text);
                refusing[file] = text;
                refuse(report, file, text);
            }
        }
        if (changed) {
            try {
                for (const std::string& line : toldInSession) applyRefusal(remaining, std::string_view(line).substr(1));
                writeKept(place, remaining);
                forgetToldMark(state, place);
            } catch (const base::Error& error) {
                // Before the user is told that they wait: where the place cannot be replaced, the marks go at its end.
                for (const std::string& line : newlyRefused) addToldMark(state, place, line);
                // Also where an earlier start or run put all of it into its files and ended before removing it.
                if (const auto stays =
                        stayingFile(state, place, error, InTheirFiles(inTheirFiles).holdAll(remaining), added)) {
                    taken.leftOver.push_back(*stays);
                } else if (refusedNow) {
                    reportWaitingNotRewritten(state, error);
                }
                // Otherwise all that was to reach its file from here is there, as the next attempt finds; what else
                // waits here, such as a report for the printer, is for a later one to take, which says whether the
                // place stays or waits on.
            }
        }
        for (const std::string& text : refusals) LogError(state, text);
    }
    return taken;
}

void tellAdded(ProgramState& state, const Taken& taken) {
    if (!taken.added.empty()) {
        showMessage(
            state,
            germanOrEnglish(state,
                            "Berichte früherer Durchgänge, die sich damals nicht schreiben ließen, stehen "
                            "jetzt in ihren Dateien:\n",
                            "Reports of earlier runs that could not be written then are now in their files:\n") +
                base::join(taken.added, "\n"),
            productName);
    }
    if (!taken.addedLines.empty()) {
        showMessage(state,
                    germanOrEnglish(state,
                                    "Werte früherer Durchgänge, die sich damals nicht in den Werteverlauf schreiben "
                                    "ließen, stehen jetzt in ihren Dateien:\n",
                                    "Values of earlier runs that could not be added to the value history then are now "
                                    "in their files:\n") +
                        base::join(taken.addedLines, "\n"),
                    productName);
    }
    for (const base::Error& error : taken.leftOver) reportLeftOver(state, error, LeftOver::WaitingFile);
}

/// For a line of a value history that its file did not take: where it waits, or that it is lost.
std::string lineNotWrittenText(const ProgramState& state, const std::string& file, const std::string& keptIn) {
    const std::string german = "Der Wert dieses Durchgangs konnte nicht in den Werteverlauf\n" + file;
    const std::string english = "The value of this run could not be added to the value history\n" + file;
    if (!keptIn.empty()) {
        return germanOrEnglish(state,
                               german + "\ngeschrieben werden. Er geht nicht verloren: Er wartet in\n" + keptIn +
                                   "\nund kommt beim nächsten Start in seine Datei, sobald sie sich wieder "
                                   "beschreiben lässt.",
                               english + "\nIt is not lost: it waits in\n" + keptIn +
                                   "\nand goes into its file at the next start, once the file can be written again.");
    }
    return germanOrEnglish(state,
                           german +
                               "\ngeschrieben und auch sonst nirgends aufbewahrt werden: Der Wert dieses Durchgangs "
                               "ist verloren.",
                           english + "\nIt could not be kept anywhere else either: the value of this run is lost.");
}

std::string waitsText(const ProgramState& state, const ReportDelivery& delivery) {
    return germanOrEnglish(state, "Er geht nicht verloren: Er wartet in\n", "It is not lost: it waits in\n") +
           delivery.keptIn +
           germanOrEnglish(state,
                           "\nund kommt beim nächsten Start in seine Datei, sobald sie sich wieder beschreiben "
                           "lässt.",
                           "\nand goes into its file at the next start, once the file can be written again.");
}

/// For a report that was sent to the printer, or was being saved as a PDF file where there was none, when the program
/// ended, and so went to its report file instead.
std::string mayNotBePrintedText(const ProgramState& state, const KeptReport& report, const ReportDelivery& delivery) {
    const std::string sent =
        report.sentToPdf
            ? germanOrEnglish(state,
                              "Als das Programm endete, wurde der Bericht eines früheren Durchgangs gerade als "
                              "PDF-Datei abgelegt, da kein Drucker eingerichtet ist; die Datei ist vielleicht nicht "
                              "entstanden. ",
                              "When the program ended, the report of an earlier run was being saved as a PDF file, "
                              "since no printer is set up; the file may not have been made. ")
            : germanOrEnglish(state,
                              "Als das Programm endete, war der Bericht eines früheren Durchgangs an den Drucker "
                              "geschickt, aber vielleicht noch nicht gedruckt. ",
                              "When the program ended, the report of an earlier run had been sent to the printer, but "
                              "may not have been printed. ");
    if (delivery.outcome == ReportDelivery::Outcome::Written) {
        return sent +
               germanOrEnglish(state, "Damit er nicht verloren geht, wurde er an die Datei\n",
                               "So that it is not lost, it has been added to the file\n") +
               delivery.file + germanOrEnglish(state, "\nangefügt.", "");
    }
    return sent + "\n\n" + notWrittenText(state, delivery);
}

/// Whether the two are the same report, whether or not it has been sent to the printer since.
bool sameReport(const KeptReport& a, const KeptReport& b) {
    return a.kind == b.kind && a.path == b.path && a.run == b.run && a.lines == b.lines;
}

/// What taking an entry out of its place did to the place.
struct TakenOut {
    /// The place could not be written again, and the user has been told so where that was to be said.
    bool unwritten = false;
    /// Nothing in it waits any more, yet it stays: the error, where the user is to be told so after the words about
    /// the entry.
    std::optional<base::Error> stays;
};

/// Takes the entry out of the place, as it stands there now, with whatever else there has reached its file since. Where
/// that fails, the entry waits on: marked as sent, it then goes into its report file at the next start, never to the
/// printer again. `now`: it reached its file or the printer at this start, rather than before it, when the user was
/// told of a place that could not be written.
TakenOut takeOut(ProgramState& state, const std::string& place, const KeptReport& entry, bool now = true) {
    std::vector<KeptReport> reports;
    try {
        reports = readKept(place);
    } catch (const base::Error&) {
        return {};  // takeKept logs it.
    }
    const auto found = std::ranges::find(reports, entry);
    if (found == reports.end()) return {};
    reports.erase(found);
    // Such as the lines that went into their files before this report, where the place could not be written since.
    InTheirFiles inTheirFiles(state);
    std::erase_if(reports, [&](const KeptReport& report) { return inTheirFiles.holdsReadable(report); });
    try {
        writeKept(place, reports);
        return {};
    } catch (const base::Error& error) {
        TakenOut out{.unwritten = true, .stays = stayingFile(state, place, error, reports.empty(), now)};
        if (!reports.empty() && now) reportWaitingNotRewritten(state, error);
        return out;
    }
}

void tellStays(ProgramState& state, const TakenOut& out) {
    if (out.stays) reportLeftOver(state, *out.stays, LeftOver::WaitingFile);
}

/// The name that a printout of the report begins with: the person's code, as the report file is named.
std::string printoutStem(const KeptReport& report) {
    const std::string name = base::fileNameOf(report.path);
    return base::equalsIgnoringCase(base::right(name, 4), ".REP") ? base::left(name, base::length(name) - 4) : name;
}

enum class Printing { AtRunEnd, AtStart };

/// What happened to a report on its way to its file, and to the reports that waited for that file before it.
struct Delivered {
    ReportDelivery delivery;
    Taken earlier;
};

/// Appends the lines to the report file, after the reports that wait for it. Where the file refuses them, `keepAside`
/// keeps them and returns where they wait, or nothing when no place took them. Nothing is said here: the caller first
/// takes out of waiting what has reached its file.
template <class KeepAside>
Delivered deliverTo(ProgramState& state, const std::string& path, const Lines& lines, KeepAside keepAside) {
    Delivered done{.delivery = {.file = base::resolvePath(path)}, .earlier = {}};
    ReportDelivery& delivery = done.delivery;
    done.earlier = takeKept(state, [&](const KeptReport& report) {
        return report.isReport() && base::resolvePath(report.path) == delivery.file;
    });
    try {
        appendReport(state, path, lines);
        return done;
    } catch (const base::Error& error) {
        delivery.error = fileOpenError(error);
    }
    const std::optional<std::string> keptIn = keepAside();
    LogError(state, delivery.error);
    delivery.outcome = keptIn ? ReportDelivery::Outcome::Kept : ReportDelivery::Outcome::Lost;
    delivery.keptIn = keptIn.value_or("");
    return done;
}

/// The report for the printer becomes, where it waits and in one step, a report for its file. Where the place cannot
/// be written it stays as it was, and is filed at the next start all the same once it has been sent.
std::string waitForReportFile(const std::string& place, const KeptReport& report) {
    try {
        std::vector<KeptReport> reports = readKept(place);
        const auto found =
            std::ranges::find_if(reports, [&](const KeptReport& kept) { return sameReport(kept, report); });
        if (found != reports.end()) {
            *found = {.kind = RunOutput::Kind::Report,
                      .path = report.path,
                      .lines = report.fileLines,
                      .run = report.run,
                      .refused = true,
                      .lengthBefore = report.lengthBefore};
            writeKept(place, reports);
        }
    } catch (const base::Error&) {
        // It waits on as it was.
    }
    return base::resolvePath(place);
}

/// The report goes to its report file, as where it cannot be printed, and the user is told where it is with `text`.
/// `unmarked`: why it could not be marked as sent, which is logged unless what became of the place says it.
template <class Text>
void fileInstead(ProgramState& state, const std::string& place, const KeptReport& report, Text text,
                 const std::optional<base::Error>& unmarked = std::nullopt) {
    const Delivered done = deliverTo(state, report.path, report.fileLines,
                                     [&]() -> std::optional<std::string> { return waitForReportFile(place, report); });
    TakenOut out;
    if (done.delivery.outcome == ReportDelivery::Outcome::Written) out = takeOut(state, place, report);
    if (unmarked && !out.unwritten) LogError(state, couldNotWrite(*unmarked));
    tellAdded(state, done.earlier);
    showMessage(state, text(state, done.delivery), productName);
    tellStays(state, out);
}

/// A report for the printer is marked as sent before it is printed and taken out as soon as the printer or its PDF
/// file has it, before the user is told anything: a program that ends in between leaves it marked, and it then goes to
/// its report file rather than to the printer a second time.
void printOne(ProgramState& state, const std::string& place, std::vector<KeptReport> reports, size_t index,
              Printing when) {
    const KeptReport waiting = reports[index];
    // An earlier start put it into its report file and ended before taking it out.
    if (InTheirFiles(state).holds(waiting)) return tellStays(state, takeOut(state, place, waiting, false));
    if (waiting.sent) {
        return fileInstead(state, place, waiting, [&](const ProgramState& shown, const ReportDelivery& delivery) {
            return mayNotBePrintedText(shown, waiting, delivery);
        });
    }
    KeptReport& report = reports[index];
    report.sent = true;
    report.sentToPdf = !platform::hasPrinter();
    try {
        writeKept(place, reports);
    } catch (const base::Error& error) {
        // Unmarked, it could be printed twice. It is taken out of the place as it still stands there.
        return fileInstead(state, place, waiting, notPrintedText, error);
    }
    const Printout printout = reportPrinter()(state, report.lines, printoutStem(report));
    if (!printout.printed) return fileInstead(state, place, report, notPrintedText);
    const TakenOut out = takeOut(state, place, report);
    std::string text;
    if (when == Printing::AtStart) {
        text = germanOrEnglish(state,
                               "Der Bericht eines früheren Durchgangs war noch nicht gedruckt, als das Programm "
                               "endete. ",
                               "The report of an earlier run had not been printed yet when the program ended. ");
        if (printout.pdfFile.empty())
            text += germanOrEnglish(state, "Er ist jetzt gedruckt worden.", "It has been printed now.");
    }
    if (!printout.pdfFile.empty()) text += printedToPdfText(state, printout.pdfFile);
    if (!text.empty()) showMessage(state, text, productName);
    tellStays(state, out);
}

/// Prints the reports for the printer that `wanted` names, in the order they were kept.
template <class Wanted>
void printKept(ProgramState& state, Wanted wanted, Printing when) {
    for (const std::string& place : keepingPlaces(state)) {
        std::vector<KeptReport> handled;
        // Each report changes what waits in the place, so it is read again for the next one.
        while (true) {
            std::vector<KeptReport> reports;
            try {
                reports = readKept(place);
            } catch (const base::Error&) {
                break;  // takeKept logs it.
            }
            const auto next = std::ranges::find_if(reports, [&](const KeptReport& report) {
                return report.isPrinted() && wanted(report) &&
                       std::ranges::none_of(handled, [&](const KeptReport& done) { return sameReport(done, report); });
            });
            if (next == reports.end()) break;
            handled.push_back(*next);
            printOne(state, place, reports, static_cast<size_t>(next - reports.begin()), when);
        }
    }
}

}  // namespace

std::vector<std::string> forgetKeptReports(const ProgramState& state, const std::vector<std::string>& reportFiles) {
    return forgetKeptReports(state.settings, reportFiles);
}

std::vector<std::string> forgetKeptReports(const formats::VvorSettings& settings,
                                           const std::vector<std::string>& reportFiles, std::string_view relativeTo) {
    const auto forgotten = [&](const KeptReport& report) {
        const std::string kept = base::resolvePath(relativeTo.empty() || base::isFullPath(report.path)
                                                       ? report.path
                                                       : base::joinPath(relativeTo, report.path));
        return std::ranges::any_of(reportFiles, [&](const std::string& file) {
            if (!base::isSeparator(file.back())) return base::equalsIgnoringCase(kept, base::resolvePath(file));
            const std::string folder = base::withoutSeparator(base::resolvePath(file)) + '/';
            return kept.size() > folder.size() && base::equalsIgnoringCase(kept.substr(0, folder.size()), folder);
        });
    };
    std::vector<std::string> remaining;
    for (const std::string& place : keepingPlaces(settings)) {
        try {
            std::vector<KeptReport> reports = readKept(place);
            if (std::erase_if(reports, forgotten) > 0) writeKept(place, reports);
        } catch (const base::Error&) {
            remaining.push_back(place);
        }
    }
    return remaining;
}

ReportAppender& reportAppender() {
    static ReportAppender appender = [](const std::string& path, const std::string& bytes) {
        base::appendFile(path, bytes);
    };
    return appender;
}

ReportPrinter& reportPrinter() {
    static ReportPrinter printer = [](ProgramState& state, const std::vector<std::string>& lines,
                                      const std::string& stem) {
        return printQuietly(state, {.title = "VELMORA Report", .lines = lines}, stem, PrintFailure::LogOnly);
    };
    return printer;
}

ReportDelivery deliverReport(ProgramState& state, const std::string& path, const std::vector<std::string>& lines) {
    const Delivered done =
        deliverTo(state, path, lines, [&] { return keep(state, {.path = path, .lines = lines, .refused = true}); });
    tellAdded(state, done.earlier);
    return done.delivery;
}

void deliverHistoryLine(ProgramState& state, RunOutput::Kind kind, const std::string& path, const std::string& line) {
    const std::string file = base::resolvePath(path);
    const KeptReport entry{.kind = kind, .path = path, .lines = {line}, .refused = true};
    const Taken earlier = takeKept(state, [&](const KeptReport& kept) {
        return !kept.isReport() && !kept.isPrinted() && base::resolvePath(kept.path) == file;
    });
    std::string error;
    try {
        appendHistoryLine(state, entry);
    } catch (const base::Error& refusal) {
        error = fileOpenError(refusal);
    }
    // Kept before any message, so that it waits whenever the program ends.
    const std::optional<std::string> keptIn = error.empty() ? std::nullopt : keep(state, entry);
    if (!error.empty()) reportError(state, error);
    tellAdded(state, earlier);
    if (!error.empty()) showMessage(state, lineNotWrittenText(state, file, keptIn.value_or("")), productName);
}

bool keepRunOutputs(const ProgramState& state, const std::string& run, const std::vector<RunOutput>& outputs) {
    for (const std::string& place : keepingPlaces(state)) {
        try {
            std::vector<KeptReport> reports = readKept(place);
            for (const RunOutput& output : outputs) {
                reports.push_back(measured({.kind = output.kind,
                                            .path = output.path,
                                            .lines = output.lines,
                                            .run = run,
                                            .fileLines = output.fileLines}));
            }
            // All in one step: a sudden end finds all of them kept, or none.
            writeKept(place, reports);
            return true;
        } catch (const base::Error&) {
            // The next place may take them.
        }
    }
    return false;
}

void forgetRunOutputs(const ProgramState& state, const std::string& run) {
    for (const std::string& place : keepingPlaces(state)) {
        try {
            std::vector<KeptReport> reports = readKept(place);
            if (std::erase_if(reports, [&](const KeptReport& report) { return report.run == run; }) > 0) {
                writeKept(place, reports);
            }
        } catch (const base::Error&) {
            // It waits on.
        }
    }
}

bool runOutputsWait(const ProgramState& state, const std::string& run) {
    return std::ranges::any_of(keepingPlaces(state), [&](const std::string& place) {
        try {
            return std::ranges::count(readKept(place), run, &KeptReport::run) > 0;
        } catch (const base::Error&) {
            return false;
        }
    });
}

void deliverRunOutputs(ProgramState& state, const std::string& run) {
    // The reports and value-history lines that wait for the same file go first, so that the file keeps the order of
    // the runs.
    std::set<std::pair<bool, std::string>> files;
    const auto fileOf = [](const KeptReport& report) {
        return std::pair(report.isReport(), base::resolvePath(report.path));
    };
    for (const std::string& place : keepingPlaces(state)) {
        try {
            for (const KeptReport& report : readKept(place)) {
                if (report.run == run && !report.isPrinted()) files.insert(fileOf(report));
            }
        } catch (const base::Error&) {
            // takeKept logs it.
        }
    }
    const Taken taken = takeKept(state, [&](const KeptReport& report) {
        return report.run == run || (!report.isPrinted() && files.contains(fileOf(report)));
    });
    tellAdded(state, taken);
    for (const StillWaiting& waiting : taken.waiting) {
        if (waiting.run != run) continue;
        showMessage(state, waiting.error);
        if (!waiting.report) {
            showMessage(state, lineNotWrittenText(state, waiting.file, waiting.place), productName);
            continue;
        }
        const ReportDelivery delivery{.outcome = ReportDelivery::Outcome::Kept,
                                      .file = waiting.file,
                                      .keptIn = waiting.place,
                                      .error = waiting.error};
        showMessage(state, notWrittenText(state, delivery), productName);
    }
    printKept(
        state, [&](const KeptReport& report) { return report.run == run; }, Printing::AtRunEnd);
}

std::string notWrittenText(const ProgramState& state, const ReportDelivery& delivery) {
    const std::string german = "Der Bericht konnte nicht in die Datei\n" + delivery.file;
    const std::string english = "Unable to write Report\n" + delivery.file;
    if (delivery.outcome == ReportDelivery::Outcome::Kept)
        return germanOrEnglish(state, german + "\ngeschrieben werden. ", english + "\n") + waitsText(state, delivery);
    return germanOrEnglish(state,
                           german +
                               "\ngeschrieben und auch sonst nirgends aufbewahrt werden: Der Bericht dieses "
                               "Durchgangs ist verloren.",
                           english + "\nIt could not be kept anywhere else either: the report of this run is lost.");
}

std::string notPrintedText(const ProgramState& state, const ReportDelivery& delivery) {
    using enum ReportDelivery::Outcome;
    if (delivery.outcome == Written) {
        return germanOrEnglish(state, "Der Bericht ließ sich nicht drucken. Er wurde an die Datei\n",
                               "The report could not be printed. It has been added to the file\n") +
               delivery.file + germanOrEnglish(state, "\nangefügt.", "");
    }
    const std::string notAdded = germanOrEnglish(state, "Der Bericht ließ sich weder drucken noch an die Datei\n",
                                                 "The report could not be printed, nor added to the file\n") +
                                 delivery.file;
    if (delivery.outcome == Kept)
        return notAdded + germanOrEnglish(state, "\nanfügen. ", "\n") + waitsText(state, delivery) + "\n\n" +
               delivery.error;
    return notAdded +
           germanOrEnglish(state,
                           "\nanfügen noch sonst irgendwo aufbewahren: Der Bericht dieses Durchgangs ist verloren.",
                           "\nnor kept anywhere else: the report of this run is lost.") +
           "\n\n" + delivery.error;
}

void addKeptReports(ProgramState& state) {
    const Taken taken = takeKept(state, [](const KeptReport&) { return true; });
    tellAdded(state, taken);
    // One message for each place and kind, naming every file that what waits there waits for, with why it refused.
    std::vector<std::pair<std::string, bool>> places;
    std::map<std::pair<std::string, bool>, std::vector<const StillWaiting*>> refusing;
    for (const StillWaiting& waiting : taken.waiting) {
        const std::pair<std::string, bool> place{waiting.place, waiting.report};
        std::vector<const StillWaiting*>& files = refusing[place];
        if (files.empty()) places.push_back(place);
        if (std::ranges::none_of(files, [&](const StillWaiting* file) { return file->file == waiting.file; })) {
            files.push_back(&waiting);
        }
    }
    for (const auto& [place, report] : places) {
        std::vector<std::string> files;
        std::vector<std::string> errors;
        for (const StillWaiting* waiting : refusing[{place, report}]) {
            files.push_back(waiting->file);
            errors.push_back(waiting->error);
        }
        const bool one = files.size() == 1;
        const std::string named = base::join(files, "\n");
        const std::string text =
            report
                ? germanOrEnglish(state,
                                  "In\n" + place + "\nwarten noch Berichte früherer Durchgänge, weil sich " +
                                      (one ? "ihre Datei\n" : "ihre Dateien\n") + named +
                                      (one ? "\nnicht beschreiben lässt.\n\n" : "\nnicht beschreiben lassen.\n\n"),
                                  "Reports of earlier runs still wait in\n" + place +
                                      (one ? "\nbecause their file\n" : "\nbecause their files\n") + named +
                                      "\ncannot be written.\n\n")
                : germanOrEnglish(state,
                                  "In\n" + place + "\nwarten noch Werte früherer Durchgänge, weil sich " +
                                      (one ? "ihr Werteverlauf\n" : "ihre Werteverläufe\n") + named +
                                      (one ? "\nnicht beschreiben lässt.\n\n" : "\nnicht beschreiben lassen.\n\n"),
                                  "Values of earlier runs still wait in\n" + place +
                                      (one ? "\nbecause their value history\n" : "\nbecause their value histories\n") +
                                      named + "\ncannot be written.\n\n");
        showMessage(state, text + base::join(errors, "\n"), productName);
    }
    printKept(
        state, [](const KeptReport&) { return true; }, Printing::AtStart);
}

}  // namespace hub
