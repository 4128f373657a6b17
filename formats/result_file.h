#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "base/code_page.h"
#include "formats/result_records.h"

namespace formats {

inline constexpr std::string_view resultFileName = "R.DAT";
inline constexpr std::string_view feedbackFileName = "FB.DAT";
/// The note of a run that the main program has begun and not yet stored, and the copy of one that it could not remove
/// once it was done with its run. While such a note stays, the next run is noted in the second place, which has its
/// own copy.
inline constexpr std::string_view runNoteName = "R.DAT.run";
inline constexpr std::string_view doneRunNoteName = "R.DAT.done";
inline constexpr std::string_view laterRunNoteName = "R.DAT.run2";
inline constexpr std::string_view doneLaterRunNoteName = "R.DAT.done2";
/// What waits to go into the result tables, and the reports and value-history lines that wait for their files.
inline constexpr std::string_view waitingRecordsName = "results.waiting";
inline constexpr std::string_view waitingReportsName = "REPORTS.waiting";
/// The marks that begin an entry of a file of waiting reports, each followed by the file that the entry waits for: a
/// report, a line of the shared value history, one of a personal value history, a report for the printer.
inline constexpr std::string_view waitingEntryMarks = ">=+#";
/// The files that the entries of a file of waiting reports wait for, as they were spelt then.
std::vector<std::string> waitingEntryFiles(std::string_view text);
/// Whether a file of the exchange folder holds what its own installation or data folder has still to store, which
/// another folder must not take over: it would store the same run a second time.
bool holdsWhatWaits(std::string_view fileName);

/// How the entries of one of the three number lists are written; each is followed by a comma.
enum class ItemForm {
    /// The standard number text, with the blank that number output puts before a number that is not negative.
    Number,
    /// The number joined as a string, without that blank.
    Joined,
};

/// The help or the level text: a digit or character a task, joined without separator.
struct CharacterList {
    /// What follows the text where another list follows it on the line.
    std::string_view between = ",";
    /// What follows it where it ends the line.
    std::string_view atEnd = ",";
    /// Where set, the text and what stands between it and the list before it are written only when the record's
    /// list flags have this one.
    std::optional<ListFlag> onlyWith = {};
    /// What follows each character of the text, for a text whose characters each end with a comma.
    std::string_view afterEach = {};
};

/// The list line, list by list, in the order in which they stand on it.
struct ListLine {
    ItemForm values = ItemForm::Number;
    ItemForm times = ItemForm::Number;
    ItemForm items = ItemForm::Number;
    /// Where set, each time is written by this number picture ("###.#####": right-aligned, with as many decimals as
    /// the picture has places after its point) in place of its form.
    std::string_view timesPicture = {};
    /// Where not 0: the text of each time, its blank included, is cut to this many characters.
    int timeWidth = 0;
    CharacterList help = {};
    CharacterList level = {};
    /// A cancel record whose lists are all empty still writes what stands between an empty help text and an empty
    /// level text, rather than an empty line.
    bool emptyTextsKeepBetween = false;
};

/// The ways in which programs lay out "R.DAT". The reader takes them all.
struct ResultLayout {
    /// The full-screen programs write every real with six decimals, the others in its standard number text.
    bool sixDecimals = false;
    /// With six decimals, whether the item list counts as reals too.
    bool itemsAsReals = false;
    /// For a program that keeps counts in the list of times.
    bool timesAsCounts = false;
    bool generalOnFourLines = false;
    bool endListLine = true;
    /// Without endListLine: a level text still ends the list line.
    bool levelTextEndsLine = false;
    /// An empty line follows the list line of a result (not that of a cancel record).
    bool emptyLineAfterLists = false;
    /// Without endListLine: the lists after a cancel record still stand on a line of their own, without the level
    /// text.
    bool cancelListsOnOwnLine = false;
    ListLine lists = {};
    /// The values of the general record (bit n - 1 for value n) that hold a single, and are written at its precision.
    unsigned singleValues = 0;
};

/// Collects records, then writes them in one step.
class ResultWriter {
public:
    explicit ResultWriter(ResultLayout layout = {}) : layout_(layout) {}

    ResultWriter& add(const GeneralResultRecord& record);
    /// These two write every list that has entries and every text that is set, whatever the list flags say, but for a
    /// text that the layout writes only with its flag. A cancel record whose lists are all empty has an empty line.
    ResultWriter& add(const TaskCountRecord& record);
    ResultWriter& add(const CancelRecord& record);
    ResultWriter& add(std::span<const SwEntry> entries);
    ResultWriter& add(DemoOnlyRecord record);
    /// An event line and the record "i" quoted on one line, in the write form of the other records.
    ResultWriter& addQuotedDemoOnly(const SwEntry& entry);

    const std::string& text() const { return text_; }
    void replaceFile(std::string_view path, base::CodePage page) const;

private:
    std::string real(double value) const;
    void addLists(const TaskLists& lists, base::Flags<ListFlag> listFlags);

    ResultLayout layout_;
    /// Those of the last general record, which the lists of a task count record follow.
    base::Flags<ListFlag> listFlags_{};
    std::string text_;
};

using ResultRecord = std::variant<GeneralResultRecord, TaskCountRecord, CancelRecord, SwEntry, DemoOnlyRecord>;

/// The records in file order. Reading stops behind a "c" or "i" record and behind a record whose lists have a fault.
/// Values that the end of the file cuts off are 0; anything unknown is skipped.
std::vector<ResultRecord> parseResults(std::string_view text);
std::vector<ResultRecord> readResults(std::string_view path, base::CodePage page);

/// The records before the first garbled one: a word that only begins like a record, or a "g" record that is cut short.
struct IntactResults {
    std::vector<ResultRecord> records;
    bool garbled = false;
};
IntactResults parseIntactResults(std::string_view text);

/// What the main program shows for a fault in a record with `tasksDone` tasks.
std::string listFaultMessage(ListFault fault, int tasksDone);

/// Whether the file begins with the "OK" mark of the indication tool. False if it cannot be read.
bool IsRdatOk(std::string_view path);

}  // namespace formats
