#include "main/reports/run_report.h"

#include "base/file.h"
#include "base/path.h"
#include "main/person/person.h"
#include "main/reports/kept_report.h"
#include "main/reports/report_target.h"
#include "main/results/definitions.h"
#include "main/results/result_tables.h"
#include "main/state/messages.h"
#include "main/state/tables.h"

namespace hub {

namespace {

using formats::ListFlag;
using formats::Output;
using Lines = std::vector<std::string>;

/// The fields of the legend table, named as the report labels the values they explain.
enum class Legend { TS = 2, TK, NR, NF, NF1, ADAP, HELP, vi1, vi2, vi3, vi4, VR1, VR2, VR3, VR4, APL };
enum class ListLegend { Help = 22, Adapt, Values, Times, Items };

constexpr int runStateCount = 9;
constexpr int feedbackOptionCount = 11;

class ReportBuilder {
public:
    explicit ReportBuilder(ProgramState& state) : state_(state), texts_(state.texts), run_(state.run.general) {}

    Lines build(const ResultDefinition& definition, const std::string& target) {
        addHeading(target);
        addMainValues(definition);
        if (wants(Output::ReportDetails)) addStateWords();
        if (wants(Output::ReportNorms)) addNorms();
        if (!readLegend()) return lines_;
        if (wants(Output::ReportDetails)) addValueRows();
        if (wants(Output::ReportLists)) addLists();
        return lines_;
    }

    /// The same report with another destination.
    Lines retargeted(const std::string& target) const {
        Lines lines = lines_;
        lines.at(outputLine_) = outputLine(target);
        return lines;
    }

private:
    bool wants(Output option) const { return state_.settings.outputFlags.has(option); }
    void add(std::string line = {}) { lines_.push_back(std::move(line)); }
    void addScore(MenuText label, double value) { add(texts_[label] + base::format(" %9.4f", value)); }

    std::string outputNames() const {
        std::string names;
        if (wants(Output::CommonHistory)) names += ' ' + texts_[MenuText::valueHistory];
        if (wants(Output::GwRecord)) names += ' ' + texts_[MenuText::generalResults];
        if (storesTaskResults(state_)) names += ' ' + texts_[MenuText::taskResults];
        if (wants(Output::SwRecords)) names += ' ' + texts_[MenuText::eventResults];
        return names;
    }

    std::string outputLine(const std::string& target) const {
        return texts_[MenuText::reportOutput] + ' ' + target + outputNames();
    }

    void addHeading(const std::string& target) {
        const Alternative& alternative = state_.alternative;
        const base::DateTime& when = state_.run.evaluatedAt;
        add(base::join({productName, texts_[MenuText::version], texts_[MenuText::programVersion],
                        texts_[MenuText::reportExercise], state_.exerciseName(alternative.exerciseNumber)},
                       " "));
        add(texts_[MenuText::reportAlternative] + ' ' + alternative.title() +
            base::format(" (eno %d )", alternative.code));
        add(texts_[MenuText::reportVariant] + run_.variantLetter);
        add(texts_[MenuText::reportTag] + state_.settings.outputTag);
        outputLine_ = lines_.size();
        add(outputLine(target));
        add(when.dayFirst('.') + "   " + when.timeText() + " h");
        add();
        add(texts_[MenuText::reportPerson] + ' ' + FormatPersonTitle(state_));
        add();
    }

    void addMainValues(const ResultDefinition& definition) {
        addScore(MenuText::mainValue, run_.score);
        add();
        add(base::trim(definition.titleLine));
        add(base::trim(definition.hintLine));
        if (run_.firstHalfScore == -1) return;
        add();
        addScore(MenuText::firstHalf, run_.firstHalfScore);
        addScore(MenuText::secondHalf, run_.secondHalfScore);
    }

    Lines namesOfBits(int word, MenuText firstName, int count) const {
        Lines names;
        for (int bit = 0; bit < count; ++bit) {
            if (base::isBitSet(word, bit)) names.push_back(texts_[firstName + bit]);
        }
        return names;
    }

    void addWrapped(MenuText label, const Lines& names, const std::string& whenNone) {
        constexpr int wrapColumn = 64;
        std::string line = texts_[label];
        if (names.empty()) return add(line + whenNone);
        for (const std::string& name : names) {
            line += name + ' ';
            if (base::length(line) <= wrapColumn) continue;
            add(line);
            line = std::string(base::length(texts_[label]), ' ');
        }
        if (!formats::IsBlankText(line)) add(line);
    }

    void addStateWords() {
        const auto addRunState = [&](MenuText label, base::Flags<formats::RunState> word) {
            addWrapped(label, namesOfBits(word.word(), MenuText::firstRunState, runStateCount), texts_[MenuText::none]);
        };
        add();
        addRunState(MenuText::reportOffered, run_.stateWord1);
        addRunState(MenuText::reportUsed, run_.stateWord2);
        add();
        Lines feedback = namesOfBits(run_.feedbackWord, MenuText::firstFeedbackOption, feedbackOptionCount);
        for (std::string& name : feedback) name = base::trim(name);
        addWrapped(MenuText::reportFeedback, feedback, "-");
    }

    void addNorms() {
        add();
        // The norms were measured at a fixed level.
        if (run_.level != formats::notMeasured) return add(texts_[MenuText::noNorms]);
        for (const std::string& line : normLines(state_, state_.alternative.code)) add(line);
    }

