#pragma once

#include <string>
#include <string_view>

#include "base/code_page.h"
#include "databuild/source.h"

namespace databuild {

/// The code page of a file by its path in the installation: its language's below "ll/", otherwise the western one.
base::CodePage pageOf(std::string_view installedName);

/// Throws when the code page lacks one of the text's characters.
void requireEncodable(const SourceText& text, base::CodePage page);

/// The bytes of a text file, with its markup resolved.
std::string encodeText(const SourceLines& lines, base::CodePage page, int exerciseCount = 0);

}  // namespace databuild
