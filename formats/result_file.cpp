#include "formats/result_file.h"

#include <algorithm>
#include <array>

#include "base/error.h"
#include "base/field_writer.h"
#include "base/file.h"
#include "base/number.h"
#include "base/text.h"
#include "formats/text_file.h"

namespace formats {
namespace {

constexpr std::string_view lineEnd = "\r\n";

/// Calls `visit` with each of the 28 values in file order, so that reader and writer cannot drift apart.
template <class Record, class Visitor>
void forEachValue(Record& g, Visitor visit) {
    [&](auto&... values) { (visit(values), ...); }(
        g.score, g.firstHalfScore, g.secondHalfScore, g.meanTime, g.timePerRight, g.rightCount, g.wrongCount,
        g.firstHalfWrongCount, g.helpCount, g.count1, g.count2, g.count3, g.firstHalfTime, g.secondHalfTime, g.real3,
        g.taskNo, g.listFlags, g.variantLetter, g.resultState, g.scoreLabel, g.stateWord1, g.stateWord2, g.feedbackWord,
        g.modeWord, g.definitionRecord, g.level, g.count4, g.real4);
}

/// The file as one run of values: line ends count as commas, and an empty field is a value.
class Values {
public:
    explicit Values(std::string_view text)
        : tokens_(markEmptyFields(base::join(base::splitLines(text), ",") + ','), ",") {}

    bool atEnd() const { return tokens_.atEnd(); }
    std::string text() { return base::replace(tokens_.text(), "\"", ""); }

    void read(int& value) { value = tokens_.integer(); }
    // A number may stand in quotes, as a text of the exercise file that a program keeps as a value.
    void read(double& value) { value = base::leadingNumber(text()); }
    void read(std::string& value) { value = text(); }
    template <class Bit>
    void read(base::Flags<Bit>& value) {
        value = base::Flags<Bit>(tokens_.integer());
    }

    template <class Number>
    bool readList(std::vector<Number>& list, int count) {
        for (int i = 0; i < count; ++i) {
            if (atEnd()) return false;
            read(list.emplace_back());
        }
        return true;
    }

