#include "testing/random_tool.h"

#include <gmock/gmock.h>

#include <cstdlib>
#include <filesystem>
#include <set>

#include "base/file.h"
#include "base/random.h"
#include "base/text.h"
#include "formats/dbase.h"
#include "formats/vvor.h"
#include "platform/form.h"

namespace test {
namespace {

namespace fs = std::filesystem;

std::map<std::string, std::string> filesBelow(const std::string& folder) {
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(folder, fs::directory_options::skip_permission_denied)) {
        // Links lead into the build's content, which no tool may change: a save gives a tool a file of its own.
        if (entry.is_symlink() || !entry.is_regular_file() || entry.hard_link_count() > 1) continue;
        files[fs::relative(entry.path(), folder).string()] = base::readFile(entry.path().string());
    }
    return files;
}

bool isTable(const std::string& name) {
    return base::upper(fs::path(name).extension().string()) == ".DBF";
}

/// Why the file is not whole, or nothing.
std::string faultOf(const std::string& folder, const std::string& name, int fewestRecords) {
    const std::string path = (fs::path(folder) / name).string();
    try {
        if (isTable(name)) {
            const int records = formats::DbfTable(path, base::CodePage::Oem850).recordCount();
            if (records < fewestRecords) return base::format("%d records of %d are left", records, fewestRecords);
        } else if (base::upper(fs::path(name).filename().string()) == "VVOR") {
            formats::ReadVvor(fs::path(path).parent_path().string());
        }
    } catch (const std::exception& error) {
        return error.what();
    }
    return "";
}

int recordsOf(const std::string& bytes) {
    if (bytes.size() < 8) return 0;
    const auto byte = [&](int at) { return static_cast<unsigned char>(bytes[static_cast<size_t>(at)]); };
    return byte(4) | byte(5) << 8 | byte(6) << 16 | byte(7) << 24;
}

}  // namespace

int useAtRandom(Player& player, RandomClient& client, int steps, int seed, ScreenChecks* checks) {
    base::Random random(seed);
    int step = 0;
    const char* shots = std::getenv("VELMORA_SCREENSHOTS");
    // Across the calls of one test program, so that a tool started many times saves each sight once per screen.
    static std::set<std::string> shown;
    for (; step < steps && !player.ended(); ++step) {
        if (checks) checks->look(player);
        // For looking at them: each form and message as it first shows.
        const platform::Form* form = player.topForm();
        const std::string sight = player.messageBox().value_or(form ? form->title() : "");
        if (shots && *shots && form && shown.insert(sight + base::format("%d", player.screen().width())).second) {
            std::string name = base::format("%d-%s-%03d", player.screen().width(),
                                            base::trim(sight.substr(0, 30)).c_str(), static_cast<int>(shown.size()));
            for (char& letter : name) {
                if (letter == '/' || letter == ' ' || letter == '\n') letter = '_';
            }
            player.saveScreenshot(std::string(shots) + "/" + name + ".png");
        }
        if (player.messageBox()) {
            player.press(random.chance(0.7) ? platform::key::enter : platform::key::escape);
        } else {
            client.act();
        }
    }
    return step;
}

bool closeNormally(Player& player) {
    for (int attempt = 0; attempt < 100 && !player.ended(); ++attempt) {
        if (player.messageBox()) {
            player.press(platform::key::enter);
            continue;
        }
        const platform::Form* form = player.topForm();
        player.press(platform::key::escape);
        player.wait(0.1);
        // A notice of the tool's own that only its OK button closes.
        if (!player.ended() && !player.messageBox() && player.topForm() == form) player.press(platform::key::enter);
    }
    return player.ended();
}

KeptFiles::KeptFiles(const std::string& folder) : folder_(folder), files_(filesBelow(folder)) {}

void KeptFiles::expectNothingLost() const {
    const auto now = filesBelow(folder_);
    std::set<std::string> contents;
    for (const auto& [name, bytes] : now) contents.insert(bytes);
    for (const auto& [name, bytes] : files_) {
        const auto file = now.find(name);
        if (file != now.end() && file->second == bytes) continue;
        if (file == now.end()) {
            EXPECT_TRUE(contents.contains(bytes)) << name << " is lost";
            continue;
        }
        EXPECT_EQ(faultOf(folder_, name, isTable(name) ? recordsOf(bytes) : 0), "") << name;
    }
    for (const auto& [name, bytes] : now) {
        if (!files_.contains(name) && (isTable(name) || base::upper(fs::path(name).filename().string()) == "VVOR")) {
            EXPECT_EQ(faultOf(folder_, name, 0), "") << name;
        }
    }
}

}  // namespace test
