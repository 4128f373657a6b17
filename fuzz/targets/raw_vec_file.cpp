#include "vector/raw_vec_file.h"
#include "fuzz/fuzz.h"

// The editor loses nothing: what it writes of a file it read reads back the same.
void fuzz::read(std::string_view bytes) {
    const vec::RawVecFile file = vec::readRawVecFile(bytes);
    const std::string written = vec::writeRawVecFile(file);
    const vec::RawVecFile again = vec::readRawVecFile(written);
    if (again.options() != file.options() || again.objects.size() != file.objects.size() ||
        again.trailingLines != file.trailingLines) {
        std::abort();
    }
    for (size_t i = 0; i < file.objects.size(); ++i) {
        if (again.objects[i].lines != file.objects[i].lines || again.objects[i].name != file.objects[i].name) {
            std::abort();
        }
        vec::readRawVecFile(vec::writeRawVecObject(file, static_cast<int>(i)));
    }
    file.options();
}
