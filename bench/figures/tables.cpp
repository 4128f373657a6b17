// Storing a result must not get slower as the years of results add up.
#include "bench/bench.h"
#include "formats/dbase.h"
#include "testing/scratch_folder.h"

namespace bench {
namespace {

constexpr auto page = base::CodePage::Oem850;
constexpr int manyRecords = 100'000;
constexpr double slowdownLimit = 1.2;

void measureAppends(Bench& bench) {
    // As wide as a record of general results.
    const std::vector<formats::DbfField> fields{{"FIRST", 'C', 200}, {"SECOND", 'C', 183}};
    const std::string record(384, ' ');
    const std::vector<std::vector<std::string>> blankRows(manyRecords);
    const test::ScratchFolder folder;
    base::writeFile(folder / "empty", formats::buildDbfTable(fields, {}, page));
    base::writeFile(folder / "full", formats::buildDbfTable(fields, blankRows, page));

    const auto appendTo = [&](const char* name) {
        return medianMilliseconds(
            [&] { formats::DbfTable(folder / name, page, formats::DbfTable::Access::Write).append(record, {}); }, 1);
    };
    // In turns, so that a busy moment of the disk falls on both alike.
    std::vector<double> empty;
    std::vector<double> full;
    for (int round = 0; round < 101; ++round) {
        empty.push_back(appendTo("empty"));
        full.push_back(appendTo("full"));
    }
    bench.report({"append to an empty table", median(empty)});
    bench.report({"append to 100,000 records, relative to that", median(full) / median(empty), "x", slowdownLimit});
}

const Group group("tables", measureAppends);

}  // namespace
}  // namespace bench
