#pragma once

#include <string>

#include "databuild/source.h"

namespace databuild {

/// The bytes of the dBASE table that a ".table" source describes.
std::string buildTable(const SourceLines& lines);

}  // namespace databuild
