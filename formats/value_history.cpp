#include "formats/value_history.h"

#include <cmath>

#include "base/text.h"

namespace formats {

std::string valueHistoryName(int exerciseCode) {
    return std::to_string(static_cast<int>(std::floor(exerciseCode / 100.0)));
}

std::string valueHistoryLine(double value, std::string_view date, std::string_view time, int signedCode) {
    return base::format("%9.4f,%.*s,%.*s,%d\r\n", value, static_cast<int>(date.size()), date.data(),
                        static_cast<int>(time.size()), time.data(), signedCode);
}

}  // namespace formats
