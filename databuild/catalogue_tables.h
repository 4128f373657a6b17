#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "databuild/catalogue.h"
#include "databuild/generator.h"

namespace databuild {

/// Writes the exercise, alternatives and legend tables, the themes and the descriptions.
void buildCatalogueTables(const Catalogue& catalogue, Output& output);

/// Writes each language's list of the texts that can be edited, from the paths of the language folders' sources.
void buildTextFileLists(const std::vector<std::string>& sources, Output& output);

/// Throws unless every alternative finds its text file and its instruction in the content tree.
void checkExerciseFiles(const Catalogue& catalogue, const std::filesystem::path& contentTree);

}  // namespace databuild
