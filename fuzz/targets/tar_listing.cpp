#include "formats/tar_listing.h"
#include "fuzz/fuzz.h"

// The person codes of a backup's archive, which a restore reads before it asks.
void fuzz::read(std::string_view bytes) {
    putFile("velmora-codes.tar", bytes);
    formats::tarTopFiles("velmora-codes.tar");
}
