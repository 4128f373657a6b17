#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace vec {

/// A picture file as its lines, for an editor that writes it back: nothing is interpreted and nothing is lost. The
/// lines keep the file's bytes (its OEM code page).
struct RawVecObject {
    /// Its command lines, without the closing line.
    std::vector<std::string> lines;
    /// What follows the "*" of its closing line.
    std::string name;
    /// False when the file ended before the closing line.
    bool closed = true;
};

struct RawVecFile {
    /// The first line, and the nine that follow when its options end with ";".
    std::vector<std::string> headerLines;
    std::vector<RawVecObject> objects;
    /// Whatever follows the objects that the header counts.
    std::vector<std::string> trailingLines;
    /// False when the file's last line has no line break.
    bool endsWithLineBreak = true;

    /// The header's options, the continuation lines joined on, without the ";".
    std::string options() const;
};

/// What the editor holds at most; more is a load error.
struct RawLimits {
    int objects = 201;
    /// The closing line included.
    int linesPerObject = 500;
    int trailingLines = 100;
};

/// Lines end at CR LF or at a lone CR. The count is what stands before the first blank, which must be there. Throws
/// base::Error (InvalidCall for a header without a count, SubscriptOutOfRange past a limit).
RawVecFile readRawVecFile(std::string_view bytes, const RawLimits& limits = {});
/// The whole file, lines ended by CR LF. Every object gets a closing line, so that none runs into the next.
std::string writeRawVecFile(const RawVecFile& file);
/// One object as a file of its own: the header "1  " with the joined options, then the object's lines.
std::string writeRawVecObject(const RawVecFile& file, int index);

}  // namespace vec
