#pragma once

#include <optional>

#include "base/error.h"

namespace test {

/// The code of the base::Error that `action` throws; nothing if it throws none.
std::optional<base::ErrorCode> errorOf(const auto& action) {
    try {
        action();
    } catch (const base::Error& error) {
        return error.code();
    }
    return std::nullopt;
}

}  // namespace test