    ListFault readLists(TaskLists& lists, base::Flags<ListFlag> present, int count) {
        if (count > maxStoredTasks) return ListFault::TooManyTasks;
        if (present.has(ListFlag::Values) && !readList(lists.values, count)) return ListFault::ValuesEndEarly;
        if (present.has(ListFlag::Times) && !readList(lists.times, count)) return ListFault::TimesEndEarly;
        if (present.has(ListFlag::Items) && !readList(lists.items, count)) return ListFault::ItemsEndEarly;
        if (present.has(ListFlag::HelpText)) lists.helpText = text();
        if (present.has(ListFlag::LevelText)) lists.levelText = text();
        return ListFault::None;
    }

private:
    Tokens tokens_;
};

CancelRecord readCancel(Values& values) {
    CancelRecord record;
    values.read(record.tasksDone);
    values.read(record.listFlags);
    values.read(record.variantLetter);
    values.read(record.modeWord);
    values.read(record.stateWord1);
    values.read(record.stateWord2);
    record.fault = values.readLists(record.lists, record.listFlags, record.tasksDone);
    return record;
}

struct Scan {
    std::vector<ResultRecord> records;
    std::optional<size_t> firstGarbled;
};

Scan scanResults(std::string_view text) {
    Scan scan;
    base::Flags<ListFlag> listFlags;
    const auto add = [&](ResultRecord record, bool intact) {
        if (!intact && !scan.firstGarbled) scan.firstGarbled = scan.records.size();
        scan.records.push_back(std::move(record));
    };
    for (Values values(text); !values.atEnd();) {
        const std::string head = values.text();
        bool intact = base::trim(head).size() == 1;
        if (head.starts_with('g')) {
            GeneralResultRecord record;
            forEachValue(record, [&](auto& value) {
                intact = intact && !values.atEnd();
                values.read(value);
            });
            listFlags = record.listFlags;
            add(record, intact);
        } else if (head.starts_with('e')) {
            TaskCountRecord record;
            values.read(record.tasksDone);
            record.fault = values.readLists(record.lists, listFlags, record.tasksDone);
            add(record, intact);
            if (record.fault != ListFault::None) break;
        } else if (head.starts_with('s')) {
            add(SwEntry{head}, base::characterAt(base::right(head, 3), 0) == ':');
        } else if (head.starts_with('c')) {
            add(readCancel(values), intact);
            break;
        } else if (head.starts_with('i')) {
            add(DemoOnlyRecord{}, intact);
            break;
        }
    }
    return scan;
}

}  // namespace

std::string ResultWriter::real(double value) const {
    return layout_.sixDecimals ? base::format("%f", value) : base::numberText(value);
}

ResultWriter& ResultWriter::add(const GeneralResultRecord& record) {
    text_ += base::fieldText("g");
    listFlags_ = record.listFlags;
    int written = 0;
    forEachValue(record, [&]<class Value>(const Value& value) {
        const bool newLine = layout_.generalOnFourLines && (written == 8 || written == 15 || written == 22);
        text_ += newLine ? lineEnd : ",";
        ++written;
        if (written == 14 && record.secondHalfTimeText) {
            text_ += base::fieldText(*record.secondHalfTimeText);
        } else if constexpr (std::same_as<Value, double>) {
            const bool single = !layout_.sixDecimals && ((layout_.singleValues >> (written - 1)) & 1U) != 0;
            text_ += single ? base::numberText(static_cast<float>(value)) : real(value);
        } else if constexpr (requires { value.word(); }) {
            text_ += base::fieldText(value.word());
        } else {
            text_ += base::fieldText(value);
        }
    });
    text_ += lineEnd;
    return *this;
}

ResultWriter& ResultWriter::add(const TaskCountRecord& record) {
    text_.append(base::fieldLine("e", record.tasksDone)).append(lineEnd);
    addLists(record.lists, listFlags_);
    if (layout_.emptyLineAfterLists) text_ += lineEnd;
    return *this;
}

ResultWriter& ResultWriter::add(const CancelRecord& record) {
    text_ += base::fieldLine("c", record.tasksDone, record.listFlags.word(), record.variantLetter, record.modeWord,
                             record.stateWord1.word(), record.stateWord2.word());
    text_ += lineEnd;
    const TaskLists& lists = record.lists;
    const auto empty = [](const std::optional<std::string>& text) { return !text || text->empty(); };
    if (lists.values.empty() && lists.times.empty() && lists.items.empty() && empty(lists.helpText) &&
        empty(lists.levelText) && lists.trailer.empty() && !layout_.lists.emptyTextsKeepBetween) {
        addLists({}, {});
    } else if (layout_.cancelListsOnOwnLine) {
        TaskLists withoutLevel = lists;
        withoutLevel.levelText.reset();
        addLists(withoutLevel, record.listFlags);
    } else {
        addLists(lists, record.listFlags);
    }
    if (layout_.cancelListsOnOwnLine && !layout_.endListLine) text_ += lineEnd;
    return *this;
}

ResultWriter& ResultWriter::add(std::span<const SwEntry> entries) {
    for (const SwEntry& entry : entries) text_.append(entry.line).append(lineEnd);
    return *this;
}

ResultWriter& ResultWriter::add(DemoOnlyRecord) {
    text_.append("i").append(lineEnd);
    return *this;
}

ResultWriter& ResultWriter::addQuotedDemoOnly(const SwEntry& entry) {
    text_.append("\"").append(entry.line).append("\",\"i\"").append(lineEnd);
    return *this;
}

void ResultWriter::addLists(const TaskLists& lists, base::Flags<ListFlag> listFlags) {
    const ListLine& form = layout_.lists;
    const auto whole = [&](int value, ItemForm itemForm) {
        return layout_.sixDecimals || itemForm == ItemForm::Joined ? base::joinedText(value) : base::str(value);
    };
    for (size_t index = 0; index < lists.values.size(); ++index) {
        const int value = lists.values[index];
        const bool bare = index < lists.valueWithoutBlank.size() && lists.valueWithoutBlank[index];
        text_ += (bare ? base::numberText(value) : whole(value, form.values)) + ',';
    }
    for (size_t index = 0; index < lists.times.size(); ++index) {
        const double time = lists.times[index];
        const bool full = index < lists.timeInFull.size() && lists.timeInFull[index];
        const auto inForm = [&](auto number) {
            return form.times == ItemForm::Joined ? base::joinedText(number) : base::str(number);
        };
        std::string asReal = layout_.sixDecimals          ? real(time)
                             : !form.timesPicture.empty() ? base::FORMATPBDLL(form.timesPicture, time)
                             : full                       ? inForm(time)
                                                          : inForm(static_cast<float>(time));
        if (form.timeWidth > 0 && std::ssize(asReal) > form.timeWidth) asReal.resize(form.timeWidth);
        text_ += (layout_.timesAsCounts ? whole(static_cast<int>(time), form.times) : asReal) + ',';
    }
    for (const int item : lists.items) text_ += (layout_.itemsAsReals ? real(item) : whole(item, form.items)) + ',';
    const auto written = [&](const std::optional<std::string>& text, const CharacterList& list) {
        return text && (!list.onlyWith || listFlags.has(*list.onlyWith));
    };
    const auto characters = [](const std::string& text, const CharacterList& list) {
        if (list.afterEach.empty()) return text;
        std::string each;
        for (const char character : text) each.append(1, character).append(list.afterEach);
        return each;
    };
    const bool help = written(lists.helpText, form.help);
    const bool level = written(lists.levelText, form.level);
    if (help)
        text_ += characters(*lists.helpText, form.help) + std::string(level ? form.help.between : form.help.atEnd);
    if (level)
        text_ += characters(*lists.levelText, form.level) + std::string(layout_.sixDecimals ? "" : form.level.atEnd);
    text_ += lists.trailer;
    if (layout_.endListLine || (level && layout_.levelTextEndsLine)) text_ += lineEnd;
}

void ResultWriter::replaceFile(std::string_view path, base::CodePage page) const {
    base::writeFile(path, base::encode(text_, page));
}

std::vector<ResultRecord> parseResults(std::string_view text) {
    return scanResults(text).records;
}

IntactResults parseIntactResults(std::string_view text) {
    Scan scan = scanResults(text);
    if (scan.firstGarbled) scan.records.resize(*scan.firstGarbled);
    return {std::move(scan.records), scan.firstGarbled.has_value()};
}

std::vector<ResultRecord> readResults(std::string_view path, base::CodePage page) {
    return parseResults(base::readText(path, page));
}

std::string listFaultMessage(ListFault fault, int tasksDone) {
    switch (fault) {
        case ListFault::TooManyTasks:
            return base::format("nEW is %d\nMaximum is %d", tasksDone, maxStoredTasks);
        case ListFault::ValuesEndEarly:
            return "error reading R.Dat:EW:empty vl";
        case ListFault::TimesEndEarly:
            return "error reading R.Dat:EW:empty t";
        case ListFault::ItemsEndEarly:
            return "error reading R.Dat:EW:empty a";
        default:
            return {};
    }
}

bool IsRdatOk(std::string_view path) {
    try {
        return base::readFile(path).starts_with("OK");
    } catch (const base::Error&) {
        return false;
    }
}

std::vector<std::string> waitingEntryFiles(std::string_view text) {
    std::vector<std::string> files;
    for (const std::string& line : base::splitLines(std::string(text))) {
        if (line.size() > 1 && waitingEntryMarks.find(line[0]) != std::string_view::npos)
            files.push_back(line.substr(1));
    }
    return files;
}

bool holdsWhatWaits(std::string_view fileName) {
    return std::ranges::any_of(std::array{runNoteName, doneRunNoteName, laterRunNoteName, doneLaterRunNoteName,
                                          waitingRecordsName, waitingReportsName},
                               [&](std::string_view name) { return base::equalsIgnoringCase(fileName, name); });
}

}  // namespace formats
