#pragma once

#include <optional>
#include <string>
#include <vector>

#include "main/state/program_state.h"

/// What a result is compared with: the earlier values of its alternative, or the norms.
namespace hub {

/// Looked up from the menu, or shown beside the value of the run that has just ended.
enum class Occasion { FromMenu, AfterRun };

/// The stored values of one alternative, oldest first.
struct ValueHistory {
    static constexpr int entriesPerPage = 40;

    struct Entry {
        double value = 0;
        std::string valueText;
        std::string date;
        std::string time;
    };

    std::vector<Entry> entries;
    /// The current person's own values; otherwise those of every person, which the file cannot tell apart.
    bool personal = false;
    double mean = 0;
    double best = 0;

    int pageCount() const { return static_cast<int>(entries.size() + entriesPerPage - 1) / entriesPerPage; }
    /// Whether the value is the best of several, to the four decimals that are stored.
    bool isRecord(double value) const;
};

/// The entries with this code; none when the file cannot be read.
ValueHistory readValueHistory(const ProgramState& state, int signedAlternativeCode, Occasion occasion);

/// The norms of the current alternative, as the norm window shows them.
struct NormPage {
    /// The headings come first; no rows when there is nothing to compare with.
    std::vector<std::vector<std::string>> rows;
    std::vector<std::string> notes;
};

NormPage buildNormPage(ProgramState& state, Occasion occasion);

}  // namespace hub
