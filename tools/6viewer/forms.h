#pragma once

#include <string>

#include "tools/6viewer/viewer.h"

/// The forms that the browser shows over itself. Each returns when its form has closed.
namespace viewer {

/// The bitmap `viewer.currentIndex` of the list, with the others a step away.
void showBitmap(Viewer& viewer);
/// The bitmaps of the list as pages of small pictures.
void showThumbnails(Viewer& viewer);
void showVectorPictures(Viewer& viewer, const std::string& file);
void showChaosPictures(Viewer& viewer, const std::string& file);
void showPatterns(Viewer& viewer, const std::string& file);
void showHelp(Viewer& viewer);

}  // namespace viewer
