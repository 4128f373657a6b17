#pragma once

#include <string>
#include <string_view>

namespace intake {

/// The command line: the mouse field, the folder of "VVOR", then mode word, output file and code, parted by blanks.
struct Arguments {
    std::string vvorDirectory;
    /// The name of the questionnaire file.
    std::string modeWord = "INTAKE";
    std::string outFileName = "P.DAT";
    std::string personCode;

    static Arguments parse(std::string_view text);

    /// Whether a code that is typed must be a new one, rather than that of a known person.
    bool entersNewPerson() const;
    bool writesPerson() const;
    bool writesMedication() const;
};

/// Throws BadFileName for a name or a code that could lead out of its folder.
void checkArguments(const Arguments& arguments);

}  // namespace intake
