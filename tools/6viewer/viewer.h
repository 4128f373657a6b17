#pragma once

#include <string>

#include "runtime/run/session.h"
#include "tools/6viewer/browser.h"

namespace viewer {

/// What the browser and the picture forms share while the viewer runs.
struct Viewer {
    Viewer(runtime::Session& run, std::string vvorFolder)
        : session(run), settingsFolder(std::move(vvorFolder)), browser(run.settings) {}

    runtime::Session& session;
    /// The folder of the settings as the command line names it, empty for the working folder. The suite's own
    /// editor is handed it, so that working in a data folder it prints and speaks as that folder's settings say.
    std::string settingsFolder;
    Browser browser;
    /// The bitmap shown, counted from 1 in the browser's list.
    int currentIndex = 0;
    /// The first bitmap of the thumbnail page, counted from 1, and how many a page holds. 0 before the page opens.
    int thumbFirst = 0;
    int thumbPageSize = 0;
    /// How many colours the columns of a chaos picture take in turn. It carries over from one file to the next.
    int chaosColorCount = 3;

    std::string file(int index) const { return browser.path(browser.names().at(index - 1)); }
    int fileCount() const { return static_cast<int>(browser.names().size()); }
};

/// Reads the colour table afresh and gives the picture colours their usual entries of it.
void resetColours(runtime::Session& session);

}  // namespace viewer
