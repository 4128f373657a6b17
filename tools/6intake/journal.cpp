#include "tools/6intake/journal.h"

#include "base/path.h"
#include "base/text.h"
#include "formats/dbase.h"
#include "platform/message_box.h"
#include "runtime/run/errors.h"

namespace intake {
namespace {

enum class Kind { Text, Number };

struct Column {
    Kind kind;
    int question;
    int width;
};

constexpr Column beforeDate[]{{Kind::Text, questionNo::name, 36},
                              {Kind::Number, 7, 8},
                              {Kind::Text, questionNo::code, 8},
                              {Kind::Number, 1, 3},
                              {Kind::Number, 2, 2},
                              {Kind::Number, 6, 2},
                              {Kind::Number, 3, 2},
                              {Kind::Number, 13, 2},
                              {Kind::Number, 14, 4},
                              {Kind::Text, 50, 36},
                              {Kind::Text, 51, 36},
                              {Kind::Text, 52, 36},
                              {Kind::Text, 53, 64},
                              {Kind::Text, 54, 64},
                              {Kind::Number, 15, 8},
                              {Kind::Number, 16, 8},
                              {Kind::Number, 17, 8}};
constexpr Column afterDate[]{{Kind::Number, questionNo::medication, 2}, {Kind::Text, questionNo::medicationText, 78}};
constexpr int firstRating = 22;
constexpr int overallRating = 48;

std::string journalRecord(const Answers& answers, const std::string& modeWord, const base::DateTime& today) {
    std::string record = " ";
    const auto add = [&](const Column& column) {
        record += column.kind == Kind::Text ? formats::DbfCharField(answers.texts[column.question], column.width)
                                            : formats::DbfIntField(answers.numbers[column.question], column.width);
    };
    for (const Column& column : beforeDate) add(column);
    record += today.compactDate();
    for (const Column& column : afterDate) add(column);
    record += base::fit(base::lower(modeWord), 1);
    for (int rating = firstRating; rating < overallRating; ++rating) add({Kind::Number, rating, 2});
    add({Kind::Number, overallRating, 3});
    return record;
}

void report(runtime::Session& session, const formats::DbfError& error) {
    using enum formats::DbfError::Kind;
    switch (error.kind()) {
        case DbaseII:
            return platform::messageBox("6intake.exe:File is DBASE 2" + error.path());
        case NotDbase:
            return platform::messageBox("6intake.exe:File is not DBASE " + error.path());
        case FieldsUnreadable:
        case HeaderEndMissing:
            return platform::messageBox("6intake.exe:Header-Ende fehlt " + error.path());
        case Truncated:
            return platform::messageBox("6intake.exe:File is shorter than its header says " + error.path());
        case RecordLength:
            return platform::messageBox("6Intake.EXE:reclen error writing IntakeJ.DBF");
        case CannotOpen: {
            const runtime::Place place(session, "Intake:Use");
            throw base::Error(base::ErrorCode::PermissionDenied, error.path());
        }
        case WriteFailed:
            throw base::Error(base::ErrorCode::DeviceIo, error.path());
    }
}

}  // namespace

void WriteIntakeJ(runtime::Session& session, const Answers& answers, const std::string& modeWord) {
    const runtime::Place place(session, "Intake:WriteIntakeJ");
    const std::string path = session.file(formats::Path::Results, "INTAKEJ.DBF");
    if (!base::fileExists(path)) return platform::messageBox("6Intake.exe File open Error " + path);
    const base::DateTime today = runtime::currentDateTime();
    try {
        formats::DbfTable(path, session.codePage(), formats::DbfTable::Access::Write)
            .append(journalRecord(answers, modeWord, today), today);
    } catch (const formats::DbfError& error) {
        report(session, error);
    }
}

}  // namespace intake
