#include "testing/installation.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "base/file.h"
#include "base/path.h"
#include "base/text.h"
#include "databuild/layout.h"
#include "formats/command_line.h"
#include "formats/instruction_file.h"
#include "formats/language.h"
#include "formats/person.h"
#include "testing/build_folder.h"

namespace test {
namespace {

namespace fs = std::filesystem;

/// Copies a file or a tree. A signal can cut a copy short, such as the fuzzers' timer, which then copies anew.
void copyWhole(const fs::path& from, const fs::path& to, fs::copy_options options = fs::copy_options::none) {
    for (;;) {
        try {
            fs::copy(from, to, options | fs::copy_options::overwrite_existing);
            return;
        } catch (const fs::filesystem_error& error) {
            if (error.code() != std::errc::interrupted) throw;
        }
    }
}

/// A file of the build's content as an entry of the installation: a second name of the same file, which a program's
/// save replaces by a file of its own (the suite writes a new file and renames it), where a symbolic link would have
/// the save change the file that it names, the build's own. A folder is linked; off the build's drive, a file is
/// copied.
void linkEntry(const fs::path& from, const fs::path& to) {
    if (fs::is_directory(from)) return fs::create_symlink(from, to);
    std::error_code error;
    fs::create_hard_link(from, to, error);
    if (error) copyWhole(from, to);
}

void linkEntries(const fs::path& from, const fs::path& to) {
    fs::create_directories(to);
    for (const auto& entry : fs::directory_iterator(from)) linkEntry(entry, to / entry.path().filename());
}

/// The same in every folder below: the picture viewer renames and deletes the bitmaps of its folders.
void linkTree(const fs::path& from, const fs::path& to) {
    fs::create_directories(to);
    for (const auto& entry : fs::directory_iterator(from)) {
        const fs::path target = to / entry.path().filename();
        entry.is_directory() ? linkTree(entry, target) : linkEntry(entry, target);
    }
}

/// Programs save texts and pictures directly in these folders, so the folders are real and their entries linked.
void fillFrom(const fs::path& content, const fs::path& folder) {
    for (const auto& entry : fs::directory_iterator(content)) {
        const fs::path name = entry.path().filename();
        if (name == "ll") {
            fs::create_directories(folder / name);
            for (const auto& inner : fs::directory_iterator(entry)) {
                const fs::path target = folder / name / inner.path().filename();
                inner.is_directory() ? linkEntries(inner, target) : linkEntry(inner, target);
            }
        } else if (name == "bmp") {
            linkTree(entry, folder / name);
        } else if (name == "vec" || name == "wav") {
            linkEntries(entry, folder / name);
        } else {
            copyWhole(entry, folder / name, fs::copy_options::recursive);
        }
    }
}

/// Whether the entry is the build's own file or folder, which a test must not change through it.
bool isLinked(const fs::path& entry) {
    return fs::is_symlink(entry) || (fs::is_regular_file(entry) && fs::hard_link_count(entry) > 1);
}

void replaceLinkByCopy(const fs::path& link) {
    if (!fs::is_symlink(link)) {
        const fs::path copy = link.string() + ".copy";
        copyWhole(link, copy);
        fs::rename(copy, link);
        return;
    }
    const fs::path target = fs::read_symlink(link);
    fs::remove(link);
    if (fs::is_directory(target)) {
        linkEntries(target, link);
    } else {
        copyWhole(target, link);
    }
}

formats::AlternativeRecord trimmed(formats::AlternativeRecord record) {
    for (std::string* text : {&record.name, &record.program, &record.exerciseFile}) *text = base::trim(*text);
    return record;
}

}  // namespace

Installation::Installation(const std::string& language) : folder_(scratch_ / "") {
    const fs::path build = buildFolder();
    for (const std::string_view name : databuild::installedFolders) fs::create_directory(folder_ + std::string(name));
    fillFrom(build / "content", folder_);
    if (fs::exists(build / "bin")) linkEntries(build / "bin", folder_);

    settings_ = formats::ReadVvor(folder_);
    settings_.languageCode = settings_.helpLanguage = language;
    settings_.runModeFlags.clear(formats::RunMode::SeedFromClock);
    setSeed(1);
    saveSettings();
    formats::WritePDat(inside("ii/P.DAT"), {.name = "Test Person", .values = {50, 1}}, settings_.codePage());
}

std::string Installation::inside(std::string_view name) const {
    return base::resolvePath(folder_ + std::string(name));
}

std::string Installation::path(std::string_view name) const {
    const fs::path whole = inside(name);
    fs::path sofar = folder_;
    for (const fs::path& part : whole.lexically_relative(folder_)) {
        if (part.empty()) break;
        sofar /= part;
        if (isLinked(sofar)) replaceLinkByCopy(sofar);
    }
    return whole;
}

std::string Installation::languageFile(std::string_view name) const {
    return "ll/" + settings_.languageCode + '/' + std::string(name);
}

bool Installation::has(std::string_view name) const {
    return fs::exists(inside(name));
}

std::string Installation::readBytes(std::string_view name) const {
    return base::readFile(inside(name));
}

void Installation::writeBytes(std::string_view name, std::string_view bytes) const {
    scratch_.write(path(name).substr(folder_.size()), bytes);
}

std::vector<std::string> Installation::readLines(std::string_view name) const {
    return base::readLines(inside(name), settings_.codePage());
}

void Installation::writeLines(std::string_view name, const std::vector<std::string>& lines) const {
    writeBytes(name, base::encode(base::joinLines(lines), settings_.codePage()));
}

void Installation::writeText(std::string_view name, std::string_view text) const {
    writeLines(name, base::splitLines(text));
}

void Installation::replaceText(std::string_view name, std::string_view from, std::string_view to) const {
    const std::string text = base::join(readLines(name), "\n") + '\n';
    if (!base::contains(text, from)) throw std::runtime_error(std::string(name) + " lacks " + std::string(from));
    writeText(name, base::replace(text, from, to));
}

void Installation::truncate(std::string_view name, std::size_t bytes) const {
    writeBytes(name, readBytes(name).substr(0, bytes));
}

void Installation::remove(std::string_view name) const {
    fs::remove_all(path(name));
}

void Installation::saveSettings() const {
    writeBytes("VVOR", formats::vvorBytes(settings_));
}

void Installation::useFullPaths() {
    using formats::Path;
    std::vector<std::string*> lines{&settings_.soundBaseDir, &settings_.path(Path::ReportTarget)};
    for (int line = 0; line <= static_cast<int>(Path::Exchange); ++line) lines.push_back(&settings_.paths[line]);
    for (std::string* line : lines) {
        if (*line == ".\\") line->clear();
        if (!base::isFullPath(*line)) *line = folder_ + *line;
    }
    saveSettings();
}

formats::DbfTable Installation::table(const std::string& name) const {
    return {inside("dbf/" + name), settings_.codePage()};
}

std::vector<formats::AlternativeRecord> Installation::alternatives(std::string_view program) const {
    const formats::DbfTable all = table("AL5" + settings_.languageCode + ".DBF");
    std::vector<formats::AlternativeRecord> found;
    for (int number = 1; number <= all.recordCount(); ++number) {
        formats::AlternativeRecord record = trimmed(formats::parseAlternative(all.record(number)));
        if (!record.empty() && record.program == program) found.push_back(std::move(record));
    }
    return found;
}

formats::AlternativeRecord Installation::alternative(int exercise, int number) const {
    const auto record = formats::readAlternative(table("AL5" + settings_.languageCode + ".DBF"), exercise, number);
    if (record.empty()) throw std::runtime_error(base::format("exercise %d has no alternative %d", exercise, number));
    return trimmed(record);
}

std::string Installation::prepareRun(int exercise, int number) const {
    return prepareRun(alternative(exercise, number));
}

std::string Installation::prepareRun(const OwnAlternative& own) const {
    return prepareRun(
        formats::AlternativeRecord{.name = "Test",
                                   .taskCount = own.tasks,
                                   .option = own.option,
                                   .instructionSection = own.instruction > 0 ? own.instruction : own.alternative,
                                   .code = 100 * own.exercise + own.alternative,
                                   .exerciseFile = own.file});
}

std::string Installation::prepareRun(const formats::AlternativeRecord& alternative) const {
    saveSettings();
    remove("ii/R.DAT");

    const auto language = std::ranges::find(formats::languageCodes, settings_.languageCode);
    const int nameField = static_cast<int>(language - formats::languageCodes.begin()) + 1;
    const std::string exerciseName = table("table.dbf").record(alternative.exercise()).trimmed(nameField);
    const formats::InstructionRequest request{.exerciseFilePath = inside(languageFile(alternative.exerciseFile)),
                                              .section = alternative.instructionSection,
                                              .heading = settings_.languageCode == "D" ? "Anleitung" : "Instruction",
                                              .exerciseName = exerciseName,
                                              .alternativeName = alternative.name};
    if (!formats::WriteExinfo(request, folder_ + "ii/", settings_.codePage())) {
        throw std::runtime_error(
            base::format("%s has no instruction %d", alternative.exerciseFile.c_str(), request.section));
    }

    return formats::ExerciseCommandLine{.exerciseFile = alternative.exerciseFile,
                                        .exerciseNumber = alternative.exercise(),
                                        .alternativeNumber = alternative.number(),
                                        .mousePresent = mousePresent_,
                                        .taskCount = alternative.taskCount,
                                        .alternativeOption = alternative.option,
                                        .vvorDirectory = folder_}
        .text();
}

RunResult Installation::result() const {
    RunResult result;
    if (!has("ii/R.DAT")) return result;
    for (const formats::ResultRecord& record : formats::readResults(inside("ii/R.DAT"), settings_.codePage())) {
        if (const auto* general = std::get_if<formats::GeneralResultRecord>(&record)) result.general = *general;
        if (const auto* tasks = std::get_if<formats::TaskCountRecord>(&record)) result.tasks = *tasks;
        if (const auto* cancel = std::get_if<formats::CancelRecord>(&record)) result.cancel = *cancel;
        if (const auto* event = std::get_if<formats::SwEntry>(&record)) result.events.push_back(*event);
        result.demoOnly |= std::holds_alternative<formats::DemoOnlyRecord>(record);
    }
    return result;
}

std::vector<std::string> Installation::linesIfAny(std::string_view name) const {
    return has(name) ? readLines(name) : std::vector<std::string>();
}

std::vector<std::string> Installation::errorLog() const {
    return linesIfAny("ii/errwin.dat");
}

std::vector<std::string> Installation::feedbackLines() const {
    return linesIfAny("ii/FB.DAT");
}

}  // namespace test
