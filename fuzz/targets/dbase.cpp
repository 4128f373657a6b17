#include "formats/dbase.h"

#include "formats/catalogue.h"
#include "fuzz/fuzz.h"

// The bytes serve as a memo file and as a table, which must take a record if it can be opened.
void fuzz::read(std::string_view bytes) {
    constexpr auto page = base::CodePage::Oem850;
    putFile("fuzzed.dbf", bytes);
    for (const int block : {1, 2, 1 << 30}) formats::readDbfMemo("fuzzed.dbf", block, page);
    try {
        formats::DbfTable table("fuzzed.dbf", page, formats::DbfTable::Access::Write);
        for (const int number : {1, 2, table.recordCount()}) formats::parseAlternative(table.recordOrFirst(number));
        table.append(std::string(table.recordLength(), ' '), {});
    } catch (const formats::DbfError&) {
    }
}
