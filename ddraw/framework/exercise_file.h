#pragma once

#include <string>
#include <vector>

#include "ddraw/framework/session.h"
#include "formats/text_file.h"

namespace ddraw {

/// What becomes of a text block with more lines than the program has room for.
enum class Overlong {
    Refused,
    Cut,
    /// Colour lines are then counted from the first text, and so they are in a block that just fills the room.
    CutAndCountedFromStart,
};

/// How a program reads the text block of its exercise file.
struct TextBlock {
    int firstIndex = 0;
    int mostLines = 0;  ///< 0 is no limit
    Overlong overlong = Overlong::Refused;
    bool trimmed = false;
};

/// The exercise file of a run: a block of texts, then for each alternative an instruction and a line of parameters.
class ExerciseFile {
public:
    ExerciseFile(const Session& session, TextBlock block);

    const std::string& path() const { return path_; }
    /// Empty where the block has none.
    std::string text(long long index) const;
    /// The text `offset` lines from the block's last.
    std::string colourLine(int offset) const;
    /// The fields of the run's alternative. An empty one takes no place; those that are missing read as 0.
    formats::Tokens parameters() const { return formats::Tokens(parameterLine_, ","); }

private:
    std::string path_;
    int firstIndex_;
    int lastTextIndex_;
    std::vector<std::string> texts_;
    std::string parameterLine_;
};

/// An option word, as a bit pattern ("b101") or a number. Each character that is no bit is reported and counts as 0.
int fntonum(std::string_view text);

}  // namespace ddraw
