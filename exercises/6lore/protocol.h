#pragma once

#include <optional>

#include "exercises/6lore/marking.h"
#include "runtime/person.h"

namespace lore {

/// "LATERAL.DAT" in the client's folder: each marking task cell by cell, so that a neglected side shows.
class Protocol {
public:
    explicit Protocol(const runtime::Session& session) : session_(session) {}

    /// Appends the block of the current task.
    void add(const std::string& instruction, const Grid<Verdict>& verdicts);

private:
    std::vector<std::string> heading() const;

    const runtime::Session& session_;
    std::optional<formats::PersonData> person_;
    MarkCounts totals_;
};

}  // namespace lore
