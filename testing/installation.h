#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "formats/catalogue.h"
#include "formats/result_file.h"
#include "formats/vvor.h"
#include "testing/scratch_folder.h"

namespace test {

/// An alternative that a test makes up, usually with an exercise file that it has written itself.
struct OwnAlternative {
    std::string file;
    int tasks = 10;
    int option = 0;
    int exercise = 1;
    int alternative = 1;
    /// The instruction block; 0 stands for the alternative's number.
    int instruction = 0;
};

/// What a run has left in "R.DAT"; all empty when there is no such file.
struct RunResult {
    std::optional<formats::GeneralResultRecord> general;
    std::optional<formats::TaskCountRecord> tasks;
    std::optional<formats::CancelRecord> cancel;
    std::vector<formats::SwEntry> events;
    bool demoOnly = false;
};

/// A private installation of the built content and programs, removed at the end of the test.
///
///     test::Installation installation("D");
///     installation.settings().runModeFlags.set(formats::RunMode::OfferPractice);
///     test::Player player(installation.folder(), installation.prepareRun(20, 1));
///     ...
///     EXPECT_EQ(installation.result().general.value().rightCount, 10);
///     EXPECT_THAT(installation.errorLog(), testing::IsEmpty());
///
/// Names are paths in the installation ("ii/R.DAT") in any letter case. Texts, pictures, sounds and programs are
/// links into the build: change them only through this class, or through the path that path() gives.
class Installation {
public:
    /// The shipped settings in `language`, with a fixed seed, and the default person.
    explicit Installation(const std::string& language = "USA");

    /// A full path that ends with a separator. It has a blank, capitals and an umlaut in it, as a user's may.
    const std::string& folder() const { return folder_; }
    /// The host path of a file or folder, which need not exist. A file becomes this installation's own copy first.
    std::string path(std::string_view name) const;
    /// The name of a file in the folder of the current language: "ll/USA/" and `name`.
    std::string languageFile(std::string_view name) const;

    bool has(std::string_view name) const;
    std::string readBytes(std::string_view name) const;
    void writeBytes(std::string_view name, std::string_view bytes) const;
    /// Text is UTF-8 here, and in the language's OEM code page with CR LF in the file.
    std::vector<std::string> readLines(std::string_view name) const;
    void writeLines(std::string_view name, const std::vector<std::string>& lines) const;
    void writeText(std::string_view name, std::string_view text) const;
    /// Replaces every `from` in a text file; throws when there is none.
    void replaceText(std::string_view name, std::string_view from, std::string_view to) const;
    void truncate(std::string_view name, std::size_t bytes) const;
    void remove(std::string_view name) const;

    /// Changes reach "VVOR" with saveSettings() or prepareRun(). The play area is screenWidth by screenHeight.
    formats::VvorSettings& settings() { return settings_; }
    void saveSettings() const;
    void setSeed(double seed) { settings_.storedSeed = settings_.runSeed = seed; }
    /// For code that runs without the installation as its working folder. Saves the settings.
    void useFullPaths();
    void setMousePresent(bool present) { mousePresent_ = present; }

    /// The catalogue's alternatives that `program` runs, their texts trimmed.
    std::vector<formats::AlternativeRecord> alternatives(std::string_view program) const;
    formats::AlternativeRecord alternative(int exercise, int number) const;

    /// These do what the main program does before it starts an exercise, and return the exercise's argument text. The
    /// task count is handed on as it is, whatever the run mode.
    std::string prepareRun(int exercise, int alternative) const;
    std::string prepareRun(const formats::AlternativeRecord& alternative) const;
    std::string prepareRun(const OwnAlternative& alternative) const;

    RunResult result() const;
    /// The lines of "errwin.dat" and "FB.DAT"; none when the file is missing.
    std::vector<std::string> errorLog() const;
    std::vector<std::string> feedbackLines() const;

private:
    std::string inside(std::string_view name) const;
    std::vector<std::string> linesIfAny(std::string_view name) const;
    formats::DbfTable table(const std::string& name) const;

    ScratchFolder scratch_;
    std::string folder_;
    formats::VvorSettings settings_;
    bool mousePresent_ = true;
};

}  // namespace test
