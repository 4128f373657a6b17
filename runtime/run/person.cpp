#include "runtime/run/person.h"

#include "base/file.h"
#include "base/number.h"
#include "base/path.h"
#include "base/text.h"

namespace runtime {

formats::PersonData readPerson(const Session& session) {
    return formats::ReadPDat(session.exchangeFile(formats::personFileName), session.codePage());
}

std::string fnpersonalpfad(const Session& session, const formats::PersonData& person) {
    if (!formats::isSafePersonCode(person.code)) throw base::Error(base::ErrorCode::BadFileName, person.code);
    const std::string folder = base::joinPath(session.settings.file(formats::Path::Results, "vv"), person.code);
    base::createFolder(folder);
    return base::withSeparator(folder);
}

std::string fndt() {
    return currentDateTime().dayFirst('.');
}

std::string fndt(const base::DateFormat& format) {
    const base::DateTime today = currentDateTime();
    const std::string day = std::to_string(today.day);
    const std::string month = std::to_string(today.month);
    const std::string year = std::to_string(today.year);
    const std::string separator(1, format.separator);
    using Order = base::DateFormat::Order;
    const std::string text = format.order == Order::MonthDayYear   ? month + separator + day + separator + year
                             : format.order == Order::YearMonthDay ? year + separator + month + separator + day
                                                                   : day + separator + month + separator + year;
    return base::julianToDate(base::dateToJulian(text, format, today.year), format, today.year);
}

std::string personLine(const formats::PersonData& person) {
    return base::join({person.name, base::str(person.age()) + " ", base::str(person.sex()) + " ", fndt(),
                       currentDateTime().timeText()},
                      ",");
}

}  // namespace runtime
