#pragma once

#include <string>

#include "formats/vvor.h"
#include "testing/scratch_folder.h"
#include "tools/mazegen/maze_list.h"

namespace mazegen::test_support {

/// An installation with "VVOR" and the palette, in a folder of its own.
struct Installation {
    test::ScratchFolder folder;
    std::string vvorFolder = folder.path().string() + "/";

    /// `exchange` is the exchange folder's path within the installation.
    explicit Installation(const std::string& language = "D", const std::string& exchange = "ii\\") {
        formats::VvorSettings settings;
        for (std::string& path : settings.paths) path = vvorFolder;
        settings.path(formats::Path::TextBase) = vvorFolder + "ll\\";
        settings.path(formats::Path::Exchange) = vvorFolder + exchange;
        settings.languageCode = language;
        formats::WriteVvor(vvorFolder, settings);
        std::string palette;
        for (int i = 0; i < 64; ++i) palette += std::to_string(i) + ",0,0\r\n";
        folder.write("stdvga64", palette);
        folder.write("ii/keep", "");
        folder.write("ll/d/keep", "");
    }
    Folders folders() {
        std::string currentFile;
        return readFolders(vvorFolder, currentFile);
    }
};

}  // namespace mazegen::test_support
