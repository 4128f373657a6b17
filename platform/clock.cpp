#include "platform/clock.h"

#include <chrono>

namespace platform {
namespace {

Clock* substitute = nullptr;

}  // namespace

double now() {
    if (substitute) return substitute->seconds();
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

std::tm localTime() {
    return localTime(substitute ? substitute->calendarTime() : std::time(nullptr));
}

std::tm localTime(std::time_t moment) {
    std::tm fields{};
    localtime_r(&moment, &fields);
    return fields;
}

void useClock(Clock* clock) {
    substitute = clock;
}

}  // namespace platform
