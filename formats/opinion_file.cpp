#include "formats/opinion_file.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "base/error.h"
#include "base/file.h"
#include "base/path.h"

namespace formats {
namespace {

std::int64_t offsetOf(int number) {
    if (number < 1) throw base::Error(base::ErrorCode::SubscriptOutOfRange);
    return static_cast<std::int64_t>(number - 1) * opinionRecordSize;
}

int readCount(std::string_view bytes, size_t at) {
    const auto low = static_cast<unsigned char>(bytes[at]);
    const auto high = static_cast<unsigned char>(bytes[at + 1]);
    return static_cast<std::int16_t>(static_cast<std::uint16_t>(low | high << 8));
}

void putCount(std::array<unsigned char, opinionRecordSize>& bytes, size_t at, int count) {
    const auto word = static_cast<std::uint16_t>(static_cast<std::int16_t>(std::clamp(count, -32768, 32767)));
    bytes[at] = static_cast<unsigned char>(word & 0xFF);
    bytes[at + 1] = static_cast<unsigned char>(word >> 8);
}

std::string asText(const OpinionRecord& record) {
    const auto bytes = opinionBytes(record);
    return std::string(bytes.begin(), bytes.end());
}

}  // namespace

int OpinionRecord::yesPercent() const {
    // Counts of up to 32767 each: taken in 32 bits, 100 times the yes count cannot overflow.
    const std::int64_t all = static_cast<std::int64_t>(yesCount) + noCount;
    if (all <= 0) return 0;
    return static_cast<int>(std::nearbyint(100.0 * yesCount / static_cast<double>(all)));
}

void OpinionRecord::add(bool yes) {
    int& count = yes ? yesCount : noCount;
    count = std::min(count + 1, mostOpinionCount);
}

std::array<unsigned char, opinionRecordSize> opinionBytes(const OpinionRecord& record) {
    std::array<unsigned char, opinionRecordSize> bytes{};
    putCount(bytes, 0, record.noCount);
    bytes[2] = record.spare[0];
    bytes[3] = record.spare[1];
    putCount(bytes, 4, record.yesCount);
    bytes[6] = record.spare[2];
    bytes[7] = record.spare[3];
    return bytes;
}

OpinionRecord opinionFromBytes(std::string_view bytes) {
    if (bytes.size() < opinionRecordSize) return {};
    OpinionRecord record{.noCount = readCount(bytes, 0), .yesCount = readCount(bytes, 4)};
    record.spare = {static_cast<unsigned char>(bytes[2]), static_cast<unsigned char>(bytes[3]),
                    static_cast<unsigned char>(bytes[6]), static_cast<unsigned char>(bytes[7])};
    return record;
}

OpinionRecord readOpinion(std::string_view path, int number) {
    const std::int64_t offset = offsetOf(number);
    if (!base::fileExists(path)) return {};
    const base::File file(path, base::File::Mode::Read);
    return opinionFromBytes(file.read(offset, opinionRecordSize));
}

void writeOpinion(std::string_view path, int number, const OpinionRecord& record) {
    const std::int64_t offset = offsetOf(number);
    base::File file(path, base::File::Mode::Keep);
    // A record beyond the end: the records between are zero ones, as the file is set up.
    file.write(offset, asText(record));
    file.sync();
}

void writeOpinions(std::string_view path, const std::vector<OpinionRecord>& records) {
    std::string bytes = base::fileExists(path) ? base::readFile(path) : std::string();
    std::string written;
    for (const OpinionRecord& record : records) written += asText(record);
    if (bytes.size() < written.size()) bytes.resize(written.size(), '\0');
    bytes.replace(0, written.size(), written);
    base::writeFile(path, bytes);
}

void writeZeroOpinions(std::string_view path, int count) {
    base::writeFile(path, std::string(static_cast<size_t>(std::max(count, 0)) * opinionRecordSize, '\0'));
}

void writeOpinionPairs(std::string_view path, const std::vector<std::pair<int, int>>& pairs) {
    std::string bytes;
    for (const auto& [no, yes] : pairs) bytes += asText({.noCount = no, .yesCount = yes});
    base::writeFile(path, bytes);
}

}  // namespace formats
