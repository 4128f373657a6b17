#pragma once

#include <ctime>

namespace platform {

/// Seconds on the one monotonic clock; only differences mean anything.
double now();

/// The local date and time of day: for showing and storing, never for measuring.
std::tm localTime();
/// The local date and time of day of a moment of the calendar, such as the time of a file.
std::tm localTime(std::time_t moment);

/// Where the time comes from. The test player puts a virtual clock in place of the system's.
class Clock {
public:
    virtual ~Clock() = default;
    virtual double seconds() = 0;
    virtual std::time_t calendarTime() = 0;
};

/// Makes `clock` the source of now() and localTime(); null brings back the system's.
void useClock(Clock* clock);

}  // namespace platform
