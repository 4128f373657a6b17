#include "runtime/run/results.h"

#include <algorithm>

#include "base/file.h"
#include "base/number.h"
#include "base/path.h"
#include "base/text.h"
#include "formats/result_file.h"
#include "formats/variant_file.h"
#include "platform/application.h"
#include "platform/sound.h"
#include "runtime/run/errors.h"
#include "runtime/run/feedback.h"
#include "runtime/run/keys.h"
#include "runtime/run/profile.h"
#include "runtime/run/record.h"
#include "runtime/run/result_plan.h"

namespace runtime {
namespace {

constexpr double maxEventNumber = 999999;

formats::ResultWriter writerOf(const Session& session) {
    formats::ResultLayout layout = session.profile.results.layout;
    if (const PlannedRun* run = record(session).plan.get()) {
        if (run->plan.listLine) layout.lists = *run->plan.listLine;
        layout.singleValues |= run->plan.singleValues;
    }
    return formats::ResultWriter(layout);
}

enum class Earlier { Replace, Keep };

void store(Session& session, const std::string& records, Earlier earlier) {
    const std::string& folder = record(session).folderWithoutSettings;
    const std::string path = folder.empty() ? session.exchangeFile(formats::resultFileName)
                                            : base::joinPath(folder, formats::resultFileName);
    const std::string bytes = base::encode(records, session.codePage());
    try {
        for (const std::string_view stale : session.profile.results.deletedWithResult) {
            if (!stale.empty()) base::removeFile(session.exchangeFile(stale));
        }
        if (earlier == Earlier::Keep && record(session).written) {
            base::appendFile(path, bytes);
        } else {
            base::writeFile(path, bytes);
        }
    } catch (const base::Error& error) {
        // Worded as every program of the suite words a file that it cannot write.
        const ErrorStyle& style = session.profile.errors;
        throw WordedError(formats::couldNotCreateMessage(error), std::string(style.errorTitle), style.errorLine);
    }
    record(session).taskLines.clear();
}

void writeCancelRecord(Session& session) {
    const Results& results = record(session);
    const int tasksDone = session.phase.counted() ? results.tasksDone : 0;
    formats::ResultWriter writer = writerOf(session);
    const bool listed = session.phase.repeatPass == 0 || !session.profile.results.noListsInRepeatPass;
    writer.add(results.taskLines)
        .add(formats::CancelRecord::of(results.general, tasksDone, listed ? results.lists : formats::TaskLists{}));
    store(session, (session.profile.results.emptyLineBeforeCancel ? "\r\n" : "") + writer.text(),
          session.profile.results.cancelReplaces ? Earlier::Replace : Earlier::Keep);
}

// The end of the program would cut the sound off. It is the program's last act, so nothing waits behind it: input
// that comes meanwhile is never served.
void playBangToItsEnd(const Session& session) {
    constexpr double longest = 2;
    constexpr double look = 0.01;
    playBang(session);
    for (double held = 0; held < longest && platform::soundPlaying(); held += look) platform::hold(look);
}

}  // namespace

void noteFeedback(Session& session, base::Flags<formats::Feedback> given) {
    record(session).general.feedbackWord = session.settings.feedbackFlags.word() & given.word();
}

void noteAdaptive(Session& session) {
    formats::GeneralResultRecord& general = record(session).general;
    general.listFlags.set(formats::ListFlag::LevelText);
    general.stateWord1.set(formats::RunState::Adaptive);
    general.stateWord2.set(formats::RunState::Adaptive);
    record(session).lists.levelText = "";
}

void noteVariant(Session& session, int variant) {
    record(session).general.variantLetter = formats::variantLetter(variant);
}

void noteModeWord(Session& session, int modeWord) {
    record(session).general.modeWord = modeWord;
}

void noteVariantLetter(Session& session, std::string letter) {
    record(session).general.variantLetter = std::move(letter);
}

void noteOffer(Session& session, formats::RunState offer) {
    record(session).general.stateWord1.set(offer);
}

void noteOfferTaken(Session& session, formats::RunState offer) {
    record(session).general.stateWord2.set(offer);
}

namespace {

void addEntry(formats::TaskLists& lists, const TaskEntry& entry) {
    if (entry.valueListed) {
        if (entry.withoutBlank) lists.valueWithoutBlank.resize(lists.values.size());
        lists.values.push_back(entry.value);
        if (entry.withoutBlank) lists.valueWithoutBlank.push_back(true);
    }
    if (entry.seconds) {
        if (entry.timeInFull) lists.timeInFull.resize(lists.times.size());
        lists.times.push_back(*entry.seconds);
        if (entry.timeInFull) lists.timeInFull.push_back(true);
    }
    if (entry.item) lists.items.push_back(*entry.item);
    if (entry.helpMark && lists.helpText) lists.helpText->push_back(*entry.helpMark);
    if (lists.levelText) *lists.levelText += entry.levelMark;
}

}  // namespace

void recordTask(Session& session, const TaskEntry& entry) {
    addEntry(record(session).lists, entry);
    record(session).tasksDone = session.phase.taskNo;
}

void recordJudgedTogether(Session& session, std::span<const TaskEntry> entries) {
    for (const TaskEntry& entry : entries) addEntry(record(session).lists, entry);
}

void noteProgress(Session& session, const formats::TaskCountRecord& soFar) {
    record(session).lists = soFar.lists;
    record(session).tasksDone = soFar.tasksDone;
}

void noteTasksDone(Session& session, int tasksDone) {
    record(session).tasksDone = tasksDone;
}

const formats::GeneralResultRecord& recordSoFar(const Session& session) {
    return record(session).general;
}

void clearTasks(Session& session) {
    formats::TaskLists& lists = record(session).lists;
    lists.values.clear();
    lists.valueWithoutBlank.clear();
    lists.times.clear();
    lists.timeInFull.clear();
    lists.items.clear();
    if (lists.helpText) lists.helpText->clear();
    if (lists.levelText) lists.levelText->clear();
    record(session).tasksDone = 0;
}

void addTaskLine(Session& session, std::string_view code, std::string_view text, int number) {
    std::vector<formats::SwEntry>& lines = record(session).taskLines;
    if (!session.has(formats::Output::SwRecords) || std::ssize(lines) >= session.profile.results.mostTaskLines) return;
    lines.push_back(formats::SwEntry::make(code, text, number, currentDateTime()));
}

void noteOfferAnswer(Session& session, std::string_view code, bool yes, int number) {
    if (session.profile.results.offerAnswerEndsLists && code == event::demonstrationAnswer) {
        if (!session.has(formats::Output::SwRecords)) return;
        const std::string& word = yes ? session.texts.yesWord : session.texts.noWord;
        const base::DateTime when = currentDateTime();
        record(session).lists.trailer =
            's' + std::string(code) + word + base::format("%6d", number) + when.monthFirst() + when.timeText();
        return;
    }
    addTaskLine(session, code, answerLetter(session, yes), number);
}

void writeRdatOk(Session& session) {
    record(session).general.taskNo = session.phase.taskNo;
    writeRdatOk(session, session.phase.taskNo - 1);
}

void writeRdatOk(Session& session, int tasksDone) {
    Results& results = record(session);
    formats::ResultWriter writer = writerOf(session);
    writer.add(results.general);
    if (session.profile.results.taskCountRecord) writer.add(formats::TaskCountRecord{tasksDone, results.lists});
    store(session, writer.add(results.taskLines).text(),
          session.profile.results.appendResults ? Earlier::Keep : Earlier::Replace);
    results.written = true;
    results.tasksDone = 0;
}

void flushTaskLines(Session& session) {
    store(session, writerOf(session).add(record(session).taskLines).text(), Earlier::Keep);
}

void writeDemoOnlyResult(Session& session, const DemoOnlyLine& line) {
    const double seconds = std::min(platform::now() - session.startTime, maxEventNumber);
    const int number = line.number.value_or(base::toInt(seconds));
    if (line.always) {
        const formats::SwEntry entry = formats::SwEntry::make(event::demonstrationOnly, "-", number, currentDateTime());
        store(session, writerOf(session).addQuotedDemoOnly(entry).text(), Earlier::Replace);
        return;
    }
    addTaskLine(session, event::demonstrationOnly, "-", number);
    store(session, writerOf(session).add(record(session).taskLines).add(formats::DemoOnlyRecord{}).text(),
          Earlier::Replace);
}

void writeFeedbackFile(const Session& session, const std::vector<std::string>& lines) {
    base::writeLines(session.exchangeFile(formats::feedbackFileName), lines, session.codePage());
}

void writerdatcancel(Session& session) {
    writeCancelRecord(session);
    if (session.profile.results.bangOnCancel) playBangToItsEnd(session);
    platform::endProgram();
}

bool tryWriteCancelRecord(Session& session) {
    if (record(session).withheld) return false;
    try {
        writeCancelRecord(session);
        return true;
    } catch (const WordedError&) {
        return false;
    }
}

}  // namespace runtime
