#include "runtime/person.h"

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

std::string personLine(const formats::PersonData& person) {
    return base::join({person.name, base::str(person.age()) + " ", base::str(person.sex()) + " ", fndt(),
                       currentDateTime().timeText()},
                      ",");
}

}  // namespace runtime
