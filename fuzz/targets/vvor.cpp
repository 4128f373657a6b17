#include "formats/vvor.h"

#include "fuzz/fuzz.h"

// The main program writes back whatever it has read, and must be able to start from that again.
void fuzz::read(std::string_view bytes) {
    formats::parseVvor(std::string(bytes), formats::VvorExtent::ForExercises);
    const std::string written = formats::vvorBytes(formats::parseVvor(std::string(bytes)));
    try {
        formats::parseVvor(written);
    } catch (const base::Error&) {
        std::abort();
    }
}
