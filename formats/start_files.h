#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "formats/vvor.h"

/// The main program's start: how it reads its settings, the files without which it cannot start, and so whether it
/// starts from a settings file at all. The update judges the user's settings by this, so the two cannot differ.
namespace formats {

/// The settings as the main program takes them at its start: the whole file, read line by line into `settings` (see
/// ReadVvor), with the language codes in the capitals in which it compares them. Throws what the reader throws.
void ReadMainProgramVvor(std::string_view vvorDirectory, VvorSettings& settings);
void parseMainProgramVvor(std::string bytes, VvorSettings& settings, std::string name = "VVOR");

/// The menu definition of a language, in the exchange folder.
std::string menuFilePath(const VvorSettings& settings, std::string_view languageCode);
/// The language's texts of the main program.
std::string languageTextsPath(const VvorSettings& settings);
/// The exercise table, whose names the main program shows; Polish has a table of its own.
std::string exerciseTablePath(const VvorSettings& settings);

/// The files that the main program reads at its start and ends without, as the settings name them.
std::vector<std::string> mainProgramStartFiles(const VvorSettings& settings);

/// Whether the main program, working in `folder`, starts from the settings file `bytes`: it reads them, and the
/// files that they name for its start are there. Lines after those it reads, and values that it reads as numbers
/// however they are written, do not keep it from starting.
bool mainProgramStartsFrom(std::string bytes, std::string_view folder);

}  // namespace formats
