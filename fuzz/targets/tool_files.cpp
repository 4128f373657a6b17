#include <filesystem>

#include "base/file.h"
#include "base/text.h"
#include "formats/dbase.h"
#include "fuzz/fuzz.h"
#include "runtime/orbits/orbit.h"
#include "runtime/parts/calculator_info.h"
#include "runtime/patterns/tile_pattern.h"
#include "runtime/run/texts.h"
#include "tools/6admin/tables.h"
#include "tools/6viewer/item_file.h"
#include "tools/dirsetup/setup.h"

// The files that the tools and the calculator's help read, the first byte picking the reader: the calculator's help
// as its box shows it, the viewer's chaos and pattern lists, the settings lines that the folder setup points into a
// new tree, and a results table that the service program exports into value files or an alternatives table that it
// tidies.
namespace {

constexpr auto page = base::CodePage::Oem850;

std::vector<std::string> lines(std::string_view bytes) {
    fuzz::putFile("fuzzed.txt", bytes);
    return base::readLines("fuzzed.txt", page);
}

void calculatorHelp(std::string_view bytes) {
    for (const std::string& line : runtime::calculatorHelpLines(lines(bytes), 22)) {
        base::characterAt(line, 1);
        base::mid(line, 2);
    }
}

void viewerItems(std::string_view bytes) {
    const viewer::ItemFile file = viewer::readItemFile(lines(bytes));
    runtime::CommaList header(file.header + ",");
    for (int field = 0; field < 8; ++field) header.integer();
    for (const std::string& item : file.items) {
        try {
            runtime::Orbit orbit(item);
            runtime::OrbitTracer tracer(orbit, {300, 220});
            tracer.trace(2000, [](platform::Point, int) {});
        } catch (const std::runtime_error&) {
        }
        try {
            const runtime::TilePattern tile(item);
            tile.slotAt(0, 0);
        } catch (const std::runtime_error&) {
        }
    }
}

void folderSettings(std::string_view bytes) {
    // As the setup reads a settings file: a closing line break ends the last line.
    std::vector<std::string> vvor = base::splitLines(std::string(bytes));
    if (!vvor.empty() && vvor.back().empty()) vvor.pop_back();
    const base::CodePage linesPage = dirsetup::pageOf(vvor);
    const dirsetup::Tree tree("/tmp/new tree/A");
    dirsetup::PathStep step = dirsetup::planPaths(vvor, "/velmora", tree, dirsetup::textsFor(false));
    dirsetup::rewriteRemaining(step);
    const std::vector<std::string> written = dirsetup::withPaths(vvor, step, linesPage);
    if (written.size() != dirsetup::settingsLineCount) std::abort();
}

void serviceTables(std::string_view bytes, bool tidy) {
    fuzz::putFile("fuzzed.dbf", bytes);
    try {
        if (tidy) {
            admin::tidyAlternativesFile("fuzzed.dbf", page, base::DateTime{});
            return;
        }
        std::filesystem::remove_all("values");
        std::filesystem::create_directory("values");
        const formats::DbfTable results("fuzzed.dbf", page);
        admin::exportResults(results, "values", false);
        admin::exportResults(results, "values", true);
    } catch (const formats::DbfError&) {
    }
}

}  // namespace

void fuzz::read(std::string_view bytes) {
    if (bytes.empty()) return;
    const Choice choice = firstByteChooses(bytes, 5);
    const std::string_view file = choice.file;
    switch (choice.kind) {
        case 0:
            return calculatorHelp(file);
        case 1:
            return viewerItems(file);
        case 2:
            return folderSettings(file);
        case 3:
            return serviceTables(file, false);
        default:
            return serviceTables(file, true);
    }
}
