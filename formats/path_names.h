#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "base/code_page.h"

/// Paths that the suite's files name. A character that they cannot carry as it stands would make the stored path name
/// another file, so such a path is refused with the characters named.
namespace formats {

/// How a path was given, which says what a backslash and a double quote in it are.
enum class PathSpelling {
    /// Chosen in the desktop's file chooser: a backslash is a letter of a name like any other, though the suite would
    /// read it as a separator.
    Host,
    /// Written as the suite writes paths, where a backslash separates names as a slash does.
    Suite,
    /// A command line, which may hold a program's path in double quotes.
    CommandLine,
};

/// The characters of the path that the suite cannot carry, each once and in the order they first appear, as
/// base::namedCharacters names them ("Ł ź"); empty when there are none. They are those that `page` lacks, where one
/// is given: the path is stored in it. Whatever the page, a control character, which would end a line of the files
/// that keep the path; a double quote but in a command line, since the settings keep a path between quotes and the
/// file chooser takes a quote for the edge of a name; and a backslash in the host's spelling.
std::string unstorableLetters(std::string_view path, std::optional<base::CodePage> page,
                              PathSpelling spelling = PathSpelling::Suite);
/// The message that refuses the path, in German or in English; empty when the suite can carry the whole path.
std::string unstorablePathMessage(std::string_view path, std::optional<base::CodePage> page, bool german,
                                  PathSpelling spelling = PathSpelling::Suite);

}  // namespace formats
