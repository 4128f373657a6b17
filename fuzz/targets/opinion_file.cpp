#include "formats/opinion_file.h"

#include "fuzz/fuzz.h"

// The first byte picks a statement; the rest is the file. An answer is added and written back, and the other records
// must stay as they were.
void fuzz::read(std::string_view bytes) {
    if (bytes.empty()) return;
    const int number = static_cast<unsigned char>(bytes[0]) % 40 - 2;
    const std::string_view file = bytes.substr(1);
    putFile("MEIN", file);
    formats::OpinionRecord record = formats::readOpinion("MEIN", number);
    record.yesPercent();
    record.add(bytes.size() % 2);
    formats::writeOpinion("MEIN", number, record);
    if (formats::readOpinion("MEIN", number) != record) std::abort();
    const std::string after = base::readFile("MEIN");
    for (size_t at = 0; at + formats::opinionRecordSize <= file.size(); at += formats::opinionRecordSize) {
        if (static_cast<int>(at / formats::opinionRecordSize) + 1 == number) continue;
        if (after.substr(at, formats::opinionRecordSize) != file.substr(at, formats::opinionRecordSize)) std::abort();
    }
}
