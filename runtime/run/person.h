#pragma once

#include <string>
#include <string_view>

#include "base/date_time.h"
#include "formats/person.h"
#include "runtime/run/session.h"

/// For exercises that keep a protocol about the client.
namespace runtime {

/// Throws if the file is missing or the person's code could not be a folder's name.
formats::PersonData readPerson(const Session& session);

/// The person's own folder among the results, with a closing separator. It is made if it is missing.
std::string fnpersonalpfad(const Session& session, const formats::PersonData& person);

/// Today as "dd.mm.yyyy".
std::string fndt();
/// Today in a data file's own date format, padded and with a two-digit year as it says.
std::string fndt(const base::DateFormat& format);

/// The line that heads a protocol: name, age, sex, date and time.
std::string personLine(const formats::PersonData& person);

}  // namespace runtime
