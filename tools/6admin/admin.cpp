#include "tools/6admin/admin.h"

#include <stdexcept>

#include "base/file.h"
#include "base/number.h"
#include "base/path.h"
#include "base/text.h"
#include "formats/person.h"
#include "platform/application.h"
#include "runtime/run/keys.h"
#include "runtime/run/palette.h"
#include "runtime/run/person.h"

namespace admin {

std::string Texts::fileMissing(std::string_view path) const {
    return service[5] + "\n" + std::string(path) + "\n" + service[6];
}

Texts readTexts(std::string_view path, base::CodePage page) {
    const std::vector<std::string> lines = base::readLines(path, page);
    size_t line = 0;
    std::vector<std::string> block;
    while (line < lines.size() && !base::trim(lines[line]).empty()) block.push_back(lines[line++]);
    if (std::ssize(block) > mostMenuLines)
        throw std::runtime_error(std::string(path) + ": more than " + std::to_string(mostMenuLines) + " menu lines");
    if (block.empty()) throw std::runtime_error(std::string(path) + ": no menu");
    ++line;
    Texts texts;
    texts.endCaption = block.back() + "  (ESC)";
    block.pop_back();
    for (const std::string& entry : block) {
        const size_t tag = entry.find("<t>");
        texts.menu.push_back(tag == std::string::npos ? entry : entry.substr(0, tag) + '\t' + entry.substr(tag + 3));
    }
    constexpr size_t serviceCount = 21;
    constexpr size_t formCount = 15;
    if (lines.size() < line + serviceCount + formCount)
        throw base::Error(base::ErrorCode::InputPastEnd, std::string(path));
    for (size_t i = 1; i <= serviceCount; ++i) texts.service[i] = lines[line++];
    for (size_t i = 3; i < 3 + formCount; ++i) texts.form[i] = lines[line++];
    return texts;
}

std::string dbfFailure(const formats::DbfError& error, std::string_view name, std::string_view languageCode) {
    using enum formats::DbfError::Kind;
    if (error.kind() == Truncated) {
        // Its header is sound, so "not a dbIII-file" would send the user looking for the wrong fault.
        const bool german = base::upper(base::trim(languageCode)) == "D";
        return std::string(german ? "beschädigte Tabelle, sie enthält weniger Datensätze, als ihr Kopf angibt:"
                                  : "damaged table, it holds fewer records than its header says:") +
               " " + std::string(name);
    }
    return std::string(error.kind() == CannotOpen ? "file/path not found:" : "not a dbIII-file:") + " " +
           std::string(name);
}

platform::Colour Admin::tableColour(int index, std::string_view file) const {
    if (index < 0 || index > 63)
        throw std::runtime_error(std::string(file) + ": colour " + std::to_string(index) + " is not in the table");
    return session.palette.tableEntry(index);
}

bool Admin::isCancelKey(const platform::KeyEvent& key) const {
    return runtime::isCancelKey(session.settings, key);
}

bool Admin::isContinueKey(const platform::KeyEvent& key) const {
    for (const std::string& code : base::split(session.texts.continueKeys, ',')) {
        if (!base::trim(code).empty() && base::toInt(base::val(code)) == key.code) return true;
    }
    return false;
}

std::string Admin::personalFolder() const {
    const runtime::Place place(session, "admin:Modul1:fnpersonalPfad", session.exchangeFile(formats::personFileName));
    const formats::PersonData person = runtime::readPerson(session);
    // The folder is not made here: a person without one has no side results to show.
    if (!formats::isSafePersonCode(person.code)) throw base::Error(base::ErrorCode::BadFileName, person.code);
    return base::withSeparator(base::joinPath(session.settings.file(formats::Path::Results, "vv"), person.code));
}

void Admin::leave(platform::Form& form) const {
    if (!fromMenu) platform::endProgram();
    form.close();
}

}  // namespace admin
