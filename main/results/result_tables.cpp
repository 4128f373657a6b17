#include "main/results/result_tables.h"

#include <algorithm>
#include <array>

#include "base/number.h"
#include "main/results/kept_results.h"
#include "main/state/tables.h"

namespace hub {

namespace {

using formats::DbfCharField;
using formats::DbfIntField;
using formats::DbfLongFieldClamped;
using formats::DbfRealField;
using formats::ListFlag;
using formats::Output;

/// How a run came about, as the table of general results records it.
enum class RunFlag {
    HasTaskRecord = 0,
    InSeries = 1,
    PersonValue4Is2 = 2,
    CurrentProgram = 5,
    CodeInsteadOfName = 7,
    FixedParameters = 8,
    FixedInOpenSeries = 9,
    QuarterFewerTasks = 10,
    HalfFewerTasks = 11,
};

constexpr int demonstrationEvent = 3;
constexpr int nameWidth = 36;
constexpr int exerciseNameWidth = 12;
constexpr int eventNameWidth = 6;

void AppendDbfRecord(ProgramState& state, const std::string& tableName, const std::string& fields) {
    storeResultRecord(state, tableName, ' ' + fields, state.run.startedAt);
}

std::string personValue(const ProgramState& state, int number, int width) {
    return DbfIntField(state.person.values.at(number - 1), width);
}

std::string nameAgeAndSex(const ProgramState& state) {
    const bool byCode = state.settings.outputFlags.has(Output::CodeInsteadOfName);
    return DbfCharField(byCode ? state.person.code : state.person.name, nameWidth) +
           DbfIntField(state.person.age(), 3) + DbfIntField(state.person.sex(), 2);
}

std::string exerciseFields(const ProgramState& state) {
    const Alternative& alternative = state.alternative;
    return DbfCharField(state.exerciseName(alternative.exerciseNumber), exerciseNameWidth) +
           DbfCharField(alternative.name, 24) + DbfIntField(alternative.code, 4);
}

std::string dateTimeAndMode(const RunResult& run, const base::DateTime& when) {
    return base::fit(when.compactDate(), 8) + base::fit(when.timeText(), 8) + DbfIntField(run.general.modeWord, 6);
}

std::string tagAndVersion(const ProgramState& state) {
    return DbfCharField(state.settings.outputTag, 1) +
           DbfRealField(base::leadingNumber(state.texts[MenuText::programVersion]), 5, 2);
}

std::string tasksToVersion(const ProgramState& state, int tasksDone) {
    return DbfIntField(tasksDone, 4) + DbfIntField(state.alternative.alternativeNumber, 2) +
           base::fit(state.run.general.variantLetter, 1) + tagAndVersion(state);
}

std::string measuredValues(const formats::GeneralResultRecord& run) {
    std::string fields;
    for (int word : {run.stateWord1.word(), run.stateWord2.word(), run.feedbackWord}) fields += DbfIntField(word, 6);
    fields += DbfIntField(run.definitionRecord, 2);
    for (double value : {run.score, run.firstHalfScore, run.secondHalfScore, run.meanTime, run.timePerRight}) {
        fields += DbfRealField(value, 9, 4);
    }
    for (int count : {run.rightCount, run.wrongCount, run.firstHalfWrongCount, run.level, run.helpCount}) {
        fields += DbfIntField(count, 4);
    }
    for (int count : {run.count1, run.count2, run.count3, run.count4}) fields += DbfLongFieldClamped(count, 6);
    for (double value : {run.firstHalfTime, run.secondHalfTime, run.real3, run.real4}) {
        fields += DbfRealField(value, 11, 4);
    }
    return fields;
}

int runFlags(const ProgramState& state) {
    const formats::VvorSettings& settings = state.settings;
    const bool fixed = state.series.fixedParameters();
    base::Flags<RunFlag> flags;
    flags.set(RunFlag::HasTaskRecord, storesTaskResults(state));
    flags.set(RunFlag::InSeries, state.series.active);
    flags.set(RunFlag::PersonValue4Is2, state.person.values[3] == 2);
    flags.set(RunFlag::CurrentProgram, state.alternative.programIsWindows);
    flags.set(RunFlag::CodeInsteadOfName, settings.outputFlags.has(Output::CodeInsteadOfName));
    flags.set(RunFlag::FixedParameters, fixed);
    flags.set(RunFlag::FixedInOpenSeries, fixed && state.series.fromOpenFile());
    flags.set(RunFlag::QuarterFewerTasks, !fixed && settings.runModeFlags.has(formats::RunMode::QuarterFewerTasks));
    flags.set(RunFlag::HalfFewerTasks, !fixed && settings.runModeFlags.has(formats::RunMode::HalfFewerTasks));
    return flags.word();
}

void addRunBits(ProgramState& state) {
    auto& flags = state.run.general.listFlags;
    if (state.alternative.programIsWindows) flags.set(ListFlag::CurrentProgram);
    if (state.settings.outputFlags.has(Output::CodeInsteadOfName)) flags.set(ListFlag::CodeInsteadOfName);
    if (state.series.fixedParameters()) flags.set(ListFlag::FixedParameters);
    if (state.series.fromOpenFile()) flags.set(ListFlag::OpenSeries);
}

void clampLists(formats::TaskLists& lists) {
    for (int& value : lists.values) value = std::clamp(value, -99999, 999999);
    for (double& time : lists.times) time = std::clamp(time, -999.99, 9999.99);
    for (int& item : lists.items) item = std::clamp(item, -999, 9999);
}

std::string taskFields(formats::TaskLists lists) {
    lists.values.resize(formats::maxStoredTasks);
    lists.times.resize(formats::maxStoredTasks);
    lists.items.resize(formats::maxStoredTasks);
    std::string fields = DbfCharField(lists.helpText.value_or(""), 40) + DbfCharField(lists.levelText.value_or(""), 40);
    for (int i = 0; i < formats::maxStoredTasks; ++i) {
        fields += DbfIntField(lists.values[i], 6) + DbfRealField(lists.times[i], 7, 2) + DbfIntField(lists.items[i], 4);
    }
    return fields;
}

/// Where, in a record of each table, stand the fields that do not come from the run, as the writers above lay them out.
struct Span {
    size_t from;
    size_t size;
};
// The widths of the writers' fields, from the record's start, which is the mark of a record not deleted.
constexpr size_t deletedMark = 1;
constexpr size_t nameAgeAndSexWidth = nameWidth + 3 + 2;
constexpr size_t generalPersonWidth = nameAgeAndSexWidth + 2 + 2 + 2 + 8 + 2;
constexpr size_t exerciseFieldsWidth = exerciseNameWidth + 24 + 4;
constexpr size_t dateTimeAndModeWidth = 8 + 8 + 6;
constexpr size_t measuredValuesWidth = 3 * 6 + 2 + 5 * 9 + 5 * 4 + 4 * 6 + 4 * 11;
constexpr size_t tasksWidth = 4 + 2 + 1;
constexpr size_t tagAndVersionWidth = 1 + 5;
constexpr size_t runFlagsWidth = 6;
constexpr size_t spareWidth = 6 + 6;
// GW: the exercise's name; the output tag, the version and the run flags; the person text to the end.
constexpr size_t generalExercise = deletedMark + generalPersonWidth;
constexpr size_t generalTag =
    generalExercise + exerciseFieldsWidth + dateTimeAndModeWidth + measuredValuesWidth + tasksWidth;
constexpr std::array generalSpans{
    Span{generalExercise, exerciseNameWidth}, Span{generalTag, tagAndVersionWidth + runFlagsWidth},
    Span{generalTag + tagAndVersionWidth + runFlagsWidth + spareWidth + 2, std::string::npos}};
// EW: the exercise's name; the output tag and the version.
constexpr size_t taskExercise = deletedMark + nameAgeAndSexWidth + 8;
constexpr std::array taskSpans{
    Span{taskExercise, exerciseNameWidth},
    Span{taskExercise + exerciseFieldsWidth + dateTimeAndModeWidth + tasksWidth, tagAndVersionWidth}};
// SW: the exercise's name; the event's name; the output tag and the version.
constexpr size_t eventName = taskExercise + exerciseFieldsWidth + dateTimeAndModeWidth;
constexpr std::array eventSpans{Span{taskExercise, exerciseNameWidth}, Span{eventName, eventNameWidth},
                                Span{eventName + eventNameWidth + 1 + 6, tagAndVersionWidth}};

}  // namespace

std::string recordMark(std::string_view tableName, std::string record) {
    const auto blank = [&](const auto& spans) {
        for (const Span& span : spans) {
            if (span.from < record.size())
                record.replace(span.from, std::min(span.size, record.size() - span.from),
                               std::min(span.size, record.size() - span.from), ' ');
        }
    };
    if (tableName == "GW.DBF") blank(generalSpans);
    if (tableName == "EW.DBF") blank(taskSpans);
    if (tableName == "SW.DBF") blank(eventSpans);
    return record;
}

bool storesTaskResults(const ProgramState& state) {
    return state.settings.outputFlags.has(Output::EwRecord) &&
           state.run.general.listFlags.hasAny({ListFlag::Values, ListFlag::Times, ListFlag::Items, ListFlag::HelpText});
}

void WriteGwRecord(ProgramState& state) {
    const RunResult& run = state.run;
    const std::string person = nameAgeAndSex(state) + personValue(state, 3, 2) + personValue(state, 5, 2) +
                               personValue(state, 6, 2) + personValue(state, 7, 8) + personValue(state, 9, 2);
    const std::string spareFields = DbfIntField(0, 6) + DbfCharField("", 6);
    AppendDbfRecord(state, "GW.DBF",
                    person + exerciseFields(state) + dateTimeAndMode(run, run.evaluatedAt) +
                        measuredValues(run.general) + tasksToVersion(state, run.apl()) +
                        DbfIntField(runFlags(state), 6) + spareFields + personValue(state, 8, 2) +
                        DbfCharField(state.person.text, state.menu.personTextWidth));
}

void WriteEwRecord(ProgramState& state) {
    RunResult& run = state.run;
    addRunBits(state);
    clampLists(run.lists);
    AppendDbfRecord(state, "EW.DBF",
                    nameAgeAndSex(state) + personValue(state, 7, 8) + exerciseFields(state) +
                        dateTimeAndMode(run, run.evaluatedAt) + tasksToVersion(state, run.tasksDone) +
                        DbfIntField(run.general.listFlags.word(), 6) + taskFields(run.lists));
}

void WriteSwRecord(ProgramState& state, const formats::SwEntry& entry) {
    const int code = base::leadingInt(entry.code());
    if (code == demonstrationEvent) state.run.general.modeWord = 0;
    AppendDbfRecord(state, "SW.DBF",
                    nameAgeAndSex(state) + personValue(state, 7, 8) + exerciseFields(state) +
                        dateTimeAndMode(state.run, entry.when()) +
                        DbfCharField(state.texts.EventTexts.at(code), eventNameWidth) + DbfCharField(entry.text(), 1) +
                        DbfIntField(entry.number(), 6) + tagAndVersion(state));
}

}  // namespace hub