    bool readLegend() {
        const std::string name = "LEG5" + state_.settings.languageCode + ".DBF";
        const auto table = OpenDbfTable(state_, state_.settings.file(formats::Path::Tables, name));
        if (table) legend_ = table->record(state_.alternative.code / 100);
        return table.has_value();
    }

    void addRow(const char* label, Legend field, int value, std::optional<int> unmeasured = {}) {
        if (value == unmeasured) return;
        add(base::format("%-4s% 6d      ", label, value) + legend_.field(static_cast<int>(field)));
    }

    void addRealRow(const char* label, Legend field, double value, int unmeasured) {
        if (value == unmeasured) return;
        add(base::format("%-4s% 11.4f ", label, value) + legend_.field(static_cast<int>(field)));
    }

    void addValueRows() {
        using formats::notMeasured, formats::notMeasuredCount, formats::notMeasuredReal;
        add();
        addRow("APL", Legend::APL, state_.run.apl());
        addRow("ADAP", Legend::ADAP, run_.level);
        addRow("HELP", Legend::HELP, run_.helpCount);
        addRow("NR", Legend::NR, run_.rightCount, notMeasured);
        addRow("NF", Legend::NF, run_.wrongCount, notMeasured);
        addRow("NF1", Legend::NF1, run_.firstHalfWrongCount, notMeasured);
        addRealRow("TS", Legend::TS, run_.meanTime, notMeasured);
        addRealRow("TK", Legend::TK, run_.timePerRight, notMeasured);
        addRow("vi1", Legend::vi1, run_.count1, notMeasuredCount);
        addRow("vi2", Legend::vi2, run_.count2, notMeasuredCount);
        addRow("vi3", Legend::vi3, run_.count3, notMeasuredCount);
        addRow("vi4", Legend::vi4, run_.count4, notMeasuredCount);
        addRealRow("VR1", Legend::VR1, run_.firstHalfTime, notMeasuredReal);
        addRealRow("VR2", Legend::VR2, run_.secondHalfTime, notMeasuredReal);
        addRealRow("VR3", Legend::VR3, run_.real3, notMeasuredReal);
        addRealRow("VR4", Legend::VR4, run_.real4, notMeasuredReal);
    }

    bool beginList(ListFlag list, const char* tag, ListLegend field) {
        if (!run_.listFlags.has(list)) return false;
        add();
        add(texts_[MenuText::listHeading] + tag + legend_.field(static_cast<int>(field)));
        return true;
    }

    template <class Number>
    void addNumbers(std::vector<Number> numbers, const char* pattern) {
        constexpr size_t perLine = 5;
        numbers.resize(std::max(state_.run.tasksDone, 0));
        for (size_t i = 0; i < numbers.size(); ++i) {
            if (i % perLine == 0) add();
            lines_.back() += base::format(pattern, numbers[i]) + (i % perLine == perLine - 1 ? "" : ",");
        }
    }

    void addLists() {
        const formats::TaskLists& lists = state_.run.lists;
        if (beginList(ListFlag::Values, " v(i)  ", ListLegend::Values)) addNumbers(lists.values, "% 6d");
        if (beginList(ListFlag::Times, " t(i)  ", ListLegend::Times)) addNumbers(lists.times, "% 7.2f");
        if (beginList(ListFlag::Items, " x(i)  ", ListLegend::Items)) addNumbers(lists.items, "% 4d");
        if (beginList(ListFlag::HelpText, " help  ", ListLegend::Help)) add("  " + lists.helpText.value_or(""));
        if (beginList(ListFlag::LevelText, " adapt ", ListLegend::Adapt)) add("    " + lists.levelText.value_or(""));
    }

    ProgramState& state_;
    const Texts& texts_;
    const formats::GeneralResultRecord& run_;
    formats::DbfRecord legend_;
    Lines lines_;
    size_t outputLine_ = 0;
};

void WriteReportFile(ProgramState& state, const std::string& path, const Lines& lines) {
    const ReportDelivery delivery = deliverReport(state, path, lines);
    if (delivery.outcome == ReportDelivery::Outcome::Written) return;
    showMessage(state, delivery.error);
    showMessage(state, notWrittenText(state, delivery), productName);
}

}  // namespace

Lines BuildRunReport(ProgramState& state, const ResultDefinition& definition, const std::string& target) {
    return ReportBuilder(state).build(definition, target);
}

PrinterReport BuildPrinterReport(ProgramState& state, const ResultDefinition& definition, const std::string& path) {
    ReportBuilder builder(state);
    Lines printed = builder.build(definition, "Printer");
    return {.printed = std::move(printed), .filed = builder.retargeted(path)};
}

void OutputReport(ProgramState& state, const ResultDefinition& definition) {
    const std::string& code = state.person.code;
    std::string path = outputFile(state, code + ".REP");
    if (!IsPortName(state.settings.path(formats::Path::ReportTarget)))
        return WriteReportFile(state, path, BuildRunReport(state, definition, path));
    // The run's report is never lost: where it cannot be printed, it goes where it would go without a printer, and the
    // user learns where.
    path = state.settings.reportsFolder() + path;
    const PrinterReport report = BuildPrinterReport(state, definition, path);
    if (const Printout printout = reportPrinter()(state, report.printed, code); printout.printed) {
        if (!printout.pdfFile.empty()) showMessage(state, printedToPdfText(state, printout.pdfFile), productName);
        return;
    }
    const ReportDelivery delivery = deliverReport(state, path, report.filed);
    showMessage(state, notPrintedText(state, delivery), productName);
}

}  // namespace hub
