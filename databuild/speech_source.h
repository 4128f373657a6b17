#pragma once

#include <string>

#include "databuild/generator.h"
#include "databuild/source.h"

namespace databuild {

/// Writes the recordings of a ".speech" source; `folder` is put before their names.
void buildSpeech(const SourceLines& lines, const std::string& folder, Output& output);

}  // namespace databuild
