#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "base/random.h"
#include "exercises/6seek/parameters.h"

namespace seek {

/// One field of the symbol search, in OEM codes.
struct SymbolTask {
    std::vector<std::string> rows;
    /// From 0.
    int targetRow = 0;
    int targetColumn = 0;
    char target = 0;
    /// The symbol line in use.
    std::string symbols;
    /// That line is a single character, and the field uniform.
    bool uniform = false;
};

/// Makes the fields. In letter lines the target's row is cut to the line's width, which `width` measures.
class SymbolRules {
public:
    using Width = std::function<int(std::string_view)>;

    SymbolRules(const SymbolParameters& parameters, base::Random& random, Width width = {})
        : parameters_(parameters), random_(random), width_(std::move(width)) {}

    SymbolTask next();

private:
    char randomOf(std::string_view characters);
    void placeInLetterLine(SymbolTask& task);

    const SymbolParameters& parameters_;
    base::Random& random_;
    Width width_;
};

}  // namespace seek
