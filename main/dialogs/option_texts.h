#pragma once

#include <map>
#include <string>
#include <vector>

/// The files from which the dialogs for run modes and output take their wording. Both readers end the program when
/// their file is missing or too short.
namespace hub {

struct ProgramState;

/// Captions by the number in front of them; one that the file lacks is empty.
class NumberedCaptions {
public:
    void add(const std::string& line);
    std::string operator[](int number) const;

private:
    std::map<int, std::string> captions_;
};

/// "modopt"
struct RunModeTexts {
    NumberedCaptions captions;
    std::vector<std::string> variants;
    std::vector<std::string> comparisons;
    std::vector<std::string> taskCounts;
};

RunModeTexts ReadRunModeTexts(ProgramState& state);
/// "outopt": a caption's number is the bit of its option.
NumberedCaptions ReadOutputOptionTexts(ProgramState& state);

}  // namespace hub
