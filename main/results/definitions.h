#pragma once

#include <optional>
#include <string>
#include <vector>

/// The tables that say how a result is to be read and compared.
namespace hub {

struct ProgramState;

/// What the main value of a run means.
struct ResultDefinition {
    std::string text;
    /// The text behind its label.
    std::string titleLine;
    /// Whether a higher or a lower value is better, in words.
    std::string hintLine;
};

constexpr bool lowerIsBetter(int definitionRecord) {
    return definitionRecord > 10;
}

/// A record below 2 counts as 2. Ends the program when the table cannot be opened.
ResultDefinition ReadGwDefinition(ProgramState& state, int definitionRecord);
/// The same, but nothing, after the table's message, when the table cannot be opened.
std::optional<ResultDefinition> tryReadGwDefinition(ProgramState& state, int definitionRecord);

/// What one group of persons achieved in one alternative.
struct NormGroup {
    /// With its padding.
    std::string name;
    int count = 0;
    /// -999 or less when unknown.
    double minimum = 0;
    double maximum = 0;
    double mean = 0;
    double deviation = 0;
    double meanAge = 0;
};

/// Whether the norms table has a place for the alternative.
bool hasNormRecord(int alternativeCode);
/// Every group, however few persons it has. Nothing, after a message, when a table cannot be opened.
std::optional<std::vector<NormGroup>> readNorms(ProgramState& state, int alternativeCode);
/// The groups that are large enough as a table with heading and note, for the run report and the norms booklet.
std::vector<std::string> normLines(ProgramState& state, int alternativeCode);

}  // namespace hub
